// The egg, caterpillar and pupa, and incubator panels on the interface root: their gates, rows and the
// message the incubator sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::InterfaceButton;
using Action = std::function<void()>;

// Adds egg, caterpillar and incubator panels to the shared fixture's root and records the name of
// each panel that is announced as opened.
class StaticInterfaceLayerLifeCycleTest : public test::StaticInterfaceLayerFixture {
protected:
    StaticInterfaceLayerLifeCycleTest() {
        root->_entityStatusEgg = Layer("EntityStatusEgg", egg);
        root->_entityStatusCaterpillarPupa = Layer("EntityStatusCaterpillarPupa", caterpillar);
        root->_entityStatusIncubator = Layer("EntityStatusIncubator", incubator);
        // The listener only appends, so a test that opens several panels clears the list before
        // each one.
        opened = eng::Delegate<const std::string&>([this](const std::string& name) { openMessages.push_back(name); });
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnEntityStatusOpen, opened);
    }

    // A panel layer under the root with six buttons and the rows these panels fill.
    eng::SceneObject& Layer(const std::string& name, Panel*& made) {
        eng::SceneObject& object = root->sceneObject().createChild(name);
        object.addComponent<eng::UiRect>().setSizeDelta({1080, 400});
        made = &object.addComponent<Panel>();
        test::AddPanelRows(object, *made);
        made->title = object.createChild("Title").addComponent<eng::RichLabel>();
        // The description sits inside a row of its own, so a panel can hide the whole row when
        // there is nothing to say.
        made->descContainer = object.createChild("DescRow");
        made->description = made->descContainer.get()->createChild("Desc").addComponent<eng::RichLabel>();
        object.setActive(false);
        return object;
    }

    static bool Shown(Panel& on, int i) { return on.interfaceButtons[i].get()->sceneObject().activeSelf(); }
    // Returns the six flags in slot order. Comparing the whole row also catches a button that
    // shows when it should not.
    static std::vector<bool> Row(Panel& on) {
        std::vector<bool> row;
        for (int i = 0; i < 6; ++i) row.push_back(Shown(on, i));
        return row;
    }

    Panel* egg = nullptr;
    Panel* caterpillar = nullptr;
    Panel* incubator = nullptr;
    eng::Delegate<const std::string&> opened;
    std::vector<std::string> openMessages;
};

// Both hurry actions are given each time, so only the gates can keep a button hidden. The video
// hurry in slot 1 follows the check alone, while the HC hurry in slot 0 stays hidden in both
// rounds.
TEST_F(StaticInterfaceLayerLifeCycleTest, HurriesShowOnlyThroughTheirGates) {
    // No player inventory: fewer than two random summons, so the HC hurry never shows.
    struct Case {
        bool videoReady;
        std::vector<bool> row;
    };
    for (const Case& c : {Case{false, {false, false, false, false, false, false}},
                          Case{true, {false, true, false, false, false, false}}}) {
        root->EntityCanUseVideoHurryCheck = [&c] { return c.videoReady; };
        root->OpenEggStatus(Entity("egg"), "Egg", 5, [] {}, [] {});
        EXPECT_EQ(Row(*egg), c.row) << c.videoReady;
    }
}

// Plays every video at once and records the placement each watch was asked for.
class RecordingVideos : public VerrinGamePlatform::Managers::IRewardVideoManager {
public:
    std::vector<std::string> contexts;
    // No tokens are ever available, so this answer offers no way round watching a video.
    bool HasValidAdTokens() const override { return false; }
    // Notes the placement and goes on at once, so the whole chain from press to hurry finishes
    // inside one button call and the test needs no frames in between.
    void CheckAdTokenWatch(Action onWatch, Action, const std::string& context) override {
        contexts.push_back(context);
        onWatch();
    }
    // Reports success straight away, whatever the placement; the failure action is never called.
    VideoActions TryPlayVideo(Action onSuccess, Action, VerrinGamePlatform::Managers::AdPlacement) override {
        onSuccess();
        return {};
    }
    void ClearUIActions() override {}
    void HandleEntityHurryVideoWatched() override {}
    void HandleMiniEventPrimaryHurryVideoWatched() override {}
    void HandleMiniEventSecondaryHurryVideoWatched() override {}
};

