// The goals: tests counted from bus messages into the goal bucket (summed, set, matched), goals met at
// their targets, announced by the interface root and then claimable, a claim paid once also across a
// restart, bad goal records left out, the figures shown, the achievements mirrored to the games service,
// and the days played in a row.
#include "platform/Managers/GoalsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GamesService/FakeGamesService.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"
#include "platform/Data/GoalBucket.h"
#include "platform/Data/GoalItem.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Managers/MessagePost.h"
#include "services/Achievements/PlatformAchievementManager.h"
#include "services/Achievements/PlatformSocialInitializer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using VerrinGamePlatform::Data::GoalItem;
using VerrinGamePlatform::Enumerations::GoalStatuses;
using VerrinGamePlatform::Managers::GoalsManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// 2023-12-09 00:00:00 UTC.
constexpr std::int64_t Midnight = 19700LL * 86400;

// The claim tests rely on the default reward: a paid SC_50 raises sc() by 50. The target is text
// for each type, since it may be a number or a string to match.
std::shared_ptr<GoalItem> Goal(std::string id, std::string testID, std::string type, std::string value,
                               std::string reward = "SC_50") {
    auto goal = std::make_shared<GoalItem>();
    goal->id = std::move(id);
    goal->testID = std::move(testID);
    goal->testType = std::move(type);
    goal->testValue = std::move(value);
    goal->reward = std::move(reward);
    return goal;
}

// Four goals over three tests: feed10 and feed50 share the counter feedCat, while small30 and
// setS001 have a test of their own. The tables, the inventory and the clock outlive the managers a
// test creates, which lets it start a second manager on the same save.
class GoalsManagerTest : public test::PlayerInventoryFixture {
protected:
    GoalsManagerTest() {
        // With UTC as the local zone, local days begin at Midnight plus multiples of 86400, so the
        // expected day stamps can be written out.
        eng::deviceClock().SetLocalZone(eng::TimeZone::Utc());
        time.SetEpoch(Midnight + 3600);
        table<GoalItem>().items = {Goal("feed10", "feedCat", "Times_Sum", "10"),
                                   Goal("feed50", "feedCat", "Times_Sum", "50"),
                                   Goal("small30", "numSmall", "IntValue", "30"),
                                   Goal("setS001", "perfectSet", "StringValue", "S001")};
        // Has to follow the filling of the table; tests that add or change goals call it again
        // before they start a manager.
        reference.ManualStart();
    }

    std::unique_ptr<GoalsManager> Started() {
        auto goals = std::make_unique<GoalsManager>();
        // The last argument is the interface root. Without one no notice is shown, so a met goal
        // stays at CompletedUnannounced until a test moves it on by hand.
        goals->Init(reference, *inventory, time, nullptr, nullptr);
        // Ties a bus message to a test ID, and through it to the goals with that testID: one
        // Goal_FeedCaterpillar counts for both feed10 and feed50.
        goals->msgIDTestIDReflects = {{MessageIDs::Goal_FeedCaterpillar, "feedCat"},
                                      {MessageIDs::Goal_NumSmallButterfly, "numSmall"},
                                      {MessageIDs::Goal_PerfectSetID, "perfectSet"}};
        // The game's start-up keeps today's stamp in the save before the goals start.
        inventory->RefreshCurrentDay();
        goals->ManualStart(true);
        return goals;
    }

    // Asks the inventory and not a manager, so it still answers after a manager was cleaned up or
    // destroyed.
    GoalStatuses Status(const std::string& id) { return inventory->GetGoalStatus(id); }
    int Counter(const std::string& test) { return inventory->GetCounterOfTestID(test); }
};

TEST_F(GoalsManagerTest, CountedMessagesMeetEachGoalAtItsTargetAndStopCountingOnceAllAreMet) {
    auto goals = Started();
    auto feed = [](int times) {
        for (int i = 0; i < times; ++i) MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
    };
    feed(9);
    EXPECT_EQ(Status("feed10"), GoalStatuses::Processing);
    feed(1);
    EXPECT_EQ(Status("feed10"), GoalStatuses::CompletedUnannounced);
    // feed10 is met here, but feed50 still needs the counter, so the tenth count is written.
    EXPECT_EQ(Counter("feedCat"), 10);
    // The first 39 bring the counter to 49; the fortieth would make 50 and meets feed50, the last
    // open goal on feedCat.
    feed(40);
    EXPECT_EQ(Status("feed50"), GoalStatuses::CompletedUnannounced);
    // The message that meets the last goal leaves the counter where it was.
    EXPECT_EQ(Counter("feedCat"), 49);
    feed(5);
    EXPECT_EQ(Counter("feedCat"), 49);
}

