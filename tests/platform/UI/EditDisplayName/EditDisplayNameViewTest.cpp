// The display name editor opened through the interface root: the name's checks as the done button
// meets them (lengths in UTF-16 units after emoji removal, profanity first, then markup, the maker's
// name, too long and too short), a refused name never sent and its message put back after 5 s, an
// accepted one sent once with the chosen avatar and stored through the friends actions on success only;
// the avatars made once across openings; the done button off while offline.
#include "platform/UI/EditDisplayName/EditDisplayNameView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/SetDisplayDetails.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextInput.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/UI/MenuSceneController.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/LedgerCommandFactory.h"
#include "tests/support/NetworkStatePlatformServer.h"
#include "tests/support/VideoChestFixture.h"

namespace {
namespace edit_display_name_view_test {

using Stagehold::ServerCommands::ServerCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::UI::EditDisplayNameView;

constexpr double kFrame = 1.0 / 60.0;

// The display-details command as the server would answer it: recorded, then answered by the test.
class HeldDisplayDetails : public Stagehold::ServerCommands::SetDisplayDetails {
public:
    using SetDisplayDetails::SetDisplayDetails;
    // Copies of the callbacks given to the command. The test calls one of them to play the
    // server's answer, when it chooses.
    CommandCallback succeed, fail;
    int executed = 0;

protected:
    // Only counts. Neither callback runs from here, so a sent command stays unanswered until the
    // test acts, and the count tells a command that was executed from one that was merely created.
    void DoExecute() override { ++executed; }
};

// Hands the editor commands that the test can still reach afterwards. Each is kept in `sent` in
// the order it was made, shared with the caller.
class DisplayCommands : public test::LedgerCommandFactory {
public:
    using LedgerCommandFactory::LedgerCommandFactory;
    std::vector<std::shared_ptr<HeldDisplayDetails>> sent;
    // This and `build` are dereferenced for each new command, so both must be set before the
    // editor sends its first. The fixture does so in its constructor.
    Stagehold::IPlatformServer* server = nullptr;
    const Quorrel::Forgewright::BuildConfiguration* build = nullptr;

    std::shared_ptr<Stagehold::ServerCommands::SetDisplayDetails> SetDisplayDetails(
        const std::string& name, const std::string& picture, CommandCallback onSuccess,
        CommandCallback onFail) override {
        auto command =
            std::make_shared<HeldDisplayDetails>(name, picture, onSuccess, onFail, *server, *build);
        command->succeed = onSuccess;
        command->fail = onFail;
        sent.push_back(command);
        return command;
    }
};

// The interface root and its menus run as usual, while the server, the command factory, the texts
// and the friends actions are replaced by objects the test controls.
class EditDisplayNameViewTest : public test::VideoChestFixture {
protected:
    EditDisplayNameViewTest() {
        // Each text shows as its key.
        for (const char* key :
             {"ENTER_DISPLAY_NAME", "EDIT_PROFILE_INSTRUCTION", "EDIT_PROFILE_TUTORIAL",
              "EDIT_PROFILE_INVALID_PROFANITY", "EDIT_PROFILE_INVALID_SPECIAL",
              "EDIT_PROFILE_INVALID_QUORREL", "EDIT_PROFILE_INVALID_LONG", "EDIT_PROFILE_INVALID_SHORT"})
            texts.texts[key] = key;
        // Added before any opening, since the editor loads the list when it opens online. The
        // words are in lower case, which lets "Grot" show that the match ignores case.
        engine.content().addTextAsset(*VerrinConstants::addresses().find("profanityList"),
                                      R"(["grot", "zonk"])");
        commands.server = &server;
        commands.build = &build;
        game.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        game.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(root);
        game.bindInstance<Stagehold::IPlatformServer>(server);
        game.bindInstance<Stagehold::ServerCommands::IServerCommandFactory>(commands);
        game.build();
        menus.SetSceneContainer(&game);
        VerrinGamePlatform::UI::MenuSceneController::RegisterMenuScenes();
        // The getters read the members when they are called, so a test sets userName and picture
        // before Open().
        root.friendsCustomActions["getUserName"] = [this](const std::string&) { return userName; };
        root.friendsCustomActions["getDisplayPicture"] = [this](const std::string&) { return picture; };
        // Both setters write to one list with a prefix, so a test can check the order of the two
        // calls as well as their values.
        root.friendsCustomActions["setUserName"] = [this](const std::string& name) {
            stored.push_back("name:" + name);
            return std::string();
        };
        root.friendsCustomActions["setDisplayPicture"] = [this](const std::string& avatar) {
            stored.push_back("picture:" + avatar);
            return std::string();
        };
    }
    // The view is destroyed and a frame run while the server, commands and container still exist,
    // because members are only destroyed after this body. The reference is null if the editor did
    // not open or is already gone.
    ~EditDisplayNameViewTest() override {
        if (EditDisplayNameView* view = opened.get()) view->sceneObject().destroy();
        engine.tick(kFrame);
        menus.SetSceneContainer(nullptr);
    }

