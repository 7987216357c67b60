// The goals: tests counted from bus messages into the goal bucket (summed, set, matched), goals met at
// their targets, a claim paid once also across a restart, and the days played in a row.
#include "platform/Managers/GoalsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"
#include "platform/Data/GoalBucket.h"
#include "platform/Data/GoalItem.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Data::GoalItem;
using VerrinGamePlatform::Enumerations::GoalStatuses;
using VerrinGamePlatform::Managers::GoalsManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// 2023-12-09 00:00:00 UTC.
constexpr std::int64_t Midnight = 19700LL * 86400;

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

class GoalsManagerTest : public test::PlayerInventoryFixture {
protected:
    GoalsManagerTest() {
        eng::deviceClock().SetLocalZone(eng::TimeZone::Utc());
        time.SetEpoch(Midnight + 3600);
        table<GoalItem>().items = {Goal("feed10", "feedCat", "Times_Sum", "10"),
                                   Goal("feed50", "feedCat", "Times_Sum", "50"),
                                   Goal("small30", "numSmall", "IntValue", "30"),
                                   Goal("setS001", "perfectSet", "StringValue", "S001")};
        reference.ManualStart();
    }

    std::unique_ptr<GoalsManager> Started() {
        auto goals = std::make_unique<GoalsManager>();
        goals->Init(reference, *inventory, time, nullptr, nullptr);
        goals->msgIDTestIDReflects = {{MessageIDs::Goal_FeedCaterpillar, "feedCat"},
                                      {MessageIDs::Goal_NumSmallButterfly, "numSmall"},
                                      {MessageIDs::Goal_PerfectSetID, "perfectSet"}};
        // The game's start-up keeps today's stamp in the save before the goals start.
        inventory->RefreshCurrentDay();
        goals->ManualStart(true);
        return goals;
    }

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
    EXPECT_EQ(Counter("feedCat"), 10);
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
    ints.Broadcast(MessageIDs::Goal_NumSmallButterfly, 12);
    EXPECT_EQ(Counter("numSmall"), 12);
    EXPECT_EQ(Status("small30"), GoalStatuses::Processing);
    ints.Broadcast(MessageIDs::Goal_NumSmallButterfly, 30);
    EXPECT_EQ(Status("small30"), GoalStatuses::CompletedUnannounced);

    auto& texts = MessagePost<std::string>::Instance();
    texts.Broadcast(MessageIDs::Goal_PerfectSetID, std::string("s001"));
    EXPECT_EQ(Status("setS001"), GoalStatuses::Processing);
    texts.Broadcast(MessageIDs::Goal_PerfectSetID, std::string("S001"));
    EXPECT_EQ(Status("setS001"), GoalStatuses::CompletedUnannounced);
}

TEST_F(GoalsManagerTest, AGoalsRewardIsPaidOnceAlsoWhenClaimedAgainAfterARestart) {
    auto goals = Started();
    MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_NumSmallButterfly, 30);
    const std::int64_t before = sc();
    EXPECT_TRUE(goals->ClaimReward("small30"));
    EXPECT_EQ(sc(), before + 50);
    EXPECT_EQ(Status("small30"), GoalStatuses::Claimed);
    EXPECT_FALSE(goals->ClaimReward("small30"));

    // The next game scene's manager reads the same save.
    goals->CleanupManager();
    goals.reset();
    auto next = Started();
    EXPECT_FALSE(next->ClaimReward("small30"));
    EXPECT_FALSE(next->ClaimReward("noSuchGoal"));
    EXPECT_EQ(sc(), before + 50);
}

TEST_F(GoalsManagerTest, DaysInARowCountOnTheNextLocalDayAndStartAgainAfterAGap) {
    test::BusRecorder<int> days({MessageIDs::Goal_DaysInRow});
    auto goals = Started();
    // The first start only opens the window: tomorrow.
    EXPECT_TRUE(days.messages.empty());
    EXPECT_EQ(inventory->GetConDayStart(), Midnight + 86400);

    struct Case {
        std::int64_t at;
        int count;  // 0: nothing broadcast
    };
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
        ASSERT_EQ(static_cast<int>(days.messages.size()), ++expectedMessages);
        EXPECT_EQ(std::get<0>(days.messages.back().second), c.count);
    }
}

TEST_F(GoalsManagerTest, NoHandlerListensAfterTheCleanUp) {
    auto goals = Started();
    goals->CleanupManager();
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FeedCaterpillar);
    EXPECT_EQ(Counter("feedCat"), 0);
}

}  // namespace
