// The score from the book state and its milestones, and the species counters with the goal messages,
// analytics events and unique totals they drive.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "engine/Logging/Log.h"
#include "platform/Data/ScoreMilestoneGift.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Data::SpeciesItem;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// The fixture fills the score values and a small species table, starts the reference data and then
// records each broadcast it listens for. Plain messages go to one list in order of arrival,
// messages with a text or a number to lists of their own, so a test can check both how often and
// in what order they came.
class PlayerInventoryCollectionTest : public test::PlayerInventoryFixture {
protected:
    PlayerInventoryCollectionTest() {
        // Rarity letters C, U, R, E, L give 1 to 5 times each base.
        std::vector<std::pair<std::string, std::string>> values;
        const std::pair<const char*, int> prefixes[] = {{"bflyScoreUnique", 100},
                                                        {"bflyScoreLeveledUp", 10},
                                                        {"bflyScoreMaxMax", 1000},
                                                        {"bflyScoreRemarkable", 7}};
        const std::string letters = "CUREL";
        // Each prefix is joined with each letter, and the value is the base times the letter's
        // place. "bflyScoreUniqueR" is 100 * 3 = 300 and "bflyScoreLeveledUpL" is 10 * 5 = 50.
        for (const auto& [prefix, base] : prefixes) {
            for (int i = 0; i < 5; ++i)
                values.emplace_back(prefix + letters.substr(i, 1), std::to_string(base * (i + 1)));
        }
        setMisc(values);
        // Two species in each of two sets let a test tell a species' effect from its set's. The
        // last one has a rarity and a size that neither the scores nor the goals recognise. The
        // table has to be filled before the reference data is started below.
        table<SpeciesItem>().items = {
            species("001", "S003", "Common", "Small"), species("002", "S003", "Rare", "Large"),
            species("003", "S010", "Legendary", "Medium"), species("004", "S010", "Shiny", "Huge")};
        reference.ManualStart();
        // The message is captured by value, since the loop variable is gone by the time a
        // broadcast arrives. A message missing from this list leaves no trace in the record, so a
        // test on another goal has to add it here.
        for (MessageIDs message :
             {MessageIDs::Goal_AttractSize1, MessageIDs::Goal_AttractSize2, MessageIDs::Goal_AttractSize3,
              MessageIDs::Goal_AttractRarity1, MessageIDs::Goal_AttractRarity3,
              MessageIDs::Goal_AttractRarity5, MessageIDs::Goal_LayEgg, MessageIDs::Goal_FuseButterfly,
              MessageIDs::Goal_LevelUpButterfly, MessageIDs::Goal_MaxLevelUpButterfly,
              MessageIDs::Goal_CompleteSet, MessageIDs::Goal_PerfectSet,
              MessageIDs::OnUniqueSpeciesDiscovered, MessageIDs::OnUniqueSpeciesFullyLeveled}) {
            MessagePost<>::Instance().Listen(message, [this, message] { heard.push_back(id(message)); });
        }
        for (MessageIDs message : {MessageIDs::Goal_PerfectSetID, MessageIDs::Goal_PerfectSetS003}) {
            MessagePost<std::string>::Instance().Listen(
                message, [this, message](const std::string& set) { texts.emplace_back(id(message), set); });
        }
        MessagePost<int>::Instance().Listen(MessageIDs::Goal_GlissompediaScore,
                                            [this](const int& score) { scores.push_back(score); });
    }

    static std::shared_ptr<SpeciesItem> species(const char* speciesID, const char* set, const char* rarity,
                                                const char* size) {
        auto item = std::make_shared<SpeciesItem>();
        item->id = speciesID;
        item->region = set;
        item->rarity = rarity;
        item->size = size;
        return item;
    }
    static int id(MessageIDs message) { return static_cast<int>(message); }
    // Counts the stored species entries, which shows whether a mere read has created one.
    std::size_t entries() const { return save.collectionBucket.attributes.collectionList.items.size(); }
    std::size_t heardCount(MessageIDs message) const {
        return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), id(message)));
    }
    // Counts matching log entries instead of only finding one, so that an event logged twice is
    // noticed.
    static std::size_t logCount(const std::string& fragment) {
        std::size_t count = 0;
        for (const auto& entry : eng::logger().entries())
            count += entry.text.find(fragment) != std::string::npos;
        return count;
    }

    std::vector<int> heard;
    std::vector<std::pair<int, std::string>> texts;
    std::vector<int> scores;
};

