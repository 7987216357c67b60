// The login library's smaller widgets: the user game id label, the older account entry, the panel
// stack and the panels' styling and press offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gatewise/UI/GuestAccountPanel.h"
#include "Gatewise/UI/LoginPanel.h"
#include "Gatewise/UI/LoginPanelButton.h"
#include "Gatewise/UI/Menu.h"
#include "Gatewise/UI/MenuStack.h"
#include "Gatewise/UI/QuorrelUsergameidDisplay.h"
#include "engine/Content/FontAsset.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteDefinition.h"
#include "engine/Sprites/Texture.h"
#include "engine/Text/Culture.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Time/TimeZone.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "tests/support/LoginScreensFixture.h"

namespace {

using namespace Gatewise::UI;

// Adds nothing of its own: engine, log, texts and provider in the tests below are all inherited
// from the base fixture.
class LoginWidgetsTest : public test::LoginScreensFixture {};

TEST_F(LoginWidgetsTest, TheIdLabelShowsTheFirstSelectedAccountsIdAndThenStopsListening) {
    struct Case {
        std::uint32_t id;
        bool onOwnObject;
        const char* shown;  // null: stays hidden
    };
    // The label is reached in two ways. On the display's own object it is found without being
    // assigned, while a label on a child has to be handed over through _userGameText. An id of 0
    // counts as no id, so its label is never shown.
    for (const Case& c : {Case{452, true, "ID: 452"}, Case{452, false, "ID: 452"}, Case{0, true, nullptr}}) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.onOwnObject);
        eng::SceneObject& object = engine.createObject("IdLabel");
        eng::Label& label = c.onOwnObject ? object.addComponent<eng::Label>()
                                          : object.createChild("Text").addComponent<eng::Label>();
        auto& display = object.addComponent<QuorrelUsergameidDisplay>();
        if (!c.onOwnObject) display._userGameText = &label;
        display.Init(provider);
        engine.tickFrames(1);
        EXPECT_FALSE(label.enabled());
        provider.SetLocalSaveUserGameID(c.id);
        // The first pair of parentheses fetches the delegate and the second raises it. The id has
        // to be stored beforehand, because the label's text is taken from the provider when the
        // selection is heard.
        provider.OnAccountSelected()();
        EXPECT_EQ(label.enabled(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(label.text, c.shown);
        }
        EXPECT_TRUE(object.activeSelf());  // hiding the label never takes the component down
        // A later selection is not heard: the label keeps what the first one gave.
        provider.SetLocalSaveUserGameID(77);
        // Listening ends after the first selection even when that one showed nothing: in the case
        // with id 0 the label stays hidden although the stored id is now 77.
        provider.OnAccountSelected()();
        EXPECT_EQ(label.enabled(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(label.text, c.shown);
        }
        // Destruction takes effect over the next frame, so the tick has to come before the last
        // raise for that raise to meet a display that is really gone.
        object.destroy();
        engine.tickFrames(1);
        provider.OnAccountSelected()();  // no one freed is called
    }
}

// Reads the text of a label on a named child, such as the "Key" or "Value" of a row. Both the
// child and its label must exist, since neither lookup is checked.
std::string ValueOf(const eng::Ref<eng::SceneObject>& node, const char* child) {
    return node->findChild(child)->getComponent<eng::Label>()->text;
}

TEST_F(LoginWidgetsTest, TheOlderEntryFillsItsRowsAndAPressSelectsTheAccountButTellsOnlyOnce) {
    eng::Culture::setCurrent("en-US");
    // Five hours west of UTC moves each stamp back over midnight. Stamp 0 becomes 19:00 on
    // December 31, 1969, and 86400 becomes 19:00 on January 1, 1970, so a date formed in UTC would
    // be one day later and fail.
    eng::deviceClock().SetLocalZone(eng::TimeZone(eng::TimeSpan::FromHours(-5), "Test"));
    texts.texts["RECOVER"] = "Recover";
    texts.texts["ACCOUNT_NAME"] = "Name";
    texts.texts["ACCOUNT_STARTED"] = "Started";
    GuestAccountPanel::Factory factory(texts, provider);
    struct Case {
        const char* name;
        const char* shown;
    };
    // The replacement by "Guest" is not a trim: a single space is replaced, but two spaces are
    // shown as they are.
    for (const Case& c : {Case{" ", "Guest"}, Case{"", "Guest"}, Case{"Ann", "Ann"}, Case{"  ", "  "}}) {
        SCOPED_TRACE(c.name);
        // The values given here come back in the rows below: the name, the account id, the user
        // game id, then the created and modified stamps in seconds.
        GuestAccountPanel& panel = factory.Create({c.name, "acc-9", 9, 0, 86400});
        engine.tickFrames(1);
        EXPECT_EQ(ValueOf(panel.button, "Text"), "Recover");
        EXPECT_EQ(ValueOf(panel.nameNode, "Key"), "Name");
        EXPECT_EQ(ValueOf(panel.nameNode, "Value"), c.shown);
        // The placeholder stays in the row's key as plain text, and the id itself goes into the
        // row's value.
        EXPECT_EQ(ValueOf(panel.userGameIDNode, "Key"), "User {0}");
        EXPECT_EQ(ValueOf(panel.userGameIDNode, "Value"), "9");
        EXPECT_EQ(ValueOf(panel.accountUINode, "Value"), "acc-9");
        EXPECT_EQ(ValueOf(panel.dateCreatedNode, "Key"), "Started");
        // The UTC day of each stamp at midnight, in local time west of UTC, in the long form.
        EXPECT_EQ(ValueOf(panel.dateCreatedNode, "Value"), "Wednesday, December 31, 1969");
        EXPECT_EQ(ValueOf(panel.dateModifiedNode, "Value"), "Thursday, January 1, 1970");
    }

    GuestAccountPanel& panel = factory.Create({"Ann", "acc-5", 5, 0, 0});
    engine.tickFrames(1);
    int selected = 0;
    panel.OnAccountSelected += [&] { ++selected; };
    // The entry is placed in a list's canvas; on its own it is pressed by code.
    panel.button->getComponent<eng::Button>()->invoke();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), 5u);
    EXPECT_EQ(provider.GetLocalUserDataGeneric().userAccount.account_id, "acc-5");
    EXPECT_EQ(provider.GetLocalUserDataGeneric().userAccount.account_type, 6);
    EXPECT_TRUE(provider.IsAccountSelected());
    // Overwrites the stored id so that the second press has to write 5 again. Without this the
    // last check would pass on what the first press left behind.
    provider.SetLocalSaveUserGameID(1);
    panel.ButtonPressed();
    EXPECT_EQ(selected, 1);                            // its subscribers were dropped
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), 5u);  // but the account is selected again
    // The device clock is reached through a free function and not through the fixture, so the zone
    // changed above is set back to a zero offset here.
    eng::deviceClock().SetLocalZone(eng::TimeZone(eng::TimeSpan::FromHours(0), "UTC"));
}

