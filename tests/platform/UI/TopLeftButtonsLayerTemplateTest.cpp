// The top-left heads-up layer over a real player inventory and interface root: the time-left texts, the
// counters' count and pop, the introduction of a new shop offer, the shelf's unlock by score, the
// limited-time creatures' icons and the mini-event button.
#include "platform/UI/TopLeftButtonsLayerTemplate.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Extensions/StringExtensions.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/CreatureContainerTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopRightItemsContainer.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {
namespace top_left_test {

using VerrinGamePlatform::Data::MiniEventType;
using VerrinGamePlatform::UI::CreatureContainerTemplate;
using VerrinGamePlatform::UI::StaticInterfaceLayer;
using VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate;

// One frame at 60 frames a second. The waits below are turned into whole frames of this length, so
// 0.3 s is 18 frames.
constexpr double FrameTime = 1.0 / 60.0;

// The tests set active and type directly. Both event-set queries answer no, so what the layer
// shows depends on these two fields and on the hooks.
class FakeMiniEvents : public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    bool active = false;
    MiniEventType type = MiniEventType::Undefined;
    bool IsCurrentMiniEventSet(const std::string&) const override { return false; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
    bool AnyEventActive() const override { return active; }
    MiniEventType ActiveType() const override { return type; }
};

// A pop-up offer as the shop-offer manager would run it.
struct FakeOffers {
    eng::Multicast<> started, ended;
    bool active = false;
    std::int64_t timeLeft = 0;
    int opened = 0;
    int shownEvents = 0;

    // The hooks hold the addresses of the two events and closures over this object, so it must
    // stay where it is, alive, for as long as the layer may call them. The viewed query answers
    // no, which makes an offer started here count as new, and 40.0f is what the layer turns into
    // the text "40%".
    void WireInto(TopLeftButtonsLayerTemplate::ShopOfferHooks& hooks) {
        hooks.OnShopOfferStarted = &started;
        hooks.OnShopOfferEnded = &ended;
        hooks.AnyShopOfferActive = [this] { return active; };
        hooks.HasCurrentOfferBeenViewed = [] { return false; };
        hooks.GetTimeLeftOnActiveShopOfferLong = [this] { return timeLeft; };
        hooks.GetPercentOff = [] { return 40.0f; };
        hooks.OpenShopOfferMenu = [this] { ++opened; };
        hooks.SendPopUpPackShownEvent = [this] { ++shownEvents; };
    }
    // The state is set before the event is raised, because a listener may ask the hooks at once
    // whether an offer is active and how long it has left. Raised first, the event would find no
    // offer.
    void Start() {
        active = true;
        timeLeft = 3600;
        started();
    }
};

class TopLeftButtonsLayerTemplateTest : public test::PlayerInventoryFixture {
protected:
    // The interface root is built and initialised before the layer, which is built onto the root's
    // own object. The text provider gives back each key in angle brackets, so an expected text
    // shows which key was looked up and not just some translation.
    TopLeftButtonsLayerTemplateTest() {
        start(*inventory);
        const test::PanelRoot made = test::BuildPanelRoot(engine, "EntityStatusMoth");
        root = made.root;
        panelLayer = made.layer;
        root->_entityStatusMoth = *panelLayer;
        root->Init(nullptr, nullptr, nullptr, &texts, nullptr, inventory.get(), nullptr, &audio, nullptr, nullptr);
        for (const char* key : {"DAY", "DAYS", "HOUR", "HOURS", "MINUTE", "MINUTES", "SECONDS", "LAST_DAY",
                                "NEARLY_FINISHED", "LEAVING"})
            texts.texts[key] = std::string("<") + key + ">";
        layer = &TopLeftButtonsLayerTemplate::BuildDefault(root->sceneObject());
        engine.tickFrames(1, FrameTime);
        root->GameSceneLoaded = true;
    }

    // The root goes first, and a frame is run for the destruction to take effect while the fakes
    // are still there. C++ destroys the members after this body has ended, so the layer's last
    // calls still reach live objects.
    ~TopLeftButtonsLayerTemplateTest() override {
        root->sceneObject().destroy();
        engine.tickFrames(1, FrameTime);
    }

