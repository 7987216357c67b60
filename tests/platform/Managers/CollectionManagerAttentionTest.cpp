// The book's attention counts: per set, species and goal, the section caches filled by the first full
// count and kept by differences after it, and the switches of the decoration and mission sections.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Configuration/PediaSettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/GoalItem.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Enumerations/GoalStatuses.h"
#include "platform/Enumerations/PediaBookSection.h"
#include "tests/support/RulesFixture.h"

namespace {
namespace attention_test {

using VerrinGamePlatform::Enumerations::GoalStatuses;
using VerrinGamePlatform::Enumerations::PediaBookSection;

// Fills a small book of two sets, three species, two goals and two mission groups, then checks
// what the rules count as waiting for the player's attention. Each test changes species counters,
// goal statuses or the fake book and mission sources, asks the rules for a count, and compares it
// with the section cache kept behind it. The sources are shared by address, so a number changed in
// a test reaches the next count that still reads them. A single entry can be refreshed on its own,
// while the full count over the sections has to run before the sections answer from their caches.
class CollectionManagerAttentionTest : public test::RulesFixture {
protected:
    CollectionManagerAttentionTest() {
        // S001: a normal set of two species with both rewards; S009: a mini-event reward set of one.
        table<SetDetailsItem>().items = {MakeSet("S001", 1, 1), MakeSet("S009", 9, 9)};
        // S001 carries two rewards, so it can count 0, 1 or 2, while S009 is given its complete
        // reward alone here.
        table<SetDetailsItem>().items[0]->completeReward = "SC_100";
        table<SetDetailsItem>().items[0]->maxReward = "HC_5";
        table<SetDetailsItem>().items[1]->completeReward = "SC_50";
        table<SpeciesItem>().items = {Species("001", "S001"), Species("002", "S001"), Species("009", "S009")};
        // Two goals let one be counted and claimed while the other stays uncounted, which the goal
        // test needs for its last decrement.
        for (const char* id : {"g1", "g2"}) {
            auto goal = std::make_shared<VerrinGamePlatform::Data::GoalItem>();
            goal->id = id;
            table<VerrinGamePlatform::Data::GoalItem>().items.push_back(goal);
        }
        // Both mission groups sit in one MissionExtraData row, so the table gets a single item
        // with two rewards.
        auto missions = std::make_shared<VerrinGamePlatform::Data::MissionExtraData>();
        for (int id : {1, 2}) {
            VerrinGamePlatform::Data::MissionGroupRewardItem group;
            group.id = id;
            missions->MissionGroupRewards.push_back(group);
        }
        table<VerrinGamePlatform::Data::MissionExtraData>().items.push_back(missions);
        // The tables are filled before this start, and the rules get their attention sources after
        // it.
        reference.ManualStart();
        // Both switches are set on here so that the section tests count decorations and missions;
        // the switched-off test turns them back off itself.
        configuration.Pedia()->SetCountDecorationsTabAttention(true);
        configuration.Pedia()->SetCountMissionsTabAttention(true);
        rules.SetAttentionSources(&bookCreatures, &bookDecorations, &configuration);
    }

    // Every species of S001 emerged, at the given highest level, with no book stage claimed.
    void Complete(int level) {
        for (const char* id : {"001", "002"}) {
            auto& counters = Counters(id);
            counters.numMatured = 1;
            counters.highestLevelReached = level;
            // For level 3 this stores 4, the first stage still unclaimed, so stages 0 to 3 add
            // nothing and a set's count is not mixed with its species' counts.
            counters.pediaClaimStage = level + 1;  // every stage reached is claimed: only the set counts
        }
    }
    // Touches neither numMatured nor the claim stage, so after Complete() the step from 1 to 2
    // comes from the max reward alone.
    void Perfect() {
        for (const char* id : {"001", "002"}) Counters(id).numButterfliesFullyLeveledUp = 1;
    }