TEST_F(GoalsManagerTest, AValueTestKeepsTheLastValueAndATextTestMatchesItsTargetExactly) {
    auto goals = Started();
    auto& ints = MessagePost<int>::Instance();
    ints.Broadcast(MessageIDs::Goal_NumSmallButterfly, 20);
    EXPECT_EQ(Counter("numSmall"), 20);
    // A lower value replaces a higher one. A sum would give 32 here and wrongly meet the target of
    // 30; a maximum would keep 20.
    ints.Broadcast(MessageIDs::Goal_NumSmallButterfly, 12);
    EXPECT_EQ(Counter("numSmall"), 12);
    EXPECT_EQ(Status("small30"), GoalStatuses::Processing);
    ints.Broadcast(MessageIDs::Goal_NumSmallButterfly, 30);
    EXPECT_EQ(Status("small30"), GoalStatuses::CompletedUnannounced);

    auto& texts = MessagePost<std::string>::Instance();
    // Differs from the target S001 in case alone, so the goal has to stay open.
    texts.Broadcast(MessageIDs::Goal_PerfectSetID, std::string("s001"));
    EXPECT_EQ(Status("setS001"), GoalStatuses::Processing);
    texts.Broadcast(MessageIDs::Goal_PerfectSetID, std::string("S001"));
    EXPECT_EQ(Status("setS001"), GoalStatuses::CompletedUnannounced);
}

TEST_F(GoalsManagerTest, AGoalsRewardIsPaidOnceAlsoWhenClaimedAgainAfterARestart) {
    auto goals = Started();
    MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_NumSmallButterfly, 30);
    const std::int64_t before = sc();
    // Met but not announced (no interface root here): not claimable yet.
    EXPECT_FALSE(goals->ClaimReward("small30"));
    EXPECT_EQ(sc(), before);
    // Its notice slid in.
    inventory->ModifyGoalStatus("small30", GoalStatuses::CompletedUnclaimed);
    EXPECT_TRUE(goals->ClaimReward("small30"));
    EXPECT_EQ(sc(), before + 50);
    EXPECT_EQ(Status("small30"), GoalStatuses::Claimed);
    EXPECT_FALSE(goals->ClaimReward("small30"));

    // The next game scene's manager reads the same save.
    goals->CleanupManager();
    goals.reset();
    // The first manager is gone, so the refusal below rests on the Claimed status kept in the
    // inventory.
    auto next = Started();
    EXPECT_FALSE(next->ClaimReward("small30"));
    EXPECT_FALSE(next->ClaimReward("noSuchGoal"));
    EXPECT_EQ(sc(), before + 50);
}

TEST_F(GoalsManagerTest, DaysInARowCountOnTheNextLocalDayAndStartAgainAfterAGap) {
    // Created before the manager, so a broadcast made during its start would be recorded too.
    test::BusRecorder<int> days({MessageIDs::Goal_DaysInRow});
    auto goals = Started();
    // The first start only opens the window: tomorrow.
    EXPECT_TRUE(days.messages.empty());
    EXPECT_EQ(inventory->GetConDayStart(), Midnight + 86400);

    struct Case {
        std::int64_t at;
        int count;  // 0: nothing broadcast
    };
    // The cases run in order on one manager, each from the window the one before it left. The
    // first comes before the window opens, so it sends nothing and does not break the row. After
    // the count of 3, a visit on the following day would carry on; the last case comes later than
    // that and starts again at 1.
    const Case cases[] = {{Midnight + 7200, 0},             // the same day again
                          {Midnight + 86400 + 600, 2},      // the next day
                          {Midnight + 2 * 86400 + 60, 3},   // the day after
                          {Midnight + 5 * 86400, 1}};       // after a gap
    int expectedMessages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        time.SetEpoch(c.at);
        goals->RefreshDays(c.at);
        if (c.count == 0) {
            EXPECT_EQ(static_cast<int>(days.messages.size()), expectedMessages);
            continue;
        }
        // The expected total grows only in cases that want a message, so both a missing and a
        // doubled broadcast fail. ASSERT ends the test before back() could be called on an empty
        // list.
        ASSERT_EQ(static_cast<int>(days.messages.size()), ++expectedMessages);
        EXPECT_EQ(std::get<0>(days.messages.back().second), c.count);
    }
}