    // Hooks and misc values must be in place before this call; the tests that need them set them
    // first. The creature icon factory may be null, and only the creature test passes one. The
    // other null arguments are services these tests do without.
    void Init(VerrinGamePlatform::UI::CreatureContainerTemplate::Factory* creatureIcons = nullptr) {
        layer->Init(nullptr, *inventory, &miniEvents, *root, &audio, creatureIcons, &misc, nullptr, nullptr, &texts,
                    nullptr, &reference);
    }
    // Comes after Init, which hands the layer its inventory and texts. The two callbacks return
    // fixed strings, so nothing shown from them changes during a test.
    void Start() { layer->ManualStart({}, [] { return std::string("7"); }, [] { return std::string("40"); }); }

    void Seconds(double seconds) {
        // The cast cuts off the fraction, so 0.5 is added to round to the nearest frame. A
        // quotient of 8.999 for 0.15 s would otherwise run 8 frames instead of 9.
        const int frames = static_cast<int>(seconds / FrameTime + 0.5);
        engine.tickFrames(frames, FrameTime);
    }

    // The check is asked before each frame, so a condition that already holds costs no time. The
    // default bound of 600 frames is ten seconds. The check is asked once more for the result, so
    // it must be free of side effects.
    template <class Check>
    bool FramesUntil(Check check, int bound = 600) {
        for (int i = 0; i < bound && !check(); ++i) engine.tickFrames(1, FrameTime);
        return check();
    }

    // A layer change takes several frames, and the state name alone does not prove that it is
    // over, so both conditions are needed before a test taps the blocker or starts an offer on a
    // given layer.
    bool Settled() const { return root->CurrentState() == "LayerVisible" && !root->ChangingLayer(); }

