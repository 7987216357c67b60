// The tutorial chain: which steps are activated and when, the one start grant, completion and cancel,
// the entity blocks and the first life-cycle step's pay, over a real player inventory and interface root.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Groundwell/Camera/TouchManager.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/TutorialBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/TutorialManager.h"
#include "platform/Tutorials/TutorialNode.h"
#include "platform/Tutorials/TutorialSelector.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using namespace VerrinGamePlatform::Tutorials;

// A step that does nothing by itself: tests ask, finish and cancel for it.
class ProbeStep : public TutorialNode {};

// Makes a chain entry of the class the fixture registers. Without a previous id the step waits for
// no other, so several such steps can be live together.
TutorialStepTemplate Step(const std::string& id, const std::string& previous = {}) {
    TutorialStepTemplate made;
    made.StepClass = "ProbeStep";
    made.TutorialID = id;
    made.PreviousTutorialID = previous;
    return made;
}

// Runs a real selector and manager over the player inventory, the interface layer and the guidance
// panel. A test passes templates to Start, lets time pass until the steps are live, drives them by
// hand, and checks the grant, the inventory's record, the broadcasts and the log.
class TutorialSelectorTest : public test::PlayerInventoryFixture {
protected:
    TutorialSelectorTest() {
        // Printing has to be on, because Reports reads the tutorial events back from the log.
        analytics.SetPrintAnalytics(true);
        inventory = std::make_unique<Inventory>();
        start(*inventory);
        eng::SceneObject& ui = engine.createObject("StaticInterfaceLayer");
        layer = &ui.addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
        panel = &GuidancePanel::BuildDefault(ui);
        panel->Init(targets);
        touches = &engine.createObject("Touch").addComponent<Quorrel::Groundwell::TouchManager>();
        selector = &engine.createObject("TutorialSelector").addComponent<TutorialSelector>();
        // The key must match the StepClass that Step writes. A template whose class has no entry
        // here gets no live step.
        selector->StepClasses["ProbeStep"] = [](eng::SceneObject& object) -> TutorialNode& {
            return object.addComponent<ProbeStep>();
        };
        TutorialNode::Services services;
        services.playerInventory = inventory.get();
        services.guidancePanel = panel;
        services.staticInterfaceLayer = layer;
        // Manager and selector need each other. The selector component is made first and handed to
        // the manager as a lazy reference, and then the selector is given the manager.
        manager.Init(*inventory, eng::LazyRef<TutorialSelector>(selector), analytics, nullptr);
        selector->Init(manager, touches, services);
        // Collects the announced ids in order. A test that runs several rounds clears the list
        // itself.
        finished =
            eng::Delegate<const std::string&>([this](const std::string& id) { broadcasts.push_back(id); });
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnTutorialFinished, finished);
    }

    // Replaces the whole chain before starting, since ManualStart works from TutorialNodes. A test
    // may call it again for a second chain.
    void Start(std::vector<TutorialStepTemplate> chain) {
        selector->TutorialNodes = std::move(chain);
        selector->ManualStart();
    }
    // Runs in frames of 0.05 s, so the usual 0.6 s is about twelve frames and just outlasts the
    // half second a following step can wait.
    void Seconds(float s) { engine.tickSeconds(s, 0.05f); }
    // Null when no such step is active: it may still be waiting, be complete already, have been
    // left out at load, or have ended about a second ago.
    TutorialNode* Live(const std::string& id) { return selector->ActiveStep(id); }
    bool Complete(const std::string& id) { return inventory->IsTutorialStepComplete(id); }
    // The tutorial events handed to analytics, as "id:state" (the manager prints each one it logs).
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        // Goes through the whole log at each call, so reports from earlier rounds are still in the
        // result. Looping tests use new ids per round to keep their counts apart.
        for (const std::string& line : log.lines(eng::LogType::Log)) {
            if (line.find(TutorialManager::EventName) == std::string::npos) continue;
            const auto id = line.find("TutorialID");
            const auto state = line.find("TutorialState");
            // A line naming the event but lacking either key is skipped, so a half-filled entry
            // never reaches the result.
            if (id == std::string::npos || state == std::string::npos) continue;
            out.push_back(Value(line, id) + ":" + Value(line, state));
        }
        return out;
    }
    // The value printed after a parameter's key: the text up to the next ")" after the key and a separator.
    static std::string Value(const std::string& line, std::size_t key) {
        // For text such as "TutorialID: a)" with the key at 0, the separator is found at 10, the
        // value starts at 12 and the bracket is at 13, which gives "a".
        std::size_t from = line.find_first_of(":=,", key);
        if (from == std::string::npos) return {};
        from = line.find_first_not_of(":=, ", from);
        const std::size_t to = line.find_first_of(")", from);
        // Without a closing bracket the length runs past the end, and substr then returns the rest
        // of the line.
        return line.substr(from, to - from);
    }
    bool Blocked(const char* key) const { return layer->IsBlockedByTutorial(key); }
    // Counts warning lines that contain the fragment; a line holding it twice still counts once.
    std::size_t Logged(const std::string& fragment) const {
        std::size_t n = 0;
        for (const std::string& line : log.lines(eng::LogType::Warning))
            n += line.find(fragment) != std::string::npos;
        return n;
    }

    GuidanceTargetManager targets;
    // These pointers do not own anything: the components belong to engine objects made in the
    // constructor.
    VerrinGamePlatform::UI::StaticInterfaceLayer* layer = nullptr;
    GuidancePanel* panel = nullptr;
    Quorrel::Groundwell::TouchManager* touches = nullptr;
    TutorialSelector* selector = nullptr;
    TutorialManager manager;
    eng::Delegate<const std::string&> finished;
    std::vector<std::string> broadcasts;
};