// Two distinct types are needed because the "Showing ..." log line carries the type's name, not
// the object's: the objects are called A and B, yet the log says Panel and OtherPanel.
class Panel : public Menu {};
class OtherPanel : public Menu {};

// Builds a menu on its own child of root, with a separate UI object below it, and ties it to the
// stack. It ends closed, so an open menu later in the test is owed to the stack calls alone.
template <class T>
T& MakeMenu(eng::SceneObject& root, MenuStack& stack, const char* name) {
    eng::SceneObject& object = root.createChild(name);
    auto& menu = object.addComponent<T>();
    menu.UI = &object.createChild("UI");
    menu.menuStack = &stack;
    menu.Close();
    return menu;
}

TEST_F(LoginWidgetsTest, TheStackKeepsOnlyItsTopPanelOpen) {
    eng::SceneObject& root = engine.createObject("Menus");
    auto& stack = root.addComponent<MenuStack>();
    auto& a = MakeMenu<Panel>(root, stack, "A");
    auto& b = MakeMenu<OtherPanel>(root, stack, "B");
    a.OpenAndPushToStack();
    EXPECT_TRUE(a.IsOpen());
    EXPECT_TRUE(log.contains("Showing Panel"));
    b.OpenAndPushToStack();
    EXPECT_TRUE(log.contains("Showing OtherPanel"));
    // The covered panel is closed but keeps its place in the stack, which is why the Pop below can
    // open it again.
    EXPECT_FALSE(a.IsOpen());
    EXPECT_TRUE(b.IsOpen());
    stack.Pop();
    EXPECT_FALSE(b.IsOpen());
    EXPECT_TRUE(a.IsOpen());
    EXPECT_EQ(stack.Top(), &a);
    b.OpenAndPushToStack();
    // Unlike Pop, this opens nothing on the way down: with A below B, both end closed and the
    // count is 0.
    stack.PopAll();
    EXPECT_FALSE(a.IsOpen());
    EXPECT_FALSE(b.IsOpen());
    EXPECT_EQ(stack.Count(), 0u);
    stack.Pop();  // nothing on an empty stack
    // A panel freed while on the stack is passed over.
    a.OpenAndPushToStack();
    b.OpenAndPushToStack();
    b.sceneObject().destroy();
    engine.tickFrames(1);
    // The stack holds A and, above it, the entry of the freed B. One Pop must get past that entry
    // and open A without touching B.
    stack.Pop();
    EXPECT_TRUE(a.IsOpen());
    EXPECT_EQ(stack.Top(), &a);
    a.CloseAndPopFromStack();
    EXPECT_FALSE(a.IsOpen());
    EXPECT_EQ(stack.Count(), 0u);
}