    test::FakeLocalisationProvider texts;
    FakeMiniEvents miniEvents;
    // The offers the layer's hooks reach; they outlive its last frame.
    FakeOffers offers;
    // One set for each pass of the introduction test, so its counters start at zero. As members
    // they live until the destructor has destroyed the layer, which a variable inside the loop
    // would not.
    FakeOffers offersByCase[2];
    // These three pointers own nothing. The objects belong to the scene and go when the destructor
    // destroys the root's object.
    StaticInterfaceLayer* root = nullptr;
    eng::SceneObject* panelLayer = nullptr;
    TopLeftButtonsLayerTemplate* layer = nullptr;
};

// The default layouts keep to their corners: every part of the top-left layer lies in the screen's top-left
// quarter, each button reached at its middle, and the buff column hangs from the top-right corner; nothing
// of either covers the middle of the screen, where the garden takes the touches.
TEST_F(TopLeftButtonsLayerTemplateTest, TheDefaultLayoutsKeepToTheirCornersAndLeaveTheMiddleToTheGarden) {
    auto& column = VerrinGamePlatform::UI::TopRightItemsContainer::BuildDefault(root->sceneObject());
    // Whatever state the parts are built in, they are switched on here, so that the raycasts below
    // meet the layer at its fullest.
    for (const eng::Ref<eng::SceneObject>* shown :
         {&layer->MiniEventContainer, &layer->ShopOfferContainer, &layer->VisitingEntityContainer,
          &layer->SettingsAttentionContainer, &layer->ShelfAttentionContainer,
          &layer->MinieventAttentionBadge})
        shown->get()->setActive(true);
    auto& rays = root->sceneObject().addComponent<eng::GraphicRaycaster>();
    engine.tickFrames(1, FrameTime);
    // Takes the first hit as the topmost object and gives null when the point meets nothing that
    // takes touches.
    const auto topmost = [&rays](eng::Vector2 at) -> const eng::SceneObject* {
        std::vector<eng::RaycastResult> hits;
        rays.raycast(at, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    };
    const float width = static_cast<float>(eng::display().width());
    const float height = static_cast<float>(eng::display().height());
    EXPECT_EQ(topmost({width / 2, height / 2}), nullptr);

    std::vector<const eng::SceneObject*> parts;
    // A std::function, because the lambda calls itself through the captured variable, which a
    // plain auto lambda cannot do. It walks the whole subtree without asking whether an object is
    // active, so hidden images and labels are held to the same bounds.
    std::function<void(const eng::SceneObject&)> collect = [&](const eng::SceneObject& object) {
        if (object.getComponent<eng::Image>() != nullptr || object.getComponent<eng::RichLabel>() != nullptr)
            parts.push_back(&object);
        for (const auto& child : object.children()) collect(*child);
    };
    collect(layer->sceneObject());
    // Without this the loop below would pass on an empty list, having checked nothing.
    ASSERT_FALSE(parts.empty());
    for (const eng::SceneObject* part : parts) {
        SCOPED_TRACE(part->name());
        const eng::Rect area = eng::ScreenRects::screenRectOf(*part->getComponent<eng::UiRect>());
        // Screen y grows upwards, so the top half begins at height / 2. On a screen of 1080 by
        // 1920 a part has to end by x = 540 and start at y = 960 or higher.
        EXPECT_GE(area.x, 0.0f);
        EXPECT_LE(area.x + area.width, width / 2);
        EXPECT_GE(area.y, height / 2);
        EXPECT_LE(area.y + area.height, height);
    }
    const std::pair<const char*, eng::Ref<eng::Button>*> buttons[] = {
        {"settings", &layer->SettingsIcon},
        {"shelf", &layer->ShelfButton},
        {"mini event", &layer->MiniEventIcon},
        {"shop offer", &layer->ShopOfferIcon},
        {"visitor", &layer->VisitingEntityIcon}};
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        const eng::SceneObject& object = button->get()->sceneObject();
        const eng::Rect area = eng::ScreenRects::screenRectOf(*object.getComponent<eng::UiRect>());
        // The hit must be the button's own object. A neighbour that overlaps it, or a child label
        // that takes the touch itself, would come back instead and fail the comparison.
        EXPECT_EQ(topmost({area.x + area.width / 2, area.y + area.height / 2}), &object);
    }
    const eng::Rect corner =
        eng::ScreenRects::screenRectOf(*column.sceneObject().getComponent<eng::UiRect>());
    EXPECT_GE(corner.x, width / 2);
    // The column has to touch the right and top edges to within half a pixel, while its left and
    // bottom edges need only stay inside the quarter.
    EXPECT_NEAR(corner.x + corner.width, width, 0.5f);
    EXPECT_NEAR(corner.y + corner.height, height, 0.5f);
    EXPECT_GE(corner.y, height / 2);
}

// The text names one unit, the largest that fits, and drops the rest: 2 h 59 min reads as 2 hours
// and 90.7 s as 1 minute. An amount of one takes the singular key and larger amounts the plural.
TEST_F(TopLeftButtonsLayerTemplateTest, TimeLeftTextsFollowTheLargestUnitTheLabelShows) {
    Init();
    struct Case {
        const char* what;
        double seconds;
        // Whether the label may go down to hours and to minutes. With hours off, less than a day
        // becomes the last-day text; with minutes off, less than an hour becomes the
        // nearly-finished text.
        bool hours, minutes;
        std::string expected;
    };
    // The cases sit on both sides of the limits. 6 seconds are still counted and 5 are not; 50
    // minutes without minutes give the closing text and 3600 s give one hour. Zero and negative
    // times must also give a text: -30 reads as nearly finished when hours show, -1 as the last
    // day when they do not.
    const Case cases[] = {
        {"an offer at 0", 0, true, true, "<NEARLY_FINISHED>"},
        {"an offer past its end", -30, true, true, "<NEARLY_FINISHED>"},
        {"6 seconds", 6, true, true, "6 <SECONDS>"},
        {"5 seconds", 5, true, true, "<NEARLY_FINISHED>"},
        {"1 day 23 hours", 86400 + 23 * 3600, true, true, "1 <DAY>"},
        {"2 days", 2 * 86400, true, true, "2 <DAYS>"},
        {"2 h 59 min", 2 * 3600 + 59 * 60, true, true, "2 <HOURS>"},
        {"1 min 30 s", 90.7, true, true, "1 <MINUTE>"},
        {"a creature with 25 hours", 25 * 3600, false, true, "1 <DAY>"},
        {"a creature with 3 hours", 3 * 3600, false, true, "<LAST_DAY>"},
        {"a creature without an end time", -1, false, true, "<LAST_DAY>"},
        {"a mini event with 50 minutes", 50 * 60, true, false, "<NEARLY_FINISHED>"},
        {"a mini event with 1 hour", 3600, true, false, "1 <HOUR>"},
    };
    // One label serves all the cases, so each call has to replace the text the case before it
    // left.
    eng::RichLabel& label = engine.createObject("Label").addComponent<eng::RichLabel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->SetTimeLeftText(label, c.seconds, c.hours, c.minutes);
        EXPECT_EQ(label.text, c.expected);
    }
}