TEST_F(PlayerInventoryCollectionTest, StageScoresSumNewLevelUpsAndTheMaximumStage) {
    struct Case {
        const char* rarity;
        int stage;
        int score;
    };
    // Stage 0 gives the rarity's base for a new species and stage 1 adds one level-up. From stage
    // 5 the maximum is added and takes the place of one level-up: Common at 5 gives 100 + 4 * 10 +
    // 1000 = 1140, at 6 it gives 1150. A negative stage, an unknown rarity or one in the wrong
    // case gives 0.
    const Case cases[] = {
        {"Common", 0, 100},
        {"Common", 1, 110},
        {"Common", 5, 100 + 4 * 10 + 1000},
        {"Common", 6, 100 + 5 * 10 + 1000},
        {"Rare", 0, 300},
        {"Legendary", 5, 500 + 4 * 50 + 5000},
        {"Common", -1, 0},
        {"Shiny", 5, 0},
        {"common", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inventory->GetScoreForGlissompediaClaimableStage(c.rarity, c.stage), c.score)
            << c.rarity << " " << c.stage;
    }
    // Epic is the fourth letter, so the value is 7 * 4 = 28. It is given once at stage 2, not once
    // per stage, and not at all at stage 0.
    EXPECT_EQ(inventory->GetScoreForGlissompediaRemarkableStage("Epic", 2), 28);
    EXPECT_EQ(inventory->GetScoreForGlissompediaRemarkableStage("Epic", 0), 0);
}

TEST_F(PlayerInventoryCollectionTest, TheScoreIsComputedFromTheBookAndARiseIsAnnounced) {
    int changes = 0;
    inventory->OnScoreChange.add([&](std::int32_t) { ++changes; });
    collection.highestLevel = {{"001", 1}, {"002", 3}};
    collection.claimableStage = {{"001", 0}, {"002", 2}};
    inventory->IncrementSpeciesRemarkableMaturedCount("002", 1);

    // The first computation on a fresh save is stored without the rise's event or sound.
    inventory->RefreshPlayerScore();
    // "001" is Common at stage 0 and gives 100; "002" is Rare at stage 2 and gives 300 + 2 * 30 =
    // 360, plus 7 * 3 = 21 for its remarkable count. The sum is 481.
    const int first = 100 + (300 + 2 * 30) + 21;
    EXPECT_EQ(inventory->Score(), first);
    EXPECT_FALSE(log.contains("ScoreIncreased"));
    EXPECT_TRUE(audio.played.empty());
    EXPECT_EQ(collection.badgeUpdates, 1);

    collection.claimableStage["001"] = 1;
    inventory->RefreshPlayerScore();
    EXPECT_EQ(inventory->Score(), first + 10);
    EXPECT_TRUE(log.contains(
        "Logging event: ScoreIncreased. - with params: (totalScore=" + std::to_string(first + 10) + ")"));
    EXPECT_EQ(audio.played, std::vector<std::string>{"Player/ScoreLevelUp"});

    // A fall is stored silently.
    collection.highestLevel.erase("002");
    inventory->RefreshPlayerScore();
    EXPECT_EQ(inventory->Score(), 110);
    EXPECT_EQ(audio.played.size(), 1u);
    // Every refresh here passes the new score on, the first one and the fall included; only the
    // logged event and the sound are kept for a rise.
    EXPECT_EQ(scores, (std::vector<int>{first, first + 10, 110}));
    EXPECT_EQ(changes, 3);

    inventory->ModifyPlayerScoreDEBUG(5);
    EXPECT_EQ(inventory->Score(), 115);
    EXPECT_EQ(inventory->ScoreIfCapped(), 115);
}

