// The mini-event manager on the manual clock: activation from the calendar, the slow update, starting,
// resuming and ending an event, days, notices, the reward path, the end of an event and its offer, and
// the looks and lines of the character.
#include <gtest/gtest.h>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Json/Json.h"
#include "platform/Data/MiniEventCharacterNarrativeItem.h"
#include "platform/Enumerations/MiniEventMedalType.h"
#include "platform/Managers/MessageIDs.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::MiniEventMedalType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MiniEventEndData;

// Tests the manager with recorders in place of the real rules: garden and wisp note calls such as
// "init new" and "cleanup event", so a test can check which rules were started or ended and how
// often. Restart and Made give a new manager over the same save, as a new game session would.
class MiniEventManagerTest : public test::MiniEventFixture {
protected:
    // Gives an empty text when no event is active, and also when the active record has no ID.
    std::string ActiveID() const {
        const auto* record = manager->ActiveMiniEvent();
        return record != nullptr ? record->id.value_or("") : "";
    }
};

// The threshold is inclusive: 49 keeps the manager waiting and 50 activates it. Activation happens
// inside the score change itself, so the event is running before any update or tick.
TEST_F(MiniEventManagerTest, ActivationWaitsForTheUnlockScoreAndThenReadsTheCalendarOnce) {
    setMisc({{"miniEvntUnlckScr", "50"}});
    Item("garden", T0 - 10, T0 + 5 * DaySeconds);
    manager->ManualStart(false);
    EXPECT_FALSE(manager->IsManagerActivated());
    EXPECT_FALSE(manager->AnyEventActive());
    inventory->SetPlayerScore(49);
    EXPECT_FALSE(manager->IsManagerActivated());
    inventory->SetPlayerScore(50);
    EXPECT_TRUE(manager->IsManagerActivated());
    EXPECT_EQ(ActiveID(), "garden");
    // A new event is initialised first and then gets one slow update straight away, in that order.
    EXPECT_EQ(garden.calls, (std::vector<std::string>{"init new", "slow"}));
    EXPECT_EQ(EventCount("MiniEventInitialised"), 1);
    // A later calendar item is not read in this game scene.
    Item("later", T0 + 10, T0 + 20);
    // A further score change must not activate the manager a second time; if it did, the item
    // starting in 10 s would show up as the next event.
    inventory->SetPlayerScore(60);
    EXPECT_FALSE(manager->NextMiniEvent().has_value());
}

TEST_F(MiniEventManagerTest, TheNextEventIsTheEarliestFutureItemAndOfEqualStartsTheLaterInTheCalendar) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::int64_t>> starts;  // id, start from now
        int minBuild;
        const char* next;
    };
    const Case cases[] = {
        {"starting now", {{"now", 0}}, 0, "now"},
        {"equal starts", {{"first", 50}, {"second", 50}, {"later", 90}}, 0, "second"},
        {"earliest wins", {{"late", 90}, {"soon", 20}}, 0, "soon"},
        {"above the build", {{"new", 20}}, 999, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        for (const auto& [id, start] : c.starts)
            Item(id, T0 + start, T0 + start + DaySeconds).minBuild = c.minBuild;
        // A new manager is needed for each case because one manager reads the calendar only once.
        manager = Made();
        manager->ManualStart(false);
        // This also holds for the item starting exactly now: at its start second it still counts
        // as the next event.
        EXPECT_FALSE(manager->AnyEventActive());
        EXPECT_EQ(manager->NextMiniEvent() ? manager->NextMiniEvent()->id : "", c.next);
    }
    // The item starting now begins at the first slow update after that second.
    settings.Data->settings->platformSettings->Glissom->calendar.clear();
    Item("now", T0, T0 + DaySeconds);
    manager = Made();
    manager->ManualStart(false);
    // The start must lie strictly before the current time, so the update at T0 does nothing and
    // the one at T0 + 1 starts the event.
    manager->SlowUpdate();
    EXPECT_FALSE(manager->AnyEventActive());
    time.SetEpoch(T0 + 1);
    manager->SlowUpdate();
    EXPECT_EQ(ActiveID(), "now");
}