// The length of the count and the size of the pop grow with the gain: 5 takes 0.5 s from scale
// 1.1, 500 takes 1 s from 1.2. A loss counts down in 0.25 s and leaves the scale alone.
TEST_F(TopLeftButtonsLayerTemplateTest, CountersCountToTheNewTotalAndPopOnAGain) {
    struct Case {
        const char* what;
        std::int64_t change;
        double duration;
        float popFrom;
    };
    const Case cases[] = {
        {"a gain of 5", 5, 0.5, 1.1f},
        {"a gain of 500", 500, 1.0, 1.2f},
        {"a loss of 100", -100, 0.25, 1.0f},
    };
    // Set before Init and Start, so that the label opens on the saved total and does not count up
    // to it.
    save.playerBucket.Inventory.hd = 1000;
    Init();
    Start();
    eng::RichLabel& label = *layer->SCLabel.get();
    EXPECT_EQ(label.text, "1,000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t from = sc();
        inventory->ModifySC(c.change);
        // The end text is worked out from the balance before the change, independently of the
        // label. From 1000 the three cases end at 1,005, then 1,505, then 1,405.
        const std::string end = Quorrel::Extensions::StringExtensions::AddCommasToNumber(static_cast<long>(from + c.change));
        float largest = 0.0f;
        std::vector<std::int64_t> shown;
        int frames = 0;
        // Runs until the label shows the end text. The bound of 200 frames, about 3.3 s, makes a
        // count that never arrives fail the duration check below instead of hanging the test.
        while (label.text != end && frames < 200) {
            engine.tickFrames(1, FrameTime);
            ++frames;
            // Samples the scale after each frame, so the largest value is the one the pop starts
            // from. For a loss it stays at the normal 1.0.
            largest = std::max(largest, label.sceneObject().transform().localScale().x);
            std::string digits = label.text;
            // The commas have to go before parsing, since std::stoll stops at the first character
            // that is no digit and would read "1,005" as 1.
            digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
            shown.push_back(std::stoll(digits));
        }
        // The count may miss its nominal length by two and a half frames, about 0.04 s, because it
        // starts and ends on frame boundaries.
        EXPECT_NEAR(frames * FrameTime, c.duration, 2.5 * FrameTime);
        EXPECT_NEAR(largest, c.popFrom, 0.01f);
        // A loss is read from the back, where a falling count looks sorted. Equal neighbours pass
        // in both directions, so frames that repeat a number do no harm.
        EXPECT_TRUE(c.change > 0 ? std::is_sorted(shown.begin(), shown.end())
                                 : std::is_sorted(shown.rbegin(), shown.rend()))
            << "the count goes one way";
        // Long enough for the pop to finish, which also gives the next case a label at rest.
        Seconds(1.2);
        EXPECT_FLOAT_EQ(label.sceneObject().transform().localScale().x, 1.0f) << "the pop ends at the size";
    }
}