    // These are handed to the rules by address in the constructor body, when they already exist;
    // tests change them afterwards without wiring them again.
    test::BookCreatures bookCreatures;
    test::BookDecorations bookDecorations;
    VerrinGamePlatform::Configuration::VGPGameConfiguration configuration;
};

TEST_F(CollectionManagerAttentionTest, ASetCountsItsUnclaimedRewardsAndItsClaimsTakeTheSetsCacheDownByTwo) {
    EXPECT_EQ(rules.RefreshAttentionBadgeCountForSetsID("S001"), 0);
    Complete(3);
    EXPECT_EQ(rules.RefreshAttentionBadgeCountForSetsID("S001"), 1) << "completed, not perfected";
    Perfect();
    EXPECT_EQ(rules.RefreshAttentionBadgeCountForSetsID("S001"), 2)
        << "perfected with both rewards unclaimed";
    // The sum also takes in S009 and the species, but 009 has not matured and the stages of 001
    // and 002 are claimed, so 2 is S001 alone.
    const int before = rules.GetAllSetsAttentionCount();
    EXPECT_EQ(before, 2);
    ASSERT_TRUE(rules.ClaimSetCompleteReward("S001"));
    ASSERT_TRUE(rules.ClaimSetMaxReward("S001"));
    EXPECT_EQ(rules.RefreshAttentionBadgeCountForSetsID("S001"), 0);
    EXPECT_EQ(rules.CachedSetsSectionAttentionBadgeCount(), before - 2);
    // The first refresh moved S001 from 2 to 0 and the cache with it; now old and new are both 0,
    // so the difference to apply is 0.
    EXPECT_EQ(rules.RefreshAttentionBadgeCountForSetsID("S001"), 0);
    EXPECT_EQ(rules.CachedSetsSectionAttentionBadgeCount(), before - 2) << "a second refresh moves nothing";
}

TEST_F(CollectionManagerAttentionTest, ASpeciesCountsTheBookStagesReachedAndNotClaimed) {
    struct Case {
        int matured, level, claimed, count;
    };
    // A matured species counts the stages from its claim stage up to its highest level: level 5
    // with claim stage 4 leaves stages 4 and 5, so 2. Level 0 with nothing claimed still counts
    // stage 0, and a species that has not matured counts 0 even then.
    const std::vector<Case> cases = {{1, 3, 4, 0}, {1, 5, 4, 2}, {1, 0, 0, 1}, {0, 0, 0, 0}, {1, 2, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " claimed " << c.claimed);
        auto& counters = Counters("001");
        counters.numMatured = c.matured;
        counters.highestLevelReached = c.level;
        counters.pediaClaimStage = c.claimed;
        EXPECT_EQ(rules.RefreshAttentionBadgeCountForSpeciesID("001"), c.count);
        // The loop reuses species 001, so the cache must swap the old count for the new one: it
        // reads 0, 2, 1, 0, 3 and not the running sum of 6. Species 002 stays unmatured, which
        // keeps S001 incomplete and out of the number.
        EXPECT_EQ(rules.CachedSetsSectionAttentionBadgeCount(), c.count) << "the cache follows the one entry";
    }
}

TEST_F(CollectionManagerAttentionTest, TheSetSumsSplitTheMiniEventRewardSetsFromTheOthers) {
    Complete(3);
    Counters("009").numMatured = 1;  // completes S009; its book stage 0 is claimable
    // S001 gives 1 for its complete reward. S009 gives 1 for its own reward and 1 for stage 0 of
    // species 009, so the event sum is 2 and the whole is 3.
    EXPECT_EQ(rules.GetNonEventSetsAttentionCount(), 1);
    EXPECT_EQ(rules.GetEventSetsAttentionCount(), 2);
    EXPECT_EQ(rules.GetAllSetsAttentionCount(), 3);
    EXPECT_EQ(rules.CachedSetsSectionAttentionBadgeCount(), 3);
}

TEST_F(CollectionManagerAttentionTest, AGoalAnnouncedTwiceCountsOnceAndItsClaimLowersTheCacheByOne) {
    inventory->ModifyGoalStatus("g1", GoalStatuses::CompletedUnclaimed);
    EXPECT_EQ(rules.GetAttentionBadgeCountForGoalID("g1"), 1);
    // Asking again finds g1 already counted, so the cache stays at 1.
    EXPECT_EQ(rules.GetAttentionBadgeCountForGoalID("g1"), 1);
    EXPECT_EQ(rules.CachedGoalsSectionAttentionBadgeCount(), 1);
    EXPECT_EQ(rules.GetGoalsSectionAttentionBadgeCount(), 1) << "the full count over the goal table agrees";
    // The status changes before the decrement, so g1 is no longer waiting when its count is taken
    // off.
    inventory->ModifyGoalStatus("g1", GoalStatuses::Claimed);
    rules.DecrementAttentionBadgeCountForGoals("g1");
    EXPECT_EQ(rules.CachedGoalsSectionAttentionBadgeCount(), 0);
    // A claim reported again, or of a goal never counted, takes nothing more.
    rules.DecrementAttentionBadgeCountForGoals("g1");
    // g2 was not counted in this test, so the cache must stay at 0 and not drop below it.
    rules.DecrementAttentionBadgeCountForGoals("g2");
    EXPECT_EQ(rules.CachedGoalsSectionAttentionBadgeCount(), 0);
}

TEST_F(CollectionManagerAttentionTest,
       TheFirstFullCountFillsEveryCacheAndAClaimInASectionLowersTheTotalByOne) {
    Complete(3);                        // sets: 1
    bookCreatures.unclaimed = 2;        // creatures: 2
    bookDecorations.unclaimed = 3;      // decorations: 3
    missions.completedGroups = {1, 2};  // missions: 2 (group 2's reward already claimed) + 1 perfected
    // Groups 1 and 2 are complete, but the claim on group 2 leaves 1; the perfected group 1 adds
    // another, so missions give 2.
    missions.perfectedGroups = {1};
    inventory->ModifyMissionGroupCompleteRewardClaimData(2, true);
    inventory->ModifyGoalStatus("g2", GoalStatuses::CompletedUnclaimed);  // goals: 1
    const int total = rules.GetAllSectionsAttentionBadgesCount();
    EXPECT_EQ(total, 1 + 2 + 3 + 2 + 1);
    // Once filled, the sections answer from their caches.
    bookCreatures.unclaimed = 9;
    // The source now says 9, yet the section still answers 2, the number cached by the full count
    // above.
    EXPECT_EQ(rules.GetCreaturesSectionAttentionBadgeCount(), 2);
    EXPECT_EQ(rules.GetAllSectionsAttentionBadgesCount(), total);

    int expected = total;
    for (PediaBookSection section :
         {PediaBookSection::Creatures, PediaBookSection::Decorations, PediaBookSection::Missions}) {
        SCOPED_TRACE(static_cast<int>(section));
        rules.DecrementSectionAttentionBadges(section);
        // EXPECT_EQ evaluates its arguments once, so expected drops by one per section: from 9 to
        // 8, 7 and 6.
        EXPECT_EQ(rules.GetAllSectionsAttentionBadgesCount(), --expected);
    }
    // Sets and goals hold 1 each in the total at this point, yet a decrement by section leaves
    // them alone; a goal is lowered by its own id instead.
    for (PediaBookSection section :
         {PediaBookSection::Sets, PediaBookSection::EventSets, PediaBookSection::Goals,
          PediaBookSection::Contents, PediaBookSection::Species}) {
        SCOPED_TRACE(static_cast<int>(section));
        rules.DecrementSectionAttentionBadges(section);
        EXPECT_EQ(rules.GetAllSectionsAttentionBadgesCount(), expected) << "changes nothing";
    }
}

TEST_F(CollectionManagerAttentionTest, TheDecorationAndMissionSectionsCountNothingWhileSwitchedOff) {
    bookDecorations.unclaimed = 3;
    missions.completedGroups = {1};
    configuration.Pedia()->SetCountDecorationsTabAttention(false);
    configuration.Pedia()->SetCountMissionsTabAttention(false);
    // Three decorations and one completed group are waiting, but the full count skips both
    // sections and leaves the decoration cache unfilled.
    EXPECT_EQ(rules.GetAllSectionsAttentionBadgesCount(), 0);
    // Switched on later, the decoration cache was never filled: the section shows its cache, 0.
    configuration.Pedia()->SetCountDecorationsTabAttention(true);
    EXPECT_EQ(rules.GetDecorationsSectionAttentionBadgeCount(), 0);
    // Without a configuration at all both stay off.
    VerrinGamePlatform::Managers::CollectionManager bare;
    // The same missions source is passed, with group 1 still complete, so the 0 below shows that
    // the missing configuration counts as switched off.
    bare.Init(*inventory, reference, misc, registry, analytics, &miniEvents, &stored, &panel, &missions);
    EXPECT_EQ(bare.GetAllSectionsAttentionBadgesCount(), 0);
}

TEST_F(CollectionManagerAttentionTest, TheBadgeUpdateAndTheSocialRecountTellTheSubscribers) {
    int updates = 0;
    eng::Connection subscription = rules.OnMenuBookAttentionBadgesUpdate.connect([&updates] { ++updates; });
    rules.UpdateMenuBookAttentionBadges();
    EXPECT_EQ(updates, 1);
    Counters("001").numMatured = 1;
    // One call does both jobs: it counts species 001, whose stage 0 is now claimable, and raises
    // the update, taking updates from 1 to 2.
    rules.RecalculateSocialSpeciesAttention("001");
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(rules.CachedSetsSectionAttentionBadgeCount(), 1) << "the species was counted first";
}

}  // namespace attention_test
}  // namespace