// The first three items are unusable: one ends before it starts, one has an unknown type, one has
// no ID. The last has only a bad look name, so it is kept and runs with that look emptied.
TEST_F(MiniEventManagerTest, BrokenCalendarItemsAreSkippedWithOneLineAndTheRecordKept) {
    Item("reversed", T0 + 100, T0 - 100);
    Item("unknown", T0 - 10, T0 + 100).isMiniEvent = 9;
    Item("", T0 - 10, T0 + 100);
    Item("good", T0 - 10, T0 + 100).uiVariant = "../../secret";
    manager->ManualStart(false);
    EXPECT_EQ(manager->MiniEvents().size(), 1u);
    EXPECT_EQ(ActiveID(), "good");
    EXPECT_EQ(bucket().activeMiniEvent->uiVariant.value_or("?"), "");
    EXPECT_TRUE(log.contains("\"reversed\"") || log.contains("reversed"));
    EXPECT_TRUE(log.contains("is no asset name"));
}

// The calendar lists the later item first, so the result depends on the start times and not on
// list order. Both items are started in turn, the earlier one first, and it is ended when the
// later one takes over. That gives two initialisations and one cleanup.
TEST_F(MiniEventManagerTest, OfOverlappingRunningItemsTheLaterIsActiveAndTheEarlierEndsOnceWithItsEndData) {
    int ended = 0;
    // Connected before the start, because the earlier event already ends inside ManualStart.
    auto counting = manager->OnMiniEventEnded.connect([&ended] { ++ended; });
    Item("later", T0 - 100, T0 + DaySeconds);
    Item("earlier", T0 - 200, T0 + DaySeconds);
    manager->ManualStart(false);
    EXPECT_EQ(ActiveID(), "later");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(manager->LastEndData().has_value());
    EXPECT_EQ(garden.count("init new"), 2);
    EXPECT_EQ(garden.count("cleanup event"), 1);
}