TEST_F(PlayerInventoryCollectionTest, MilestonesAreReachedByThresholdAndClaimedUnderItsText) {
    auto milestone = [](int threshold, const char* gift) {
        VerrinGamePlatform::Data::ScoreMilestoneGift item;
        item.scoreThreshold = threshold;
        item.gift = gift;
        return item;
    };
    EXPECT_FALSE(inventory->GetScoreMilestoneDataForScore(500).has_value());
    misc.miscDict->scoreMilestoneGifts = {milestone(100, "HC_5"), milestone(250, "HC_10"),
                                          milestone(500, "HC_20")};
    // The milestone reached is the highest threshold not above the score. A score equal to a
    // threshold reaches it, 499 still belongs to 250, and a score beyond the last one stays at
    // 500.
    const std::pair<int, int> cases[] = {{260, 250}, {100, 100}, {499, 250}, {9000, 500}};
    for (const auto& [score, threshold] : cases) {
        auto reached = inventory->GetScoreMilestoneDataForScore(score);
        ASSERT_TRUE(reached.has_value()) << score;
        EXPECT_EQ(reached->scoreThreshold, threshold) << score;
    }
    EXPECT_FALSE(inventory->GetScoreMilestoneDataForScore(99).has_value());

    inventory->SetPlayerScore(50);
    // An argument of 0 stands for the player's own score. At 50 no milestone has been reached, so
    // nothing is stored; at 260 the same call marks the milestone 250.
    inventory->SetScoreMilestoneGiftClaimedForScore(0);
    EXPECT_TRUE(save.collectionBucket.attributes.scoreChestData.empty());
    inventory->SetPlayerScore(260);
    EXPECT_FALSE(inventory->GetScoreMilestoneGiftClaimedForScore(0));
    inventory->SetScoreMilestoneGiftClaimedForScore(0);
    EXPECT_EQ(save.collectionBucket.attributes.scoreChestData, (eng::FlatMap<std::string, bool>{{"250", true}}));
    // The question is settled by the milestone the score reaches, not by the score itself: 300
    // leads to the claimed 250, while 600 leads to 500, which nobody has claimed.
    EXPECT_TRUE(inventory->GetScoreMilestoneGiftClaimedForScore(300));
    EXPECT_FALSE(inventory->GetScoreMilestoneGiftClaimedForScore(600));
}

TEST_F(PlayerInventoryCollectionTest, ReadsOfUncountedSpeciesAreZeroAndAddNoEntry) {
    EXPECT_EQ(inventory->GetSpeciesMaturedCount("001"), 0);
    EXPECT_EQ(inventory->GetSpeciesLayCount("001"), 0);
    EXPECT_EQ(inventory->GetPediaClaimedStage("001"), 0);
    EXPECT_FALSE(inventory->WasSpeciesEntryViewed("001"));
    EXPECT_EQ(inventory->GetLowestUnlockSequenceIndexInSet("S003"), -1);
    EXPECT_FALSE(inventory->AnyValidUnlockSequence("S003"));
    EXPECT_FALSE(inventory->IsRegionMaxRewardClaimed("S003"));
    // The save must still be empty after all these reads, since an entry made by a query would be
    // kept as if the species had been met.
    EXPECT_EQ(entries(), 0u);
}