TEST_F(TutorialSelectorTest, TheFirstStepToAskHoldsTheGrantUntilItEnds) {
    Start({Step("a"), Step("b")});
    Seconds(0.6f);
    ASSERT_NE(Live("a"), nullptr);
    ASSERT_NE(Live("b"), nullptr);
    EXPECT_TRUE(Live("a")->RequestStart());
    EXPECT_FALSE(Live("b")->RequestStart());
    // The holder asking again is granted again and reported again.
    EXPECT_TRUE(Live("a")->RequestStart());
    // The refused request of "b" leaves no report, so the two entries are both from the holder.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"a:Begin", "a:Begin"}));
    Live("a")->TutorialFinish();
    // The grant is free as soon as the holder finishes; no tick is needed before the next step can
    // take it.
    EXPECT_TRUE(Live("b")->RequestStart());
    EXPECT_EQ(selector->ProcessingTutorialID(), "b");
}

TEST_F(TutorialSelectorTest, AStepEndingWithoutTheGrantLeavesTheHolderItsGrant) {
    for (const bool cancel : {false, true}) {
        // The second round needs new ids, because the first one records both of its steps as
        // complete and a complete step is not activated again.
        const std::string holder = cancel ? "holder2" : "holder", free = cancel ? "free2" : "free";
        Start({Step(holder), Step(free)});
        Seconds(0.6f);
        ASSERT_NE(Live(free), nullptr);
        ASSERT_TRUE(Live(holder)->RequestStart());
        cancel ? Live(free)->TutorialCancel() : Live(free)->TutorialFinish();
        EXPECT_EQ(selector->ProcessingTutorialID(), holder) << cancel;
        // Finishing is recorded even for a step that never held the grant; cancelling is not.
        EXPECT_EQ(Complete(free), !cancel);
        // Asks the selector directly under an unrelated id, which shows that the grant is really
        // held and not merely still named.
        EXPECT_FALSE(selector->OnTutorialStartHandle("other")) << cancel;
        Live(holder)->TutorialFinish();
        EXPECT_TRUE(selector->ProcessingTutorialID().empty());
        selector->Cleanup();
        Seconds(0.1f);
    }
}

TEST_F(TutorialSelectorTest, AFinishIsRecordedAndAnnouncedACancelIsNot) {
    for (const bool cancel : {false, true}) {
        broadcasts.clear();
        const std::string id = cancel ? "cancelled" : "done";
        Start({Step(id)});
        Seconds(0.6f);
        ASSERT_NE(Live(id), nullptr);
        ASSERT_TRUE(Live(id)->RequestStart());
        cancel ? Live(id)->TutorialCancel() : Live(id)->TutorialFinish();
        EXPECT_EQ(Complete(id), !cancel) << id;
        // Compares the whole list, so an extra or repeated announcement fails as well as a missing
        // one.
        EXPECT_EQ(broadcasts, cancel ? std::vector<std::string>{} : std::vector<std::string>{id});
        const auto reports = Reports();
        EXPECT_EQ(std::count(reports.begin(), reports.end(), id + ":Complete"), cancel ? 0 : 1) << id;
        // Both ways of ending give the grant back, so a cancelled step cannot hold up the others.
        EXPECT_TRUE(selector->ProcessingTutorialID().empty());
        selector->Cleanup();
        Seconds(0.1f);
    }
}