TEST_F(MiniEventManagerTest, AnEventEndsOnceAtTheFirstSlowUpdateAfterItsEnd) {
    int ended = 0;
    auto counting = manager->OnMiniEventEnded.connect([&ended] { ++ended; });
    Item("garden", T0 - 10, T0 + 20);
    manager->ManualStart(false);
    // An event runs through its end second; it ends only when the time is past it and a slow
    // update sees that.
    time.SetEpoch(T0 + 20);
    manager->SlowUpdate();
    EXPECT_TRUE(manager->AnyEventActive()) << "still running at its end time";
    // From T0 + 18, four seconds of ticking reach T0 + 22, two seconds past the end. The event
    // stays active until the runner's slow update comes, after about five seconds in all.
    time.SetEpoch(T0 + 18);
    Tick(4.0);  // past the end, but before the runner's next slow update
    EXPECT_TRUE(manager->AnyEventActive());
    Tick(1.2);
    EXPECT_FALSE(manager->AnyEventActive());
    // Long enough for two more slow updates, which must not end the event again.
    Tick(11.0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(bucket().activeMiniEvent, nullptr);
}

TEST_F(MiniEventManagerTest, DaysCountFromTheStartInWholeDays) {
    Item("week", T0, T0 + 7 * DaySeconds);
    // One second past the start, since an event starting exactly now would not be active yet.
    time.SetEpoch(T0 + 1);
    manager->ManualStart(false);
    EXPECT_EQ(manager->GetDayLengthOfMiniEvent(), 7);
    // The day is the number of full 86400 s periods since the start, plus one: 86399 s is still
    // day 1, 86400 s is day 2, and six days and 5 s is day 7.
    const std::pair<std::int64_t, int> cases[] = {{1, 1}, {86399, 1}, {86400, 2}, {6 * 86400 + 5, 7}};
    for (const auto& [since, day] : cases) {
        time.SetEpoch(T0 + since);
        EXPECT_EQ(manager->GetCurrentDayOfMiniEvent(), day) << since;
    }
    // The clock is a day past the end and no slow update has run since it moved, so the text is
    // asked for with no time left.
    time.SetEpoch(T0 + 8 * DaySeconds);
    manager->UpdateTimeLeft(false);
    EXPECT_EQ(manager->GetTimeLeftSplitString(), "NEARLY_FINISHED");
}

// The saved event is matched with the calendar by its ID. A moved end is taken over into the save
// and the event resumes. A changed type cannot be resumed by the same rules, so the old event is
// cleaned up and a new one starts under the other rules.
TEST_F(MiniEventManagerTest, ARestartResumesTheEventTakesTheMovedEndAndEndsOneWhoseTypeChanged) {
    CalendarItem& item = Item("garden", T0 - 10, T0 + DaySeconds);
    manager->ManualStart(false);
    item.endTime = T0 + 2 * DaySeconds;
    Restart();
    EXPECT_EQ(garden.count("init resumed"), 1);
    EXPECT_EQ(bucket().activeMiniEvent->endTime, T0 + 2 * DaySeconds);
    EXPECT_FALSE(manager->IsMiniEventStartedThisSession());
    // Resuming must not report the event as initialised again, so the count stays at the one from
    // the first start.
    EXPECT_EQ(EventCount("MiniEventInitialised"), 1);

    settings.Data->settings->platformSettings->Glissom->calendar.front().isMiniEvent =
        static_cast<int>(MiniEventType::Capture);
    Restart();
    EXPECT_EQ(garden.count("cleanup event"), 1);
    EXPECT_EQ(wisp.count("init new"), 1);
    EXPECT_EQ(manager->ActiveType(), MiniEventType::Capture);
}

TEST_F(MiniEventManagerTest, AnEventGoneFromTheCalendarEndsAtTheNextStart) {
    StartGardenEvent();
    settings.Data->settings->platformSettings->Glissom->calendar.clear();
    // The calendar still has an item, only not the saved one, so the event ends because it is
    // missing from a filled calendar. The other item starts in a day, so nothing replaces it.
    Item("other", T0 + DaySeconds, T0 + 2 * DaySeconds);
    Restart();
    EXPECT_FALSE(manager->AnyEventActive());
    EXPECT_EQ(garden.count("cleanup event"), 1);
}

// With 3600 s left the event is already in its last day when it starts. That the notice was shown
// is kept in the save, which is why two restarts do not open it again.
TEST_F(MiniEventManagerTest, TheLastDayNoticeShowsOnceAcrossRestarts) {
    Item("garden", T0 - 10, T0 + 3600);
    manager->ManualStart(false);
    EXPECT_EQ(dialogs.opened.size(), 1u);
    Restart();
    Restart();
    EXPECT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(manager->GetValueFromMiniEventDialogue(VerrinGamePlatform::Data::DialogueType::LASTDAY), 1);
}

// Only the Capture type depends on the tap tutorial. The Garden case leaves the tutorial undone
// and still expects its notice.
TEST_F(MiniEventManagerTest, AWispEventBeforeItsTapTutorialShowsNoStartNotice) {
    struct Case {
        MiniEventType type;
        bool tutorialDone;
        bool notice;
    };
    const Case cases[] = {{MiniEventType::Garden, false, true},
                          {MiniEventType::Capture, false, false},
                          {MiniEventType::Customer, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The checks search the whole log, so a notice from the case before would otherwise be
        // found again.
        eng::logger().clearEntries();
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        inventory->ResetActiveMiniEvent();
        save.tutorialBucket.completelist.clear();
        if (c.tutorialDone) save.tutorialBucket.completelist.push_back("WISP_TUT_TAP");
        Item("e" + std::to_string(static_cast<int>(c.type)), T0 - 10, T0 + 2 * DaySeconds, c.type);
        manager = Made();
        manager->ManualStart(false);
        Tick(1.0);
        EXPECT_FALSE(log.contains("Mini event notice")) << "not before the camera's sequence";
        // The notice comes between 1.0 and 1.3 s after the start, so the two ticks stand on either
        // side of it.
        Tick(0.3);
        EXPECT_EQ(log.contains("Mini event notice"), c.notice);
    }
}

// ---- Reward path ----

TEST_F(MiniEventManagerTest, ThresholdsRoundToFivesAndTheLastNodesPointsStartANewCycle) {
    // Thresholds go to the nearest multiple of five: 1233 goes up to 1235 and 1232 down to 1230.
    EXPECT_EQ(MiniEventManager::ScaledPoints(1233, 4, 0.0f, -1.0f), 1235);
    EXPECT_EQ(MiniEventManager::ScaledPoints(1232, 0, 0.0f, -1.0f), 1230);
    StartGardenEvent();
    ASSERT_EQ(manager->RewardNodeList().size(), 16u);
    // The sixteen nodes lie 10 points apart, so 160 is exactly the last one. Reaching it closes
    // the cycle: the points within the cycle are 0 and the next reward is the first node again.
    manager->GivePoints(160, 0);
    manager->GetMilestonesAchievedCount(true);
    EXPECT_EQ(manager->GetPrestigeCount(), 1);
    EXPECT_EQ(manager->GetPoints(true), 0);
    EXPECT_EQ(manager->GetNextRewardIndex(), 0);
    EXPECT_TRUE(manager->Prestiged());
}

TEST_F(MiniEventManagerTest, ANodeReachedTwiceAndClaimedOnceStaysClaimable) {
    StartGardenEvent();
    SaveOneSCGifts();
    auto& node = manager->RewardNodeList()[2];
    // Node 2 lies at 30 points, so this reaches it exactly.
    manager->GivePoints(30, 0);
    EXPECT_TRUE(node.Achieved());
    manager->ClaimReward(node, false);
    EXPECT_TRUE(node.Claimed());
    // A node not reached yet gives nothing when claimed.
    manager->ClaimReward(manager->RewardNodeList()[15], false);
    EXPECT_EQ(sc(), 1);
    // The total of 190 is one full cycle of 160 plus 30, which reaches node 2 a second time. With
    // two reaches against one claim, the node is open again.
    manager->GivePoints(160, 0);
    EXPECT_TRUE(node.Achieved());
    EXPECT_EQ(node.AchievedCount, 2);
    EXPECT_FALSE(node.Claimed());
    manager->ClaimReward(node, false);
    // The save counts claims per node and does not keep a plain claimed flag; that is how one node
    // can pay once per cycle.
    EXPECT_EQ(bucket().rewardData.rewardClaimCounts[2], 2);
    EXPECT_EQ(sc(), 2);
    // A claim of a claimed node gives nothing.
    manager->ClaimReward(node, false);
    EXPECT_EQ(sc(), 2);
}

// The reach count comes from a division: 160030 points are 1000 full cycles and 30 points, which
// reach node 2 once more, so 1001. The largest int gives over 13 million cycles, where a loop over
// the cycles would be slow and a sum could overflow.
TEST_F(MiniEventManagerTest, AThousandCyclesAreCountedWithoutWalkingThem) {
    StartGardenEvent();
    bucket().rewardData.playerPoints = 160 * 1000 + 30;
    auto& node = manager->RewardNodeList()[2];
    EXPECT_TRUE(node.Achieved());
    EXPECT_EQ(node.AchievedCount, 1001);
    EXPECT_EQ(manager->GetPoints(true), 30);
    bucket().rewardData.playerPoints = 2147483647;
    EXPECT_TRUE(manager->RewardNodeList()[0].Achieved());
    EXPECT_GT(manager->RewardNodeList()[0].AchievedCount, 13000000);
}

TEST_F(MiniEventManagerTest, TheMedalFollowsTheMilestonesAndTheCompletion) {
    StartGardenEvent();
    struct Case {
        int milestones;
        bool completed;
        MiniEventMedalType medal;
    };
    // Eight milestones are still bronze and nine are silver, so the border lies between them.
    // Completing the event gives gold, here even with a completed count of 2.
    const Case cases[] = {{0, false, MiniEventMedalType::None},
                          {8, false, MiniEventMedalType::Bronze},
                          {9, false, MiniEventMedalType::Silver},
                          {16, true, MiniEventMedalType::Gold}};
    for (const Case& c : cases) {
        MiniEventEndData data;
        data.AchievedMilestones = c.milestones;
        data.EventCompleted = c.completed;
        data.EventCompletedCount = c.completed ? 2 : 0;
        EXPECT_EQ(manager->AwardMedal(data), c.medal) << c.milestones;
    }
    // Each award is also added to the inventory. Only the second case earns bronze, so one is
    // expected.
    EXPECT_EQ(inventory->MiniEventGetMedalsCount(MiniEventMedalType::Bronze), 1);
    EXPECT_EQ(inventory->MiniEventGetMedalsCount(MiniEventMedalType::Platinum), 0);
}

// Sixteen rows with rising thresholds are needed. Fifteen rows are too few, and a step of 0 gives
// thresholds that do not rise. The event must run all the same.
TEST_F(MiniEventManagerTest, RowsThatMakeNoPathLeaveTheEventRunningWithoutOne) {
    struct Case {
        int rows;
        int step;
    };
    for (const Case c : {Case{15, 10}, Case{16, 0}}) {
        SCOPED_TRACE(c.rows);
        // The saved event is dropped, so the second case starts a new event with its own rows
        // instead of resuming the first.
        inventory->ResetActiveMiniEvent();
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        SetRows(c.rows, "Garden", 5, c.step);
        Item("garden", T0 - 10, T0 + 5 * DaySeconds);
        manager = Made();
        manager->ManualStart(false);
        EXPECT_TRUE(manager->AnyEventActive());
        EXPECT_FALSE(manager->HasRewardPath());
        EXPECT_TRUE(log.contains("make no path"));
        // Points are still collected without a path. There is no cycle to take off, so all 50
        // show, and -1 says that there is no next reward.
        manager->GivePoints(50, 0);
        EXPECT_EQ(manager->GetPoints(true), 50);
        EXPECT_EQ(manager->GetNextRewardIndex(), -1);
    }
}

// The nulls are read into the bucket before the event starts, so the start itself has to cope with
// them as well as the later reads.
TEST_F(MiniEventManagerTest, NullListsInTheSavedBucketReadAsNone) {
    const char* saved = R"({"rewardData":{"playerPoints":null,"rewardClaimCounts":null,"rewardContents":null},
                            "harvestData":{"harvestsByRarity":null}})";
    (void)eng::json::fromJsonOverwrite(saved, bucket());
    StartGardenEvent();
    EXPECT_EQ(manager->GetPoints(false), 0);
    EXPECT_EQ(manager->GetMilestonesClaimedCount(true), 0);
    EXPECT_EQ(manager->GetNextRewardIndex(), 0);
    // 25 points pass the nodes at 10 and 20, so two rewards wait, although the saved claim list
    // came in as null.
    manager->GivePoints(25, 0);
    EXPECT_EQ(manager->GetUnclaimedRewardCount(), 2);
    EXPECT_EQ(manager->CreateMiniEventEndData().CommonCount, 0);
}