TEST_F(PlayerInventoryCollectionTest, CountersAddAndBroadcastTheirGoalsOncePerUnit) {
    inventory->IncrementSpeciesSummonCount("002", 2);
    // Each unit sends its size goal and then its rarity goal, so an amount of 2 gives the pair
    // twice instead of grouping the messages by kind.
    EXPECT_EQ(heard,
              (std::vector<int>{id(MessageIDs::Goal_AttractSize3), id(MessageIDs::Goal_AttractRarity3),
                                id(MessageIDs::Goal_AttractSize3), id(MessageIDs::Goal_AttractRarity3)}));
    heard.clear();
    inventory->IncrementSpeciesSummonCount("004", 3);  // neither its size nor its rarity is a known text
    EXPECT_TRUE(heard.empty());
    inventory->IncrementSpeciesLayCount("001", 2);
    inventory->IncrementSpeciesButterfliesFusedCount("001", 1);
    inventory->IncrementSpeciesButterfliesLeveledUpCount("001", 1);
    EXPECT_EQ(heard,
              (std::vector<int>{id(MessageIDs::Goal_LayEgg), id(MessageIDs::Goal_LayEgg),
                                id(MessageIDs::Goal_FuseButterfly), id(MessageIDs::Goal_LevelUpButterfly)}));
    // The two summon calls leave no badge refresh behind, and the three calls for "001" leave one
    // between them.
    EXPECT_EQ(collection.speciesBadgeRefreshes, std::vector<std::string>{"001"});
    EXPECT_EQ(inventory->GetSpeciesSummonCount("002"), 2);
    EXPECT_EQ(inventory->GetSpeciesSummonCount("004"), 3);
    EXPECT_EQ(inventory->GetSpeciesLayCount("001"), 2);

    inventory->SetHighestLevelOfSpeciesOwned("001", 9);
    // The level asked for was 9; the stored one is held at 5.
    EXPECT_EQ(inventory->GetHighestLevelOfSpeciesOwned("001"), 5);
    // The amount is the stage wanted, not a step to add. With 4 stored, 3 is ignored because a
    // stage never falls, 5 is taken as it is and 9 is cut to 6.
    const std::pair<int, int> stages[] = {{3, 4}, {9, 6}, {4, 4}, {5, 5}};
    for (const auto& [amount, stage] : stages) {
        // The stored stage is put back to 4 each time, since the pair before may have raised it.
        // The second argument lets the lookup create the entry if it is absent.
        save.collectionBucket.attributes.collectionList.Retrieve("003", true).pediaClaimStage = 4;
        inventory->ModifyPediaClaimedStage("003", amount);
        EXPECT_EQ(inventory->GetPediaClaimedStage("003"), stage) << amount;
    }
    inventory->ModifyPediaClaimedStage("004", 2);
    EXPECT_EQ(inventory->GetPediaClaimedStage("004"), 2);
}

TEST_F(PlayerInventoryCollectionTest, AFirstMaturingIsDiscoveredOnceAndCountedInTheTotal) {
    // With its set already complete, each maturing call repeats the set's goal and badge refresh:
    // three calls give three, whatever their amounts. The discovery message comes only when a
    // species' count leaves zero, so two species give two.
    collection.completedSets = {"S003"};
    inventory->IncrementSpeciesMaturedCount("001", 2);
    EXPECT_EQ(inventory->GetSpeciesMaturedCount("001"), 2);
    EXPECT_EQ(inventory->GetTotalNumberUniqueSpeciesDiscovered(), 1);
    inventory->IncrementSpeciesMaturedCount("001", 2);
    EXPECT_EQ(inventory->GetSpeciesMaturedCount("001"), 4);
    EXPECT_EQ(inventory->GetTotalNumberUniqueSpeciesDiscovered(), 1);
    inventory->IncrementSpeciesMaturedCount("002", 1);
    EXPECT_EQ(inventory->GetTotalNumberUniqueSpeciesDiscovered(), 2);
    EXPECT_EQ(logCount("Logging event: SpeciesDiscovered. - with params: (SpeciesID=001)"), 1u);
    EXPECT_EQ(heardCount(MessageIDs::OnUniqueSpeciesDiscovered), 2u);
    EXPECT_EQ(heardCount(MessageIDs::Goal_CompleteSet), 3u);
    EXPECT_EQ(collection.setBadgeRefreshes, (std::vector<std::string>{"S003", "S003", "S003"}));
}