// An offer opens its menu by itself ten seconds after it starts. If a status panel is open by
// then, the opening waits for the next tap on the blocker and follows 0.4 s later.
TEST_F(TopLeftButtonsLayerTemplateTest, ANewOfferIsIntroducedAfterItsDelayOrAfterTheNextBlockerTap) {
    struct Case {
        const char* what;
        bool underPanel;
    };
    for (const Case c : {Case{"nothing open", false}, Case{"a status panel open", true}}) {
        SCOPED_TRACE(c.what);
        FakeOffers& offers = offersByCase[c.underPanel ? 1 : 0];
        // Both passes use the same layer, so the hooks of the first are cleared before the second
        // set is wired in. Init and Start then run again over the new ones.
        layer->hooks = {};
        offers.WireInto(layer->hooks.shopOffer);
        Init();
        Start();
        if (c.underPanel) {
            root->SetQueuedLayer(panelLayer);
            // The offer must start with the panel fully shown. During the change to it the layer
            // could still count as having nothing open, and the other case would be tested.
            ASSERT_TRUE(FramesUntil([this] { return Settled() && root->CurrentLayer() == panelLayer; }));
        }
        offers.Start();
        EXPECT_TRUE(layer->ShopOfferContainer.get()->activeSelf());
        EXPECT_EQ(layer->ShopOfferPercentLabel.get()->text, "40%");
        // 9.8 s are 588 frames, just short of the delay of ten seconds. The 18 frames that follow
        // bring the time to 10.1 s, just past it.
        Seconds(9.8);
        EXPECT_EQ(offers.opened, 0) << "not before the delay";
        Seconds(0.3);
        if (!c.underPanel) {
            EXPECT_EQ(offers.opened, 1);
            EXPECT_EQ(offers.shownEvents, 1);
            continue;
        }
        Seconds(5);
        EXPECT_EQ(offers.opened, 0) << "waits for the blocker";
        // The tap starts the shorter delay of 0.4 s. After 0.3 s nothing has opened yet, and after
        // 0.45 s the menu has opened once and its shown event has been sent.
        root->BlockerPressed();
        Seconds(0.3);
        EXPECT_EQ(offers.opened, 0) << "0.4 s after the tap";
        Seconds(0.15);
        EXPECT_EQ(offers.opened, 1);
        EXPECT_EQ(offers.shownEvents, 1);
        // The second tap has to land on a settled layer, or it might be ignored for that reason
        // and prove nothing about the introduction.
        ASSERT_TRUE(FramesUntil([this] { return Settled(); }));
        root->BlockerPressed();
        Seconds(1);
        EXPECT_EQ(offers.opened, 1) << "one tap only";
    }
}

// A press on the icon counts as the introduction, both while the delay runs and while a finished
// delay waits for the blocker.
TEST_F(TopLeftButtonsLayerTemplateTest, AnOfferPressedDuringItsDelayIsNotIntroducedAgain) {
    offers.WireInto(layer->hooks.shopOffer);
    Init();
    Start();
    offers.Start();
    Seconds(3);
    layer->ShopOfferIcon.get()->invoke();
    EXPECT_EQ(offers.opened, 1);
    EXPECT_EQ(offers.shownEvents, 0) << "a press sends no shown event";
    // 3 s and 12 s make 15, well past the delay of ten seconds, so a delay that was still running
    // would have opened the menu a second time.
    Seconds(12);
    EXPECT_EQ(offers.opened, 1);
    // Cleared before the event is raised, as in FakeOffers::Start, so a listener that asks during
    // the event hears that no offer is active.
    offers.active = false;
    offers.ended();
    EXPECT_FALSE(layer->ShopOfferContainer.get()->activeSelf());

    // A delay that ended under a status panel waits for the blocker; a press meanwhile is the opening.
    root->SetQueuedLayer(panelLayer);
    ASSERT_TRUE(FramesUntil([this] { return Settled() && root->CurrentLayer() == panelLayer; }));
    offers.Start();
    // The second offer's delay is over, yet the count still stands at 1 from the first offer: the
    // opening is being held back by the panel.
    Seconds(10.5);
    EXPECT_EQ(offers.opened, 1);
    layer->ShopOfferIcon.get()->invoke();
    EXPECT_EQ(offers.opened, 2);
    root->BlockerPressed();
    // More than the 0.4 s that a held-back opening takes after a tap, so one still pending would
    // show here as a third.
    Seconds(1);
    EXPECT_EQ(offers.opened, 2) << "the press was the introduction";
}