// ---- End of an event ----

TEST_F(MiniEventManagerTest, TheEndOfferCostsTheMissingPointsInHardCurrency) {
    SetRows(16, "Garden", 5, 35);
    StartGardenEvent();
    auto gifts = std::vector<std::vector<std::string>>(16, {"SC_1"});
    // The offer is for the first node not reached, so its gift is given a name of its own that the
    // test can recognise.
    gifts[1] = {"044B"};
    bucket().rewardData.rewardContents = gifts;
    // The gifts were written to the save after the event had started, so the nodes have to be set
    // up again to take them.
    manager->InitRewards();
    manager->GivePoints(43, 0);  // node 0 at 35 reached, 8 towards node 1 at 70
    const MiniEventEndData data = manager->CreateMiniEventEndData();
    EXPECT_TRUE(data.OfferAvailable);
    EXPECT_EQ(data.OfferRewardID, "044B");
    EXPECT_EQ(data.PointsThisLevel, 8);
    EXPECT_EQ(data.PointsToLevelUp, 35);
    EXPECT_EQ(data.OfferCostHc, 5);  // 27 x 0.1826484 = 4.93, rounded up
}

// The bought offer also replaces the event's medal rather than adding a second one.
TEST_F(MiniEventManagerTest, AnEndOfferClaimedTwiceChargesOnce) {
    StartGardenEvent();
    auto gifts = std::vector<std::vector<std::string>>(16, {"SC_1"});
    gifts[8] = {"044B"};
    bucket().rewardData.rewardContents = gifts;
    manager->InitRewards();
    // Node 8 lies at 90 points, so 85 stops 5 short of it.
    manager->GivePoints(85, 0);  // 8 milestones: bronze, node 8 offered
    bucket().harvestData.dataMigratedDuringEvent = true;
    save.playerBucket.Inventory.fb = 100;
    time.SetEpoch(T0 + 6 * DaySeconds);
    // The clock alone does not end the event; the tick lets the runner's slow update see that it
    // is over.
    Tick(5.1);
    ASSERT_TRUE(manager->LastEndData().has_value());
    // A copy, so the same unchanged record can be handed in twice. The second claim must be
    // refused from the manager's own state, since the record still says that an offer is
    // available.
    const MiniEventEndData first = *manager->LastEndData();
    ASSERT_TRUE(first.OfferAvailable);
    EXPECT_EQ(first.MedalAchieved, MiniEventMedalType::Bronze);
    EXPECT_TRUE(first.DataMigratedDuringEvent);
    // Short of its price, the offer is refused and charges nothing.
    save.playerBucket.Inventory.fb = first.OfferCostHc - 1;
    EXPECT_FALSE(manager->ClaimEndOffer(first));
    EXPECT_EQ(hc(), first.OfferCostHc - 1);
    save.playerBucket.Inventory.fb = 100;
    EXPECT_TRUE(manager->ClaimEndOffer(first));
    EXPECT_FALSE(manager->ClaimEndOffer(first));
    EXPECT_EQ(hc(), 100 - first.OfferCostHc);
    const MiniEventEndData updated = manager->UpdateMiniEventEndData(first);
    // The bought node counts as the ninth milestone, which turns bronze into silver. The bronze is
    // taken back from the inventory, so the event leaves one medal.
    EXPECT_EQ(updated.MedalAchieved, MiniEventMedalType::Silver);
    EXPECT_EQ(inventory->MiniEventGetMedalsCount(MiniEventMedalType::Bronze), 0);
    EXPECT_EQ(inventory->MiniEventGetMedalsCount(MiniEventMedalType::Silver), 1);
    EXPECT_TRUE(updated.DataMigratedDuringEvent) << "taken from the first record, not the reset save";
    const auto& spent = ledgerCalls();
    int charges = 0;
    // Counts the spends in the ledger, so neither the claim refused for too little HC nor the
    // repeated one may appear there.
    for (const auto& call : spent) charges += call.kind == "spend" ? 1 : 0;
    EXPECT_EQ(charges, 1);
}