    // Waits for the profanity list too, since a name checked before it had arrived could be let
    // through. The view stays reachable through `opened` after the call.
    EditDisplayNameView* Open() {
        root.OpenEditDisplayNameMenu();
        const bool shown = engine.runUntil(
            [&] {
                Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
                if (!menus.IsMenuShowing("EDIT_DISPLAYNAME", &view)) return false;
                opened = dynamic_cast<EditDisplayNameView*>(view);
                return opened && !opened->LoadingSwears() && !root.ChangingLayer();
            },
            600, 60.0, kFrame);
        if (!shown) ADD_FAILURE() << "the editor did not open:\n" << log.tail();
        return shown ? opened.get() : nullptr;
    }
    // Types the name into the emptied field and presses done.
    void Submit(const std::string& name) {
        // Emptying the field keeps the name of one case out of the next. The name is then typed
        // into the focused field, not set.
        opened->inputField->setText("");
        opened->inputField->focus();
        opened->inputField->typeText(name);
        opened->doneButton->invoke();
    }
    std::string Title() const { return opened->titleText->text; }

    test::FakeLocalisationProvider texts;
    test::NetworkStatePlatformServer server;
    Quorrel::Forgewright::BuildConfiguration build;
    // Has to stay below `server` and `build`: it is constructed from them, and members are
    // initialised in the order they are declared.
    DisplayCommands commands{server, build};
    eng::Container game;
    eng::Ref<EditDisplayNameView> opened;
    // The editor treats this name as a placeholder and shows an empty field for it.
    std::string userName = "unknown";
    std::string picture;
    std::vector<std::string> stored;
};

// All cases run in one opening. That works because no command is answered here, so the editor is
// not replaced by the social menu after an accepted name.
TEST_F(EditDisplayNameViewTest, ANameIsCheckedAfterEmojiRemovalAndARefusedOneIsNeverSent) {
    ASSERT_NE(Open(), nullptr);
    const std::string butterfly = "\xF0\x9F\xA6\x8B";  // U+1F98B, two units
    const std::string sun = "\xE2\x98\x80";            // U+2600
    const std::string loneSurrogate = "\xED\xA0\x80";  // an unpaired high surrogate as three bytes
    struct Case {
        std::string name;
        const char* message;  // nullptr: accepted
    };
    // Lengths from 3 to 15 units pass, counted after removal: "Ab" with two butterflies is 6 units
    // as typed but 2 when checked. The stray bytes in the sixth case are removed as well. In
    // "gr<b>ot</b>" the tags split the listed word, so markup is the reason. The thrice repeated
    // name has 23 units, yet the maker's name is reported before the length. That check minds
    // case, unlike profanity, so "thequorrelfan" passes. Brackets with spaces, as in "a < b > c",
    // are not markup.
    const Case cases[] = {
        {"Ab", "EDIT_PROFILE_INVALID_SHORT"},
        {"Abc", nullptr},
        {"ABCDEFGHIJKLMNO", nullptr},
        {"ABCDEFGHIJKLMNOP", "EDIT_PROFILE_INVALID_LONG"},
        {"Abc" + butterfly + sun, nullptr},  // three letters and two emoji count 3
        {"Ab" + butterfly + butterfly, "EDIT_PROFILE_INVALID_SHORT"},
        {"Ab" + loneSurrogate + "\xFF", "EDIT_PROFILE_INVALID_SHORT"},
        {"Zo", "EDIT_PROFILE_INVALID_SHORT"},
        {"Grot", "EDIT_PROFILE_INVALID_PROFANITY"},  // too short would not win
        {"gr<b>ot</b>", "EDIT_PROFILE_INVALID_SPECIAL"},
        {"<b>Quorrel</b>", "EDIT_PROFILE_INVALID_SPECIAL"},  // markup before the maker's name
        {"<b>zonk", "EDIT_PROFILE_INVALID_PROFANITY"},
        {"TheQuorrelFan", "EDIT_PROFILE_INVALID_QUORREL"},
        {"thequorrelfan", nullptr},
        {"Quorrel Quorrel Quorrel", "EDIT_PROFILE_INVALID_QUORREL"},
        {"a < b > c", nullptr},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Submit(c.name);
        if (c.message == nullptr) {
            // The count is raised before it is compared, so an accepted name must add exactly one
            // command. ASSERT is needed because back() on an empty vector is undefined.
            ASSERT_EQ(commands.sent.size(), ++sent);
            EXPECT_EQ(commands.sent.back()->executed, 1);
            EXPECT_EQ(commands.sent.back()->DisplayName(), EditDisplayNameView::RemoveEmojis(c.name));
        } else {
            // The count stays where the last accepted name left it.
            EXPECT_EQ(commands.sent.size(), sent);
            EXPECT_EQ(Title(), c.message);
        }
    }
    EXPECT_TRUE(stored.empty()) << "nothing is stored before the server answers";
}

TEST_F(EditDisplayNameViewTest, ARefusalShowsItsMessageForFiveSecondsAndANewOneRestartsThem) {
    ASSERT_NE(Open(), nullptr);
    Submit("Ab");
    engine.tickSeconds(3.0, kFrame);
    Submit("ABCDEFGHIJKLMNOP");
    engine.tickSeconds(3.0, kFrame);
    EXPECT_EQ(Title(), "EDIT_PROFILE_INVALID_LONG");
    engine.tickSeconds(2.1, kFrame);
    EXPECT_EQ(Title(), "EDIT_PROFILE_INSTRUCTION");
}

TEST_F(EditDisplayNameViewTest, TheChangeIsStoredOnlyOnceTheServerTookItAndThenTheSocialMenuOpens) {
    // The emoji in the stored name is already gone when the field is filled, which gives
    // "OldName".
    userName =
        "Old"
        "\xF0\x9F\xA6\x8B"
        "Name";
    picture = "Corvane_03";
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(opened->inputField->text(), "OldName");
    EXPECT_EQ(opened->selectedAvatar, "Corvane_03");
    // Choosing an avatar moves the frame: the loop below checks that it shows on this one and on
    // no other.
    opened->AvatarButtons.at("Nestory_07")->OnProfileButtonPress();
    EXPECT_EQ(opened->selectedAvatar, "Nestory_07");
    for (const auto& [id, option] : opened->AvatarButtons)
        EXPECT_EQ(option->frameImage->sceneObject().activeSelf(), id == "Nestory_07") << id;

    opened->doneButton->invoke();
    ASSERT_EQ(commands.sent.size(), 1u);
    // The test answers as a failing server. Nothing is stored and the editor stays open, so the
    // same name and avatar can be sent again.
    commands.sent[0]->fail(*commands.sent[0]);
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(log.contains("set display unsuccessful"));
    EXPECT_TRUE(menus.IsMenuShowing("EDIT_DISPLAYNAME"));

    // A second press makes a new command and does not reuse the failed one.
    opened->doneButton->invoke();
    ASSERT_EQ(commands.sent.size(), 2u);
    EXPECT_EQ(commands.sent[1]->DisplayPicture(), "Nestory_07");
    commands.sent[1]->succeed(*commands.sent[1]);
    // The name is stored before the picture, and each only once, although two commands were sent.
    EXPECT_EQ(stored, (std::vector<std::string>{"name:OldName", "picture:Nestory_07"}));
    // The social menu opens in the editor's place.
    engine.tickSeconds(0.5, kFrame);
    EXPECT_TRUE(menus.IsMenuShowing("SOCIAL"));
}

TEST_F(EditDisplayNameViewTest,
       ThePlaceholderNameShowsAnEmptyFieldTheFirstAvatarIsChosenAndReopeningAddsNone) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(opened->inputField->text(), "");
    // The avatars are grouped by background, so the default is the first avatar of the first
    // group.
    const std::string first = VerrinConstants::Avatars().begin()->second.front();
    EXPECT_EQ(opened->selectedAvatar, first);
    std::size_t avatars = 0;
    for (const auto& [background, ids] : VerrinConstants::Avatars()) avatars += ids.size();
    // Both counts are needed. AvatarButtons is keyed by avatar, so a second set of buttons under
    // the same keys would leave its size unchanged and show only in the container's child count.
    EXPECT_EQ(opened->AvatarButtons.size(), avatars);
    EXPECT_EQ(opened->panelContainer->childCount(), avatars);
    engine.tickSeconds(0.2, kFrame);