TEST_F(LoginWidgetsTest, APanelTakesItsConfiguredLookWhenItStartsUnlessToldToIgnoreIt) {
    auto config = std::make_shared<LoginPanelConfig>();
    eng::SpriteDefinition leafy;
    leafy.name = "Leafy";
    leafy.rect = {0, 0, 8, 8};
    config->backgroundSprite =
        std::make_shared<eng::Sprite>(leafy, std::make_shared<eng::Texture>("t", 8, 8));
    config->titleFontAsset = std::make_shared<eng::FontAsset>("Serif", eng::FontMetrics{});
    config->titleFontMat = "Serif Outline";
    config->descFontAsset = std::make_shared<eng::FontAsset>("Sans", eng::FontMetrics{});
    config->descFontMat = "Sans Soft";
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        eng::SceneObject& object = engine.createObject("Panel");
        auto& panel = object.addComponent<LoginPanel>();
        // All fields are set before the tick, because the panel applies its configuration when it
        // starts, during that first frame.
        panel.config = config;
        panel.ignoreConfig = ignore;
        panel.background = &object.addComponent<eng::Image>();
        panel.titleLabel = &object.createChild("Title").addComponent<eng::RichLabel>();
        // No description label: that part is skipped.
        engine.tickFrames(1);
        // With ignoreConfig set, the sprite, font and material name keep their defaults, although
        // a full configuration is attached.
        EXPECT_EQ(panel.background->sprite, ignore ? nullptr : config->backgroundSprite);
        EXPECT_EQ(panel.titleLabel->font, ignore ? nullptr : config->titleFontAsset);
        EXPECT_EQ(panel.titleLabel->sharedMaterial, ignore ? "" : "Serif Outline");
    }
    // With no configuration at all the panel still starts, and the label's font stays null.
    eng::SceneObject& bare = engine.createObject("Bare");
    auto& unconfigured = bare.addComponent<LoginPanel>();
    unconfigured.titleLabel = &bare.addComponent<eng::RichLabel>();
    engine.tickFrames(1);
    EXPECT_FALSE(unconfigured.titleLabel->font);
}

TEST_F(LoginWidgetsTest, AButtonsBackgroundMovesByThePressOffsetFromItsFirstPressPlace) {
    eng::SceneObject& object = engine.createObject("Button");
    auto& button = object.addComponent<LoginPanelButton>();
    auto config = std::make_shared<LoginPanelButtonConfig>();
    config->titleFontMat = "Bold";
    button.config = config;
    eng::SceneObject& backing = object.createChild("Background");
    button.background = &backing.addComponent<eng::Image>();
    button.titleLabel = &object.createChild("Title").addComponent<eng::RichLabel>();
    engine.tickFrames(1);
    EXPECT_FALSE(button.titleLabel->raycastTarget);
    EXPECT_EQ(button.titleLabel->sharedMaterial, "Bold");

    // Copies the position into a vector of floats, which the test macros can compare and print as
    // a whole.
    auto at = [&] {
        const eng::Vector3 p = backing.transform().localPosition();
        return std::vector<float>{p.x, p.y, p.z};
    };
    backing.transform().setLocalPosition({10, 20, 3});
    button.onPointerUp({});  // a release before any press leaves it
    EXPECT_EQ(at(), (std::vector<float>{10, 20, 3}));
    button.onPointerDown({});
    // The press offset is 5 right and 5 down, so (10, 20) becomes (15, 15). Depth is not kept: z
    // goes from 3 to 0 and stays 0 after the release.
    EXPECT_EQ(at(), (std::vector<float>{15, 15, 0}));
    button.onPointerUp({});
    EXPECT_EQ(at(), (std::vector<float>{10, 20, 0}));
    // The place of the first press is kept for good.
    backing.transform().setLocalPosition({40, 40, 0});
    button.onPointerDown({});
    // Were the place taken afresh at each press, the move to (40, 40) would give (45, 35). The
    // result is again counted from the first place, (10, 20), and the release returns there too.
    EXPECT_EQ(at(), (std::vector<float>{15, 15, 0}));
    button.onPointerUp({});
    EXPECT_EQ(at(), (std::vector<float>{10, 20, 0}));
}

}  // namespace