TEST_F(TutorialSelectorTest, NextStepsFollowAtOnceAfterTheExpansionStepAndHalfASecondLaterOtherwise) {
    struct Case {
        const char* first;
        float activatedWithin;
        // Also tells whether the next step is still missing after one frame: touches are off
        // exactly while the chain waits.
        bool touchesOffMeanwhile;
    };
    for (const Case& c : {Case{"exp3", 0.05f, false}, Case{"other", 0.5f, true}}) {
        // "next" can serve in both rounds because it is never finished and so is not recorded as
        // complete.
        Start({Step(c.first), Step("next", c.first)});
        Seconds(0.6f);
        ASSERT_NE(Live(c.first), nullptr);
        Live(c.first)->RequestStart();
        Live(c.first)->TutorialFinish();
        // One frame is enough for the step after "exp3" but far short of the half second after
        // "other".
        engine.tickFrames(1, 0.05f);
        EXPECT_EQ(Live("next") != nullptr, !c.touchesOffMeanwhile) << c.first;
        EXPECT_EQ(touches->TouchesEnabled(), !c.touchesOffMeanwhile) << c.first;
        // For "other" this makes 0.05 + 0.5 = 0.55 s since the finish, just past the wait.
        Seconds(c.activatedWithin);
        EXPECT_NE(Live("next"), nullptr) << c.first;
        EXPECT_TRUE(touches->TouchesEnabled());
        selector->Cleanup();
        Seconds(0.1f);
    }
}

TEST_F(TutorialSelectorTest, StepsBlockEntityTypesDuringThemOrUntilTheyStart) {
    Start({Step("cn1"), Step("clearingSpot", "cn1")});
    Seconds(0.6f);
    // Not yet started: the decoration slots wait for it; the pollen flowers and incubator are free.
    EXPECT_TRUE(Blocked("TYPE_DECORATIONSLOT"));
    EXPECT_FALSE(Blocked("TYPE_POLLENFLOWER"));
    ASSERT_TRUE(Live("cn1")->RequestStart());
    EXPECT_TRUE(Blocked("TYPE_POLLENFLOWER"));
    EXPECT_TRUE(Blocked("TYPE_INCUBATOR"));
    // Each type sits in the list once, however often it is blocked.
    Live("cn1")->RequestStart();
    // The three are the decoration slot, the pollen flower and the incubator; the repeated request
    // adds none.
    EXPECT_EQ(layer->_blockingStatusByTutorial.size(), 3u);
    Live("cn1")->TutorialFinish();
    EXPECT_FALSE(Blocked("TYPE_POLLENFLOWER"));
    EXPECT_FALSE(Blocked("TYPE_INCUBATOR"));
    Seconds(0.6f);
    ASSERT_NE(Live("clearingSpot"), nullptr);
    ASSERT_TRUE(Live("clearingSpot")->RequestStart());
    // This block is lifted when its step starts, whereas the two above lasted until their step
    // finished.
    EXPECT_FALSE(Blocked("TYPE_DECORATIONSLOT"));
}

TEST_F(TutorialSelectorTest, TheFirstLifeCycleStepPaysItsCoinsOnceInTheFrameOfItsRecord) {
    Start({Step("eh2")});
    Seconds(0.6f);
    const std::int64_t before = sc();
    ASSERT_TRUE(Live("eh2")->RequestStart());
    Live("eh2")->TutorialFinish();
    EXPECT_TRUE(Complete("eh2"));
    // No tick lies between the finish and this check, so the pay must be made in the same call as
    // the record.
    EXPECT_EQ(sc(), before + TutorialSelector::FirstLifeCycleStepSC);
    // The notice may be waiting or already on screen, so the two counts are added to make the
    // check independent of that.
    EXPECT_EQ(layer->QueuedSlideDownCount() + layer->ShownSlideDownCount(), 1u);
    // A second end of the same step (a late handler) neither records nor pays again.
    Live("eh2")->TutorialFinish();
    EXPECT_EQ(sc(), before + TutorialSelector::FirstLifeCycleStepSC);
    // Gone a second later.
    Seconds(1.1f);
    EXPECT_EQ(Live("eh2"), nullptr);
}