// Follows one press from the video button through the recording manager to the hurry action, for
// three kinds of owner.
TEST_F(StaticInterfaceLayerLifeCycleTest, EachVideoHurryPlaysForItsOwnPlacementAndThenHurries) {
    RecordingVideos videos;
    root->rewardVideoManager = &videos;
    root->EntityCanUseVideoHurryCheck = [] { return true; };
    struct Case {
        const char* kind;
        std::string placement;
    };
    // The pupa shares the caterpillar's placement as well as its panel, so two of the three cases
    // expect the same string.
    for (const Case& c : {Case{"egg", "HURRY_EGG"}, Case{"caterpillar", "HURRY_CATERPILLAR"},
                          Case{"pupa", "HURRY_CATERPILLAR"}}) {
        const std::string kind = c.kind;
        Panel* shown = kind == "egg" ? egg : caterpillar;
        shown->interfaceButtons[1].get()->isVideoHurryButton = true;
        int hurried = 0;
        const auto hurry = [&hurried] { ++hurried; };
        if (kind == "egg") {
            // The HC hurry is left empty in both branches, so the count can rise only through the
            // video.
            root->OpenEggStatus(Entity(kind), "Egg", 5, {}, hurry);
        } else {
            eng::Task<> open = root->OpenCaterpillarStatus(Entity(kind), true, "Monarch", 1, 4, 10, {}, hurry, {},
                                                           kind == "pupa");
            ASSERT_TRUE(FramesUntil([&] { return open.isCompleted(); }));
        }
        ASSERT_TRUE(FramesUntil([&] { return Settled() && root->CurrentLayer() == &shown->sceneObject(); }));
        ASSERT_TRUE(Shown(*shown, 1)) << kind;
        // Only what the press itself asks for should be compared, so placements noted earlier are
        // dropped first.
        videos.contexts.clear();
        // A video button takes presses only while the device is online.
        shown->interfaceButtons[1].get()->GoOnline();
        shown->interfaceButtons[1].get()->Button()->invoke();
        EXPECT_EQ(videos.contexts, std::vector<std::string>{c.placement}) << kind;
        EXPECT_EQ(hurried, 1) << kind;
    }
    // The video buttons tell the manager when they hide: the root goes while it is still here.
    root->sceneObject().destroy();
    Frame();
    // The object is destroyed, and the pointer would otherwise dangle for the rest of the
    // fixture's life.
    root = nullptr;
}

// The overload without a description must hide the row, and the one with a text must bring it back
// on the same panel.
TEST_F(StaticInterfaceLayerLifeCycleTest, TheEggPanelHidesAnEmptyDescriptionRow) {
    root->OpenEggStatus(Entity("a"), "Monarch Egg", 3, {}, {});
    EXPECT_EQ(egg->title.get()->text, "Monarch Egg");
    EXPECT_FALSE(egg->descContainer.get()->activeSelf());
    root->OpenEggStatus(Entity("b"), "Monarch Egg", "Soon", 3, {}, {});
    EXPECT_TRUE(egg->descContainer.get()->activeSelf());
    EXPECT_EQ(egg->description.get()->text, "Soon");
}

// A caterpillar that cannot move keeps its move button, only disabled, whereas a pupa has none
// even when it is said to be movable and an action is given. The interactable value in the pupa's
// case is not read.
TEST_F(StaticInterfaceLayerLifeCycleTest, ThePupaNeverShowsTheMoveButtonAndTheStageFillsTheBar) {
    struct Case {
        bool isPupa;
        bool canMove;
        bool moveShown;
        bool moveInteractable;
    };
    for (const Case& c : {Case{false, true, true, true}, Case{false, false, true, false}, Case{true, true, false, true}}) {
        eng::Task<> open = root->OpenCaterpillarStatus(Entity(c.isPupa ? "pupa" : "caterpillar"), c.canMove, "Monarch",
                                                       2, 4, 10, [] {}, [] {}, [] {}, c.isPupa);
        ASSERT_TRUE(FramesUntil([&] { return open.isCompleted(); }));
        EXPECT_EQ(Shown(*caterpillar, 2), c.moveShown) << c.isPupa;
        if (c.moveShown) {
            EXPECT_EQ(caterpillar->interfaceButtons[2].get()->Interactable(), c.moveInteractable);
        }
        // The slider works in whole stages, not in a fraction: stage 2 of 4 gives a maximum of 4
        // and a value of 2, next to the text "2/4".
        EXPECT_EQ(caterpillar->progressLabel.get()->text, "2/4");
        EXPECT_EQ(caterpillar->progressbar.get()->maxValue(), 4.0f);
        EXPECT_EQ(caterpillar->progressbar.get()->value(), 2.0f);
        // Lets the panel come to rest before the next round opens it for another owner.
        ASSERT_TRUE(FramesUntil([&] { return Settled(); }));
    }
}