    root.OpenBottomButtons();
    // The editor must be gone first, or the next Open() could find the menu still showing and
    // prove nothing about reopening.
    engine.runUntil([&] { return !menus.IsMenuShowing("EDIT_DISPLAYNAME") && !root.ChangingLayer(); }, 600);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(opened->AvatarButtons.size(), avatars);
    EXPECT_EQ(opened->panelContainer->childCount(), avatars);
}

TEST_F(EditDisplayNameViewTest, OfflineTheDoneButtonIsOffAndTheListLoadsOnTheNextChangeToOnline) {
    // Set before opening, so the editor starts offline: the button is off and the list has not
    // been loaded.
    server.online = false;
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(opened->doneButton->interactable);
    EXPECT_TRUE(opened->swears.empty());
    // The change is announced to the subscribers by hand while server.online stays false, so it is
    // GoOnline() that starts the load and turns the button on.
    for (Stagehold::IOfflineSubscribable* subscriber : server.subscribers) subscriber->GoOnline();
    engine.runUntil([&] { return !opened->LoadingSwears(); }, 60);
    EXPECT_TRUE(opened->doneButton->interactable);
    EXPECT_EQ(opened->swears, (std::vector<std::string>{"grot", "zonk"}));
    for (Stagehold::IOfflineSubscribable* subscriber : server.subscribers) subscriber->GoOffline();
    EXPECT_FALSE(opened->doneButton->interactable);
}

}  // namespace edit_display_name_view_test
}  // namespace