TEST_F(MiniEventManagerTest, AMigratedSaveOpensNoViewAwardsNoMedalAndSendsTheGoalMessages) {
    // Set up before the start, so that it hears any goal message sent from then on.
    test::BusRecorder<int> goals({MessageIDs::Goal_EventCompletion, MessageIDs::Goal_EventPerfect});
    Item("garden", T0 - 10, T0 + 20);
    // The argument marks the save as migrated. The end then leaves no end data and no medal, but
    // the goal messages are still sent.
    manager->ManualStart(true);
    SaveOneSCGifts();
    // 100 points reach ten nodes. Each holds one SC, which explains the 10 SC at the end.
    manager->GivePoints(100, 0);
    time.SetEpoch(T0 + 30);
    Tick(5.1);
    EXPECT_FALSE(manager->AnyEventActive());
    EXPECT_FALSE(manager->LastEndData().has_value());
    EXPECT_EQ(inventory->MiniEventGetMedalsCount(MiniEventMedalType::Bronze), 0);
    EXPECT_EQ(goals.messages.size(), 2u);
    // The reached nodes were still paid, silently.
    EXPECT_EQ(sc(), 10);
}

TEST_F(MiniEventManagerTest, AnEndCutShortByAKillPaysEachReachedNodeOnce) {
    Item("garden", T0 - 10, T0 + 20);
    manager->ManualStart(false);
    SaveOneSCGifts();
    manager->GivePoints(55, 0);  // five nodes reached
    // One node is claimed by hand, so the end has four left to pay: 1 + 4 = 5 SC.
    manager->ClaimReward(manager->RewardNodeList()[0], false);
    // Taken after the manual claim, so this save holds 1 SC and one claimed node. A restart from
    // it must pay the other four only.
    const std::string beforeEnd = save.ToJson();
    time.SetEpoch(T0 + 30);
    Tick(5.1);
    ASSERT_FALSE(manager->AnyEventActive());
    EXPECT_EQ(sc(), 5);
    const std::string afterEnd = save.ToJson();
    // Killed before the end's frame was saved, or after it: a restart from either save has paid each of
    // the five nodes once in all.
    for (const std::string* saved : {&beforeEnd, &afterEnd}) {
        save.FromJsonOverwrite(*saved);
        // The clock is already past the end, so the restart itself ends the event found in the
        // earlier save. The later save has no event left, and nothing more may be paid.
        Restart();
        EXPECT_FALSE(manager->AnyEventActive());
        EXPECT_EQ(sc(), 5) << (saved == &beforeEnd ? "from the save before the end"
                                                   : "from the save after it");
    }
}