// The panel is shared, so the second opening has to wait for it to slide out before filling it.
// Whatever the opening needs after that wait must be its own copy, because the caller's arguments
// are gone.
TEST_F(StaticInterfaceLayerLifeCycleTest, ASecondCaterpillarKeepsItsTitleWhileTheFirstOnesPanelSlidesOut) {
    eng::Task<> first = root->OpenCaterpillarStatus(Entity("a"), true, "Monarch", 1, 4, 10, {}, {}, [] {}, false);
    ASSERT_TRUE(FramesUntil(
        [&] { return first.isCompleted() && Settled() && root->CurrentLayer() == &caterpillar->sceneObject(); }));
    // The caller's text is gone by the time the panel has slid out and is filled.
    eng::Task<> second = root->OpenCaterpillarStatus(Entity("b"), true, std::string("Swallowtail") + " pupa", 2, 4,
                                                     10, {}, {}, {}, true);
    // Proves that the opening really did wait. Had it finished at once, the temporary title would
    // still have been alive when it was used and the test would show nothing.
    ASSERT_FALSE(second.isCompleted());
    ASSERT_TRUE(FramesUntil([&] { return second.isCompleted(); }));
    EXPECT_EQ(caterpillar->title.get()->text, "Swallowtail pupa");
    EXPECT_EQ(caterpillar->progressLabel.get()->text, "2/4");
}

// With an attract action the description depends on the population: "Ready" below the maximum,
// "Full" at it. Without the action it is empty, even below the maximum.
TEST_F(StaticInterfaceLayerLifeCycleTest, TheIncubatorTellsItOpenedAndNeedsAnAttractActionForADescription) {
    texts.texts = {{"INCUBATOR_TITLE", "Incubator"}, {"INCUBATOR_READY", "Ready"}, {"INCUBATOR_MAX_POP", "Full"}};
    struct Case {
        bool attract;
        bool underMaxPop;
        std::string description;
    };
    for (const Case& c : {Case{true, true, "Ready"}, Case{true, false, "Full"}, Case{false, true, ""}}) {
        openMessages.clear();
        root->OpenIncubatorStatus(Entity("incubator"), c.underMaxPop, c.attract ? std::function<void()>([] {}) : std::function<void()>(), [] {});
        EXPECT_EQ(incubator->title.get()->text, "Incubator");
        EXPECT_EQ(incubator->description.get()->text, c.description);
        // Checked without running a frame, so the message must be sent during the opening call,
        // exactly once and with the layer's object name.
        EXPECT_EQ(openMessages, std::vector<std::string>{"EntityStatusIncubator"});
        if (c.attract) {
            // At the maximum population the attract button is still there but cannot be pressed.
            EXPECT_EQ(incubator->interfaceButtons[0].get()->Interactable(), c.underMaxPop);
        }
    }
}

// The tutorial's list says "summonSpot" while the question is asked with "TYPE_INCUBATOR", so the
// root has to match the two names. A blocked opening neither queues the panel nor sends the
// message.
TEST_F(StaticInterfaceLayerLifeCycleTest, ABlockedIncubatorOpensNothing) {
    root->_blockingStatusByTutorial = {"summonSpot"};
    root->OpenIncubatorStatus(Entity("incubator"), true, [] {}, [] {});
    EXPECT_TRUE(openMessages.empty());
    EXPECT_NE(root->QueuedLayer(), &incubator->sceneObject());
    EXPECT_TRUE(root->IsBlockedByTutorial("TYPE_INCUBATOR"));
    // The block must stay with the listed kind and not spread to others.
    EXPECT_FALSE(root->IsBlockedByTutorial("TYPE_DECORATIONSLOT"));
}

}  // namespace
