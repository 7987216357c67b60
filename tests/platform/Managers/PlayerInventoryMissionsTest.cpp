/*
 * Checks the mission, goal, login and tutorial records of the player inventory. The tests write
 * through `inventory` and then look at its getters, at the buckets of `save`, or at both, relying
 * on the fixture to join the two. Within a test the steps build on one another, so moving or
 * dropping a call changes the numbers expected further down.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/Enumerations/GoalStatuses.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::GoalStatuses;

class PlayerInventoryMissionsTest : public test::PlayerInventoryRecordsFixture {};

TEST_F(PlayerInventoryMissionsTest, EachCompletionCountsForTheMissionAndTheTotal) {
    auto& attributes = save.missionBucket.attributes;
    EXPECT_EQ(inventory.GetMissionCompletedTimes("m1"), 0);
    // The read above must leave the total unset, or the next step would no longer cover a first
    // completion.
    ASSERT_FALSE(attributes.ttlMssCmpt.has_value());

    // An unset total counts from 0; leaving it unset would lose the completion.
    inventory.IncreaseMissionSuccessTimes("m1");
    EXPECT_EQ(inventory.GetMissionCompletedTimes("m1"), 1);
    EXPECT_EQ(attributes.ttlMssCmpt, 1);
    // The 3 completions of a mission that had none are added to the total, which goes from 1 to 4;
    // they do not replace it.
    inventory.SetMissionCompleteTimes(3, "m2");
    EXPECT_EQ(inventory.GetMissionCompletedTimes("m2"), 3);
    EXPECT_EQ(attributes.ttlMssCmpt, 4);

    inventory.ModifyCurrentActiveMission(std::string("m2"));
    inventory.ModifyMissionStartTime(1700000000);
    inventory.ModifyMissionStatus(2);
    inventory.ModifyMissionWinFlag(false);
    EXPECT_EQ(attributes.currCycMission, "m2");
    EXPECT_EQ(attributes.cycMssnStrtTm, 1700000000);
    EXPECT_EQ(attributes.cycMssnWin, false);
}

TEST_F(PlayerInventoryMissionsTest, GroupClaimsAreKeptUnderTheGroupNumberAsText) {
    EXPECT_FALSE(inventory.IsMissionGroupCompleteRewardClaimed(7));
    inventory.ModifyMissionGroupCompleteRewardClaimData(7, true);
    const auto& levels = save.collectionBucket.attributes.missionIsClaimedLevels;
    ASSERT_EQ(levels.count("7"), 1u);
    EXPECT_TRUE(inventory.IsMissionGroupCompleteRewardClaimed(7));
    // The two claims of a group are independent: claiming the complete reward leaves the perfect
    // one open, although the group now has its entry.
    EXPECT_FALSE(inventory.IsMissionGroupPerfectRewardClaimed(7));  // t2 unset
    inventory.ModifyMissionGroupPerfectRewardClaimData(7, true);
    EXPECT_TRUE(inventory.IsMissionGroupPerfectRewardClaimed(7));
    // 70 begins with the same digit as 7, so a match on part of the key would show up here.
    EXPECT_FALSE(inventory.IsMissionGroupCompleteRewardClaimed(70));
}

TEST_F(PlayerInventoryMissionsTest, GoalCountersTruncateTowardZeroAndADamagedOneReadsZero) {
    struct Case {
        float stored;
        std::int32_t read;
    };
    // No count goes below 0 or past every number: such a counter comes from a damaged save.
    const Case cases[] = {{2.9f, 2},
                          {-2.9f, 0},
                          {0.0f, 0},
                          {1e10f, std::numeric_limits<std::int32_t>::max()},
                          {-1e10f, 0},
                          {std::numeric_limits<float>::infinity(), 0},
                          {-std::numeric_limits<float>::infinity(), 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    // Every row overwrites the same counter, so no row depends on the one before. 1e10 lies above
    // the largest 32-bit number and stops there, while positive infinity reads 0.
    for (const auto& c : cases) {
        save.goalBucket.attributes.counters["t"] = c.stored;
        EXPECT_EQ(inventory.GetCounterOfTestID("t"), c.read) << c.stored;
    }
    EXPECT_EQ(inventory.GetCounterOfTestID("absent"), 0);
    inventory.ModifyGoalCounter("t", 12);
    EXPECT_EQ(save.goalBucket.attributes.counters["t"], 12.0f);

    // No status was stored for this goal, and that reads as Processing.
    EXPECT_EQ(inventory.GetGoalStatus("g"), GoalStatuses::Processing);
    inventory.ModifyGoalStatus("g", GoalStatuses::CompletedUnclaimed);
    // The save holds the status as a plain number, so renumbering the enumeration would change
    // what stored goals mean.
    EXPECT_EQ(save.goalBucket.attributes.completed["g"], 2);
}

TEST_F(PlayerInventoryMissionsTest, LoginRunDaysKeepAllSixtyFourBits) {
    EXPECT_EQ(inventory.GetConDayStart(), 0);
    const std::int64_t far = (std::int64_t{1} << 40) + 5;  // its low 32 bits alone read 5
    inventory.ModifyConDayStart(far);
    inventory.ModifyConDayLast(far + 86400);
    EXPECT_EQ(inventory.GetConDayStart(), far);
    EXPECT_EQ(inventory.GetConDayLast(), far + 86400);

    // Two increments come first, so that the 1 below shows the reset at work and not a count that
    // merely stood at 1.
    inventory.IncrementDaysLoggedConsecutively();
    inventory.IncrementDaysLoggedConsecutively();
    inventory.ResetDaysLoggedConsecutively();
    EXPECT_EQ(inventory.GetDaysLoggedConsecutively(), 1);  // today starts a new run
}

TEST_F(PlayerInventoryMissionsTest, TutorialsAreRecordedOnceWhileSkinsRepeat) {
    inventory.CompleteTutorial("intro");
    inventory.CompleteTutorial("intro");
    EXPECT_EQ(save.tutorialBucket.completelist, (std::vector<std::string>{"intro"}));
    EXPECT_TRUE(inventory.IsTutorialStepComplete("intro"));
    EXPECT_FALSE(inventory.IsTutorialStepComplete("other"));

    inventory.AddNewOwnedMissionBirdSkin("blue");
    inventory.AddNewOwnedMissionBirdSkin("blue");
    // Adding a skin makes no check for one already owned, so code that counts this list has to
    // expect repeats.
    EXPECT_EQ(inventory.GetAllMissionBirdSkins(), (std::vector<std::string>{"blue", "blue"}));
    EXPECT_TRUE(inventory.IsMissionBirdSkinOwned("blue"));
    EXPECT_FALSE(inventory.IsMissionBirdSkinOwned("red"));
}

}  // namespace