// ---- Looks and lines ----

TEST_F(MiniEventManagerTest, TheLookStringsGiveTheirIndicesIdsAndPictures) {
    StartGardenEvent();
    auto& record = *bucket().activeMiniEvent;
    // One text carries both numbers: character 3 and narrative 2. While no character look is
    // saved, the character is taken from here.
    record.narrativeVariant = "miniEventCharacter3Narrative2";
    record.flowerVariant = "flowerVariant2";
    record.uiVariant = "uiVariant3";
    // The fallback "-" keeps a missing value apart from an empty one in these checks.
    EXPECT_EQ(manager->GetActiveCharacterVariantIndex().value_or("-"), "3");
    EXPECT_EQ(manager->GetActiveNarrativeVariantIndex().value_or("-"), "2");
    EXPECT_EQ(manager->GetActiveCharacterVariantID().value_or("-"), "miniEventCharacter3");
    EXPECT_EQ(manager->GetActiveNarrativeVariantID().value_or("-"), "miniEventCharacter3Narrative2");
    EXPECT_EQ(manager->GetActiveFlowerVariantIndex().value_or("-"), "2");
    EXPECT_EQ(manager->GetMenuUIVariant().value_or("-"), "miniEventUI3Menu");
    EXPECT_EQ(manager->GetMinieventRoomVariant().value_or("-"), "miniEventUI3Room");
    // The background stays with picture 1 here, while the menu and the room follow the saved look
    // 3.
    EXPECT_EQ(manager->GetMinieventBackgroundVariant().value_or("-"), "miniEventUI1Menu");
    EXPECT_EQ(manager->GetCharacterSkinID(), "MiniEventSkin3");
    // A character look or room saved on its own goes before the one derived from the narrative or
    // the menu look.
    record.characterVariant = "miniEventCharacter5";
    record.templeVariant = "templeRoom";
    EXPECT_EQ(manager->GetActiveCharacterVariantID().value_or("-"), "miniEventCharacter5");
    EXPECT_EQ(manager->GetMinieventRoomVariant().value_or("-"), "templeRoom");
    // A saved look that cannot be part of an address reads as empty.
    record.uiVariant = "ui/../3";
    EXPECT_FALSE(manager->GetMenuUIVariant().has_value());
}