TEST_F(TutorialSelectorTest, TheLoadLeavesStepsWithAnUnknownPreviousOrOnACycleInactive) {
    inventory->CompleteTutorial("done");
    // "after" may go live because "done" is already recorded. "orphan" names a step that is not in
    // the chain, and "x" and "y" wait for each other.
    Start({Step("done"), Step("orphan", "nowhere"), Step("x", "y"), Step("y", "x"), Step("after", "done")});
    Seconds(0.6f);
    EXPECT_EQ(selector->InactiveIDs(), (std::vector<std::string>{"orphan", "x", "y"}));
    EXPECT_EQ(Logged("unknown previous step"), 1u);
    // The warning is given for each step on the cycle, so two steps give two.
    EXPECT_EQ(Logged("on a cycle"), 2u);
    EXPECT_NE(Live("after"), nullptr);
    EXPECT_EQ(Live("orphan"), nullptr);
    EXPECT_EQ(Live("done"), nullptr);
    EXPECT_FALSE(inventory->TutorialBucketData()->allComplete);
}

TEST_F(TutorialSelectorTest, WithEveryStepCompleteTheChainIsMarkedDoneAndTouchesStayOn) {
    for (const char* id : {"a", "b"}) inventory->CompleteTutorial(id);
    // Touches are switched on beforehand, so the check after Start would show it if the start had
    // turned them off.
    touches->EnableTouches(true);
    Start({Step("a"), Step("b", "a")});
    EXPECT_TRUE(touches->TouchesEnabled());
    EXPECT_TRUE(inventory->TutorialBucketData()->allComplete);
    // A step this build has no class for is not done: the chain is not marked.
    inventory->TutorialBucketData()->allComplete = false;
    TutorialStepTemplate unknown = Step("c", "b");
    unknown.StepClass = "NotInThisBuild";
    // "c" is due, since "b" is complete, but its class is not registered. The flag was cleared
    // above, so a wrong mark by this second start would be seen.
    Start({Step("a"), Step("b", "a"), unknown});
    EXPECT_FALSE(inventory->TutorialBucketData()->allComplete);
}

TEST_F(TutorialSelectorTest, AMiniEventEndingRecordsEveryMiniEventStepWhileOneHoldsTheGrant) {
    Start({Step("MINI_EVENT_TUT_CLAIMSEEDS"), Step("MINI_EVENT_TUT_OPENSEEDS", "MINI_EVENT_TUT_CLAIMSEEDS"),
           Step("eh2")});
    Seconds(0.6f);
    ASSERT_TRUE(Live("MINI_EVENT_TUT_CLAIMSEEDS")->RequestStart());
    // The second step is not live yet, as its previous one has only just started, but the end of
    // the event must record it too. "eh2" has no part in the event and stays open.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventEnded);
    EXPECT_TRUE(Complete("MINI_EVENT_TUT_CLAIMSEEDS"));
    EXPECT_TRUE(Complete("MINI_EVENT_TUT_OPENSEEDS"));
    EXPECT_FALSE(Complete("eh2"));
    // The running step keeps the grant until it ends itself.
    EXPECT_EQ(selector->ProcessingTutorialID(), "MINI_EVENT_TUT_CLAIMSEEDS");
}

}  // namespace

namespace {

TEST_F(TutorialSelectorTest, ABannerHiddenForAMenuComesBackWithItsTextWhenTheLastMenuCloses) {
    TutorialStepTemplate step = Step("banner");
    step.HideBannerOnMenuOpen = true;
    step.StepIndex = 2;
    step.StepCount = 5;
    Start({step});
    Seconds(0.6f);
    // The reference is used after the finish below, which works because no time passes in between
    // and an ended step is not removed at once.
    TutorialNode& node = *Live("banner");
    node.ShowBanner("Tap the egg");
    ASSERT_TRUE(panel->GetIsBannerShowing());
    layer->OnMenuOpen(true);
    EXPECT_FALSE(panel->GetIsBannerShowing());
    layer->OnMenuOpen(false);
    EXPECT_TRUE(panel->GetIsBannerShowing());
    // The step keeps the text itself, so it can show the banner again without the caller passing
    // it a second time.
    EXPECT_EQ(node.TutorialTextCache(), "Tap the egg");
    // Ended, the step hears menus no more.
    node.TutorialFinish();
    EXPECT_FALSE(panel->GetIsBannerShowing());
    layer->OnMenuOpen(true);
    layer->OnMenuOpen(false);
    EXPECT_FALSE(panel->GetIsBannerShowing());
}

}  // namespace