TEST_F(GoalsManagerTest, NoHandlerListensAfterTheCleanUp) {
    auto goals = Started();
    goals->CleanupManager();
    // The bus is reached through Instance() and does not go away with a manager, so a handler left
    // on it would still count this message.
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
    EXPECT_EQ(Counter("feedCat"), 0);
}

}  // namespace

namespace {

TEST_F(GoalsManagerTest, OnlyAGoalCompleteAndAnnouncedPaysAndOnlyOnce) {
    auto goals = Started();
    struct Case {
        const char* goal;
        GoalStatuses status;  // set before the claim; Processing leaves the goal without an entry
        bool pays;
    };
    // Each case has a goal of its own, so a status set for one cannot affect the next.
    const Case cases[] = {{"feed10", GoalStatuses::Processing, false},
                          {"feed50", GoalStatuses::CompletedUnannounced, false},
                          {"setS001", GoalStatuses::Claimed, false},
                          {"small30", GoalStatuses::CompletedUnclaimed, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // For Processing nothing is written: a goal without an entry must itself read as
        // Processing, which the last check of the loop confirms for feed10.
        if (c.status != GoalStatuses::Processing) inventory->ModifyGoalStatus(c.goal, c.status);
        const std::int64_t before = sc();
        EXPECT_EQ(goals->ClaimReward(c.goal), c.pays);
        EXPECT_EQ(sc(), before + (c.pays ? 50 : 0));
        // A second press pays nothing.
        EXPECT_FALSE(goals->ClaimReward(c.goal));
        EXPECT_EQ(sc(), before + (c.pays ? 50 : 0));
        EXPECT_EQ(Status(c.goal), c.pays ? GoalStatuses::Claimed : c.status);
    }
}

TEST_F(GoalsManagerTest, AGoalOfAnUnknownTypeOrWithATargetNotWholeIsLeftOutLogged) {
    table<GoalItem>().items.push_back(Goal("odd", "feedCat", "Times_Product", "5"));
    table<GoalItem>().items.push_back(Goal("half", "feedCat", "Times_Sum", "2.5"));
    table<GoalItem>().items.push_back(Goal("blank", "numSmall", "IntValue", ""));
    reference.ManualStart();
    // Set up after the tables are read and before the manager starts, so the lines checked below
    // come from the manager's start.
    test::LogCapture log;
    auto goals = Started();
    std::vector<std::string> ids;
    for (const GoalItem& goal : goals->GoalsDetails()) ids.push_back(goal.id);
    // A bad record costs only itself: the four good goals stay, in table order. An empty target is
    // refused too, not read as 0.
    EXPECT_EQ(ids, (std::vector<std::string>{"feed10", "feed50", "small30", "setS001"}));
    EXPECT_TRUE(log.contains("Goal odd has the unknown test type \"Times_Product\"; it is left out"));
    EXPECT_TRUE(log.contains("Goal half's target \"2.5\" is not a whole number; it is left out"));
    EXPECT_TRUE(log.contains("Goal blank's target \"\" is not a whole number"));
    // The goals left in still count.
    for (int i = 0; i < 10; ++i) MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
    EXPECT_EQ(Status("feed10"), GoalStatuses::CompletedUnannounced);
}

TEST_F(GoalsManagerTest, AGoalsFiguresAndTextsReadFromItsCounterAndTarget) {
    // No message is tied to clctPlln, so its counter moves only when the test writes it.
    table<GoalItem>().items.push_back(Goal("big", "clctPlln", "IntValue_Sum", "20000"));
    reference.ManualStart();
    auto goals = Started();
    inventory->ModifyGoalCounter("clctPlln", 12345);
    EXPECT_EQ(goals->GetProcessString("big"), "12,345 / 20,000");
    EXPECT_FLOAT_EQ(goals->GetProcessPercent("big"), 12345.0f / 20000.0f);
    inventory->ModifyGoalCounter("clctPlln", 25000);
    // The counter stands at 25000, past the target, and the figure shown is held at 20000.
    EXPECT_EQ(goals->GetProcessNum("big"), 20000);
    // A text target has no amount to show, so its maximum is 1.
    EXPECT_EQ(goals->GetProcessMax("setS001"), 1);
    EXPECT_EQ(goals->GetProcessMax("noSuchGoal"), 0);
    // With a maximum of 0 a plain division would be 0 / 0, which is not a number; the answer has
    // to be 0.
    EXPECT_FLOAT_EQ(goals->GetProcessPercent("noSuchGoal"), 0.0f);
    EXPECT_EQ(goals->GetGoalName("big"), "big");
    EXPECT_EQ(goals->GetGoalDesc("big"), "big_DESC");
}

TEST_F(GoalsManagerTest, DaysInARowHoldPast2038) {
    // 2040-01-02 00:00 UTC: past the last second a 32-bit stamp holds.
    constexpr std::int64_t Late = 25569LL * 86400;
    // 25569 * 86400 is 2209161600, above the 32-bit limit of 2147483647. The test would prove
    // nothing with a smaller stamp, so that does not compile.
    static_assert(Late > INT32_MAX);
    time.SetEpoch(Late + 3600);
    test::BusRecorder<int> days({MessageIDs::Goal_DaysInRow});
    auto goals = Started();
    // The first start sets a window that begins at the next midnight and whose last stamp is one
    // day later. A refresh one minute into it counts 2 and moves the start on by a day.
    EXPECT_EQ(inventory->GetConDayStart(), Late + 86400);
    EXPECT_EQ(inventory->GetConDayLast(), Late + 2 * 86400);
    time.SetEpoch(Late + 86400 + 60);
    goals->RefreshDays(Late + 86400 + 60);
    ASSERT_EQ(days.messages.size(), 1u);
    EXPECT_EQ(std::get<0>(days.messages.back().second), 2);
    EXPECT_EQ(inventory->GetConDayStart(), Late + 2 * 86400);
}

// The goals over a games service the test signs in or out.
class GoalsAchievementsTest : public GoalsManagerTest {
protected:
    // Works like Started, with the achievement manager, initialised first, as the last Init
    // argument. manualAuth goes through to ManualStart, where it decides whether a failed silent
    // sign-in is followed by asking the player.
    std::unique_ptr<GoalsManager> StartedWithService(bool manualAuth) {
        auto goals = std::make_unique<GoalsManager>();
        achievements.Init(initializer);
        goals->Init(reference, *inventory, time, nullptr, nullptr, nullptr, &achievements);
        goals->msgIDTestIDReflects = {{MessageIDs::Goal_FeedCaterpillar, "feedCat"},
                                      {MessageIDs::Goal_NumSmallButterfly, "numSmall"}};
        inventory->RefreshCurrentDay();
        goals->ManualStart(manualAuth);
        return goals;
    }
    // Looked up at each call and not kept, because a test replaces the service between its cases.
    eng::FakeGamesService& service() { return eng::FakeGamesService::current(); }

    // Declared before achievements, which is given it in Init, so it is destroyed after it.
    Quorrel::Achievements::PlatformSocialInitializer initializer;
    Quorrel::Achievements::PlatformAchievementManager achievements;
};

TEST_F(GoalsAchievementsTest, ASignedInStartLoadsTheListAndOnlyAMetGoalUnlocksItsAchievement) {
    // The table holds shared pointers, so this changes the goals themselves. Each ID is also
    // listed by the service, not yet unlocked, before the manager starts.
    for (auto& goal : table<GoalItem>().items) {
        goal->googlePlayID = "gp_" + goal->id;
        service().listed.push_back({goal->googlePlayID, 0.0, false});
    }
    reference.ManualStart();
    service().setSignedIn(true);
    auto goals = StartedWithService(true);
    engine.tickFrames(2, 1.0 / 60.0);
    // The load comes first in the call list: a player already signed in is not put through any
    // sign-in.
    EXPECT_EQ(service().calls().front(), "loadAchievements");
    EXPECT_TRUE(achievements.IsAchievementListLoaded());

    // This game's goals are not counted in steps: nothing is sent before the target.
    for (int i = 0; i < 9; ++i) MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
    EXPECT_TRUE(service().progress().empty());
    EXPECT_TRUE(service().unlocked().empty());
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
    // The tenth message meets feed10. feed50 shares the counter but stands at 10 of 50, so
    // gp_feed50 must not be in the set.
    EXPECT_EQ(service().unlocked(), (std::set<std::string>{"gp_feed10"}));
    goals->ShowAchievementsUI();
    EXPECT_EQ(service().achievementScreens(), 1);
}

TEST_F(GoalsAchievementsTest, SignedOutTheGoalsStillCountAndOnlyAManualStartAsksThePlayer) {
    struct Case {
        bool manualAuth;
        bool interactiveSucceeds;
        std::vector<std::string> calls;
    };
    // Silent sign-in fails in all three. The automatic start stops there, even though an
    // interactive one would succeed; the manual start goes on to ask, and the list is loaded only
    // if that succeeds.
    const Case cases[] = {{false, true, {"signIn silent"}},
                          {true, false, {"signIn silent", "signIn interactive"}},
                          {true, true, {"signIn silent", "signIn interactive", "loadAchievements"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manualAuth);
        // A new service gives each case an empty call list, and has to be in place before the
        // manager starts. The inventory is kept, so feedCat adds up over the cases.
        eng::setGamesService(std::make_unique<eng::FakeGamesService>());
        service().silentSignInSucceeds = false;
        service().interactiveSignInSucceeds = c.interactiveSucceeds;
        auto goals = StartedWithService(c.manualAuth);
        MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
        // Takes the leading calls, at most as many as the case lists; min keeps the end iterator
        // inside a shorter list.
        std::vector<std::string> calls(
            service().calls().begin(),
            service().calls().begin() + std::min<std::ptrdiff_t>(service().calls().size(), c.calls.size()));
        EXPECT_EQ(calls, c.calls);
        if (!c.interactiveSucceeds || !c.manualAuth) {
            EXPECT_TRUE(service().progress().empty());
        }
        // Takes the handlers off before the next case's manager adds its own. One message per
        // case, each counted once, gives the 3 checked below, whether signed in or not.
        goals->CleanupManager();
    }
    EXPECT_EQ(Counter("feedCat"), 3);
}

// The goals over an interface root, whose goal notice slides in as frames pass.
class GoalsNoticeTest : public test::StaticInterfaceLayerFixtureOn<test::PlayerInventoryFixture> {
protected:
    GoalsNoticeTest() {
        eng::deviceClock().SetLocalZone(eng::TimeZone::Utc());
        time.SetEpoch(Midnight + 3600);
        // Both goals share feedCat, so when two messages have met feed2, feed3 is still open and
        // needs just one more.
        table<GoalItem>().items = {Goal("feed2", "feedCat", "Times_Sum", "2"),
                                   Goal("feed3", "feedCat", "Times_Sum", "3")};
        reference.ManualStart();
    }
    std::unique_ptr<GoalsManager> Started() {
        auto goals = std::make_unique<GoalsManager>();
        // Unlike the other fixtures, this one passes an interface root, so a met goal gets its
        // notice and becomes claimable without the test's help.
        goals->Init(reference, *inventory, time, nullptr, root);
        goals->msgIDTestIDReflects = {{MessageIDs::Goal_FeedCaterpillar, "feedCat"}};
        inventory->RefreshCurrentDay();
        goals->ManualStart(true);
        return goals;
    }
};

TEST_F(GoalsNoticeTest, AGoalIsClaimableOnceItsNoticeSlidInAndAnUnannouncedOneIsAnnouncedAtTheNextStart) {
    auto goals = Started();
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
    // No frame has passed since the goal was met, so its notice cannot have slid in yet.
    EXPECT_EQ(inventory->GetGoalStatus("feed2"), GoalStatuses::CompletedUnannounced);
    ASSERT_TRUE(
        FramesUntil([&] { return inventory->GetGoalStatus("feed2") == GoalStatuses::CompletedUnclaimed; }));
    const std::int64_t before = sc();
    EXPECT_TRUE(goals->ClaimReward("feed2"));
    EXPECT_FALSE(goals->ClaimReward("feed2"));
    EXPECT_EQ(sc(), before + 50);

    // The next goal is met, and the game scene ends before its notice slides in.
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
    EXPECT_EQ(inventory->GetGoalStatus("feed3"), GoalStatuses::CompletedUnannounced);
    goals->CleanupManager();
    goals.reset();
    // The status must not move however many frames pass once the manager is gone; otherwise the
    // goal would count as announced without its notice having been shown.
    Frame(600);
    EXPECT_EQ(inventory->GetGoalStatus("feed3"), GoalStatuses::CompletedUnannounced);
    // No message is sent after this start: the unannounced status kept in the inventory is enough
    // to bring up the notice for feed3.
    auto next = Started();
    ASSERT_TRUE(
        FramesUntil([&] { return inventory->GetGoalStatus("feed3") == GoalStatuses::CompletedUnclaimed; }));
    // A claimed goal is not announced again.
    EXPECT_EQ(inventory->GetGoalStatus("feed2"), GoalStatuses::Claimed);
}

}  // namespace