TEST_F(MiniEventManagerTest, ThreeProgressLinesWithAnIntroAndALastDayMakeANineLinePool) {
    using Row = VerrinGamePlatform::Data::MiniEventCharacterNarrativeItem;
    const auto row = [](std::string id, std::string text) {
        auto r = std::make_shared<Row>();
        r->id = std::move(id);
        r->quipText = std::move(text);
        return r;
    };
    // With an hour left it is the event's last day, so the last-day line belongs in the pool.
    Item("garden", T0 - 10, T0 + 3600).narrativeVariant = "miniEventCharacter1Narrative1";
    manager->ManualStart(false);
    EXPECT_EQ(manager->GetCharacterDialogue(false, false), "") << "no rows: nothing to say";
    // The {0} in the intro and last-day rows is replaced by the saved narrative look, so one row
    // serves different characters.
    reference.MiniEventCharacterNarrativeData = {row("introQuip", "{0}_INTRO"),
                                                 row("lastDayQuip", "{0}_LAST"), row("progress1", "P1"),
                                                 row("progress2", "P2"), row("progress3", "P3")};
    // The rows were added after the start, so the pool has to be built again to contain them.
    manager->RefreshCharacterDialogue(false);
    const std::string intro = "miniEventCharacter1Narrative1_INTRO",
                      last = "miniEventCharacter1Narrative1_LAST";
    // The intro and the last-day line are repeated once per progress line. With three progress
    // lines, each of the three kinds fills a third of the nine places.
    EXPECT_EQ(manager->CharacterDialoguePool(),
              (std::vector<std::string>{intro, last, intro, last, intro, last, "P1", "P2", "P3"}));
    EXPECT_EQ(manager->GetCharacterDialogue(false, true), intro);
    // The first place of the last line is never drawn again.
    eng::Rng::shared().queueInt(0);
    EXPECT_NE(manager->GetCharacterDialogue(false, false), "");
}

}  // namespace