// The offer manager reports an active offer, but the saved record names an id that the shop tables
// do not hold. The layer logs the id, shows no icon and introduces nothing.
TEST_F(TopLeftButtonsLayerTemplateTest, AnActiveOfferTheShopTablesLackGetsNoIconAndKeepsItsRecord) {
    save.shopOfferBucket.activeShopOffer = std::make_shared<VerrinGamePlatform::Data::ShopOfferData>();
    save.shopOfferBucket.activeShopOffer->id = "OFFER_GONE";
    offers.WireInto(layer->hooks.shopOffer);
    Init();
    Start();
    offers.Start();
    // Past the introduction delay of ten seconds, so the zero below means the menu was never going
    // to open, not that it was still waiting.
    Seconds(11);
    EXPECT_FALSE(layer->ShopOfferContainer.get()->activeSelf());
    EXPECT_EQ(offers.opened, 0);
    EXPECT_TRUE(log.contains("OFFER_GONE"));
    // The failed lookup must not clear the save. An ASSERT, because the next check dereferences
    // the pointer.
    ASSERT_TRUE(save.shopOfferBucket.activeShopOffer);
    EXPECT_EQ(save.shopOfferBucket.activeShopOffer->id, "OFFER_GONE");
}

TEST_F(TopLeftButtonsLayerTemplateTest, TheShelfUnlocksOnceWhenTheScoreReachesItsUnlockScore) {
    // Set before Init, which hands the misc values to the layer. The scores further down are
    // chosen around this 500.
    setMisc({{"shelfUnlckScr", "500"}});
    int newsChecks = 0;
    layer->hooks.news.CheckForNewNews = [&newsChecks] { ++newsChecks; };
    layer->hooks.news.HasNewNews = [] { return true; };
    // Keeps the callback the layer registers, so that the test can play the end of a news check at
    // a moment of its choosing.
    std::function<void()> onChecked;
    layer->hooks.news.SetOnCheckNewNewsFinished = [&onChecked](std::function<void()> callback) {
        onChecked = std::move(callback);
    };
    Init();
    Start();
    eng::SceneObject& shelf = *layer->ShelfContainer.get();
    EXPECT_FALSE(shelf.activeSelf());
    EXPECT_FALSE(layer->ShelfUnlocked());
    // Calling an empty std::function throws, so the test stops here if the layer registered
    // nothing.
    ASSERT_TRUE(onChecked);
    onChecked();
    EXPECT_FALSE(layer->ShelfAttentionContainer.get()->activeSelf()) << "no mark while locked";

    // 480 is below the unlock score, 520 passes it and 600 is a further change after the unlock. A
    // layer that went on listening would check the news a second time at 600.
    for (const std::int32_t score : {480, 520, 600}) inventory->OnScoreChange(score);
    EXPECT_TRUE(layer->ShelfUnlocked());
    EXPECT_TRUE(shelf.activeSelf());
    EXPECT_EQ(newsChecks, 1) << "unlocked once, then no longer listening";
    onChecked();
    EXPECT_TRUE(layer->ShelfAttentionContainer.get()->activeSelf()) << "the mark follows the news";

    // Hiding and showing again has to bring back an unlocked shelf, so the layer must keep the
    // unlock apart from whether the icon is visible.
    layer->DisableHideableIcons(true);
    EXPECT_FALSE(shelf.activeSelf());
    EXPECT_FALSE(layer->SettingsContainer.get()->activeSelf());
    layer->DisableHideableIcons(false);
    EXPECT_TRUE(shelf.activeSelf());
    // Going offline leaves the shelf in place and only stops its button from answering, until the
    // layer is online again.
    layer->GoOffline();
    EXPECT_FALSE(layer->ShelfButton.get()->interactable);
    layer->GoOnline();
    EXPECT_TRUE(layer->ShelfButton.get()->interactable);
}