TEST_F(PlayerInventoryCollectionTest, AFirstFullLevellingComputesTheTotalBeforeItsOwnCounter) {
    // The count is written straight into the save, so "003" is fully levelled without any total
    // having been computed for it.
    save.collectionBucket.attributes.collectionList.Retrieve("003", true).numButterfliesFullyLeveledUp = 1;
    inventory->IncrementSpeciesButterfliesFullyLeveledUpCount("001", 1);
    // Computed before "001" counted: only "003" is in it.
    EXPECT_EQ(inventory->GetTotalNumberUniqueSpeciesFullyLevelled(), 1);
    // By now "001" has its count, so with "003" the total is 2, and "002" is left out of its own
    // computation in turn. The next call for "002" is not its first and leaves the total alone.
    inventory->IncrementSpeciesButterfliesFullyLeveledUpCount("002", 1);
    EXPECT_EQ(inventory->GetTotalNumberUniqueSpeciesFullyLevelled(), 2);
    inventory->IncrementSpeciesButterfliesFullyLeveledUpCount("002", 1);
    EXPECT_EQ(inventory->GetTotalNumberUniqueSpeciesFullyLevelled(), 2);
    EXPECT_EQ(inventory->GetSpeciesButterfliesFullyLeveledUpCount("002"), 2);
    EXPECT_EQ(heardCount(MessageIDs::Goal_MaxLevelUpButterfly), 3u);
    EXPECT_TRUE(log.contains("Logging event: SpeciesFullyLeveled. - with params: (SpeciesID=002)"));
}

TEST_F(PlayerInventoryCollectionTest, PerfectingASetBroadcastsItsIdAndTheNumberedGoalForTheFirstNine) {
    // Both sets count as perfected from the start, so one fully levelled species is enough to send
    // the goals. S003 sends its id and then its numbered goal; S010 is past the ninth set and
    // sends the id alone. The goal without a text is sent for both.
    collection.perfectedSets = {"S003", "S010"};
    inventory->IncrementSpeciesButterfliesFullyLeveledUpCount("001", 1);
    EXPECT_EQ(texts,
              (std::vector<std::pair<int, std::string>>{{id(MessageIDs::Goal_PerfectSetID), "S003"},
                                                        {id(MessageIDs::Goal_PerfectSetS003), "S003"}}));
    texts.clear();
    inventory->IncrementSpeciesButterfliesFullyLeveledUpCount("003", 1);
    EXPECT_EQ(texts, (std::vector<std::pair<int, std::string>>{{id(MessageIDs::Goal_PerfectSetID), "S010"}}));
    EXPECT_EQ(heardCount(MessageIDs::Goal_PerfectSet), 2u);
}

TEST_F(PlayerInventoryCollectionTest, RegionClaimsAndTheUnlockSequence) {
    inventory->ModifyRegionMaxRewardClaimData("S003", true);
    // Storing false still creates the region's record, which is why the lookup below finds one
    // although nothing has been claimed. The kinds of claim are kept apart: the maximum reward of
    // S003 says nothing about its completion reward.
    inventory->ModifyRegionMiniEventRewardClaimData("S010", false);
    EXPECT_TRUE(inventory->IsRegionMaxRewardClaimed("S003"));
    EXPECT_FALSE(inventory->IsRegionCompleteRewardClaimed("S003"));
    EXPECT_FALSE(inventory->IsRegionMiniEventRewardClaimed("S010"));
    EXPECT_NE(inventory->TryGetRegionIsClaimedLevels("S010"), nullptr);

    // Numbers are handed out in order of first arrival: "002" gets 1, "001" gets 2, and the
    // repeated "002" keeps its 1. The highest is therefore 2 and the lowest within S003 is 1,
    // while S010 has none.
    inventory->TryUpdateUnlockSequenceIndex("002");
    inventory->TryUpdateUnlockSequenceIndex("001");
    inventory->TryUpdateUnlockSequenceIndex("002");
    EXPECT_EQ(save.collectionBucket.HighestUnlockSequenceIndex, 2);
    EXPECT_EQ(inventory->GetLowestUnlockSequenceIndexInSet("S003"), 1);
    EXPECT_TRUE(inventory->AnyValidUnlockSequence("S003"));
    EXPECT_FALSE(inventory->AnyValidUnlockSequence("S010"));
}

}  // namespace