// Follows one creature icon from its making through a press, a menu that hides it and the
// creature's departure.
TEST_F(TopLeftButtonsLayerTemplateTest, CreatureIconsFollowTheCreatureManager) {
    eng::Container container;
    VerrinGamePlatform::Installers::BindTemplateFactory<CreatureContainerTemplate::Factory>(
        container, VerrinGamePlatform::Installers::VerrinInstaller::DefaultCreatureContainerObject(), "creature");
    container.build();
    // 25 hours give "1 DAY", because a creature's label shows no hours: the spare hour is dropped.
    // The time-left hook below reports the same span.
    inventory->AddToCreatures("C_GLOWBUG", time.GetCurrentTimestamp() + 25 * 3600);
    std::set<std::string> active{"C_GLOWBUG"};
    eng::Multicast<> changed;
    eng::Multicast<const std::string&> iconEvent;
    std::vector<std::string> menus;
    auto& creatures = layer->hooks.creatures;
    creatures.OnCreaturesChange = &changed;
    creatures.OnCreatureIcon = &iconEvent;
    // The set is captured by reference, so emptying it later changes the answer without wiring the
    // hook again.
    creatures.IsCreatureActiveOrLeaving = [&active](const std::string& id) { return active.count(id) > 0; };
    creatures.GetTimeLeftForCreature = [](const std::string&) { return std::int64_t{25 * 3600}; };
    // A press makes a round trip: the icon calls this hook, the hook raises the icon event, and
    // the layer, listening to that event, opens the creature's menu. The menus list fills only if
    // every step works.
    creatures.OnCreatureIconPressed = [&iconEvent](const std::string& id) { iconEvent(id); };
    creatures.OpenCreatureMenu = [&menus](const std::string& id) { menus.push_back(id); };
    Init(&container.resolve<CreatureContainerTemplate::Factory>());
    Start();

    CreatureContainerTemplate* icon = layer->CreatureIcon("C_GLOWBUG");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetLabel()->text, "1 <DAY>");
    EXPECT_TRUE(icon->sceneObject().activeSelf());
    EXPECT_EQ(icon->sceneObject().parent(), layer->buttonContainer.get());
    icon->button.get()->invoke();
    EXPECT_EQ(menus, std::vector<std::string>{"C_GLOWBUG"});
    EXPECT_GE(audio.played.size(), 2u);

    // A menu opening hides it; a creature that left is hidden and no longer opens anything.
    root->OnMenuOpen(true);
    EXPECT_FALSE(icon->sceneObject().activeSelf());
    root->OnMenuOpen(false);
    EXPECT_TRUE(icon->sceneObject().activeSelf());
    // Emptied before the event, since the layer asks the hook again when it hears of a change.
    active.clear();
    changed();
    EXPECT_FALSE(icon->sceneObject().activeSelf());
    icon->button.get()->invoke();
    EXPECT_EQ(menus.size(), 1u);
    // The icon of a departed creature is hidden, not destroyed, so the lookup still gives the same
    // object.
    EXPECT_EQ(layer->CreatureIcon("C_GLOWBUG"), icon) << "made once";
}

// Garden, Capture and Customer events have a view to open, and opening it takes the attention
// badge away. For Verrin and Undefined the press logs a warning and the badge stays.
TEST_F(TopLeftButtonsLayerTemplateTest, TheMiniEventButtonOpensTheEventsViewOrWarnsForOtherTypes) {
    struct Case {
        MiniEventType type;
        bool opens;
    };
    for (const Case c : {Case{MiniEventType::Garden, true}, Case{MiniEventType::Capture, true},
                         Case{MiniEventType::Customer, true}, Case{MiniEventType::Verrin, false},
                         Case{MiniEventType::Undefined, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Cleared on each pass, so a warning from an earlier type cannot satisfy or spoil the
        // check below.
        log.clear();
        miniEvents.active = true;
        miniEvents.type = c.type;
        eng::Multicast<bool> started;
        layer->hooks.miniEvent.OnMiniEventStarted = &started;
        layer->hooks.miniEvent.IsMiniEventUnlocked = [] { return true; };
        Init();
        Start();
        // The start event brings up both the button and its badge, before anything is pressed.
        started(true);
        eng::SceneObject& badge = *layer->MinieventAttentionBadge.get();
        EXPECT_TRUE(badge.activeSelf());
        EXPECT_TRUE(layer->MiniEventContainer.get()->activeSelf());
        layer->MiniEventIcon.get()->invoke();
        EXPECT_EQ(badge.activeSelf(), !c.opens);
        EXPECT_EQ(log.contains("[TopLeftButtonsTemplate] No handling for event type "), !c.opens);
    }
    miniEvents.active = false;
    // With no event active, a refresh is enough to hide the button; no end event is raised here.
    layer->RefreshMiniEventIcon();
    EXPECT_FALSE(layer->MiniEventContainer.get()->activeSelf());
}

}  // namespace top_left_test
}  // namespace
