// The mini-event bucket of older documents: how it is written, what Clear leaves, and its conversion
// into the current mini-event bucket (inventory taken over, event values, grow spots, seeds and the
// milestone rewards as item strings).
#include "platform/Data/BucketDataMigration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "platform/Data/MiniEventBucket.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "tests/support/EngineTest.h"

using namespace VerrinGamePlatform::Data;
using eng::json::fromJsonOverwrite;
using eng::json::toJson;

namespace {

using ObsoleteMiniEvent = test::EngineTest;

// Uses EXPECT because ASSERT needs a function returning void. After a failed read the caller still
// gets a bucket, never null, with the text in the failure message.
std::shared_ptr<MiniEventBucket> readOld(const std::string& text) {
    auto old = std::make_shared<MiniEventBucket>();
    EXPECT_TRUE(fromJsonOverwrite(text, *old).ok()) << text;
    return old;
}

using Rewards = std::vector<std::vector<std::string>>;

}  // namespace

TEST_F(ObsoleteMiniEvent, TheDocumentWritesItOnlyWhileHeldAndReadsItBack) {
    VerrinGameSaveData data(true);
    // With no old bucket held the member is left out altogether, not written as null.
    EXPECT_EQ(toJson(data).find("\"MiniEventData\""), std::string::npos);

    data.miniEventData = std::make_shared<MiniEventBucket>();
    const std::string text = toJson(data);
    // Nulls written: the older records name every member.
    EXPECT_NE(text.find(R"("MiniEventData":{"attributes":{"activeMiniEvent":{"id":null,"startTime":0)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("rewardType":null,"contents":{}})"), std::string::npos) << text;

    VerrinGameSaveData back(true);
    // Read into a second object, so that nothing in the final text can be left over from the
    // first.
    ASSERT_TRUE(fromJsonOverwrite(text, back).ok());
    ASSERT_TRUE(back.miniEventData);
    EXPECT_EQ(toJson(back), text);
}

// Every field checked here is first read in with a value unlike its cleared one, so that a field
// Clear skips would show.
TEST(ObsoleteMiniEventClear, LeavesWhatEachRecordKeeps) {
    auto old = readOld(
        R"({"attributes":{"activeMiniEvent":{"id":"e1","endTime":9,"completed":true,"deactivated":false,)"
        R"("uiVariant":"u","inventory":{"playerXP":4,"seeds":{"seedRare":2},"growSpots":{"1":{"seedType":"seedRare"}}},)"
        R"("species1":{"speciesID":"s01","value":3},"milestoneData":{"1":{"id":1}},)"
        R"("extraReward":{"id":"x","contents":{"a":{"id":"a","quantity":2}}},"freePackClaimStamp":7},)"
        R"("tutorialData":{"miniEventTutClaimSeeds":3},"persistentInventory":{"seedPackA":2}}})");
    old->Clear();
    const auto& a = *old->attributes->activeMiniEvent;
    EXPECT_FALSE(a.id);
    EXPECT_FALSE(a.uiVariant);
    EXPECT_EQ(a.endTime, 0);
    EXPECT_EQ(a.freePackClaimStamp, 0);
    EXPECT_FALSE(a.completed);
    // The one flag that is cleared to true: the text sets it to false, and an emptied event counts
    // as deactivated.
    EXPECT_TRUE(a.deactivated);
    // The nested records are emptied in place, not dropped, so code may still follow these
    // pointers after Clear.
    EXPECT_EQ(a.inventory->playerXP, 0);
    EXPECT_EQ(a.inventory->seeds->seedRare, 0);
    EXPECT_TRUE(a.inventory->growSpots.empty());
    EXPECT_FALSE(a.species1->speciesID);
    EXPECT_EQ(a.species1->value, 0);
    EXPECT_TRUE(a.milestoneData.empty());
    EXPECT_FALSE(a.extraReward->id);
    EXPECT_TRUE(a.extraReward->contents.empty());
    // The tutorial data is cleared along with the event; the text had one tutorial step at 3.
    EXPECT_FALSE(old->attributes->tutorialData->AnyPlayed());
    EXPECT_FALSE(old->attributes->persistentInventory->seedPackA);

    // A milestone's reward keeps what it names; a grow spot keeps empty texts.
    MiniEventBucket::MileStone milestone;
    milestone.id = 2;
    milestone.claimState = "CLAIMED";
    milestone.rewardDetails = std::make_shared<MiniEventBucket::RewardDetails>();
    milestone.rewardDetails->speciesID = "s02";
    milestone.rewardDetails->hcValue = 5;
    // Clear reaches into the reward only in part: the value 5 goes back to 0 while the species id
    // stays.
    milestone.Clear();
    EXPECT_EQ(milestone.id, 0);
    EXPECT_FALSE(milestone.claimState);
    EXPECT_EQ(milestone.rewardDetails->speciesID, "s02");
    EXPECT_EQ(milestone.rewardDetails->hcValue, 0);
    MiniEventBucket::GrowSpot spot;
    spot.Clear();
    // The texts are empty strings here, where the cleared ids above are unset and would be written
    // as null.
    EXPECT_EQ(toJson(spot), R"({"seedType":"","plantTimeStamp":""})");
    // A reward built from an id alone counts as one piece, not zero.
    EXPECT_EQ(MiniEventBucket::RewardContent("gem").quantity, 1);
}

TEST(ObsoleteMiniEventSeeds, TypesOutsideTheFiveChangeNothing) {
    MiniEventBucket::Seeds seeds;
    // Type 4 is the last valid one, seedLegendary: 0 + 3 - 1 leaves 2. The calls with 5 and -1
    // must neither fail nor spill into a neighbouring count.
    seeds.Increment(4, 3);
    seeds.Decrement(4, 1);
    seeds.Increment(5, 9);
    seeds.Increment(-1, 9);
    EXPECT_EQ(seeds.Get(4), 2);
    // Reading a type out of range gives 0, the same answer as for a seed with none owned.
    EXPECT_EQ(seeds.Get(5), 0);
    EXPECT_EQ(toJson(seeds),
              R"({"seedCommon":0,"seedUncommon":0,"seedRare":0,"seedEpic":0,"seedLegendary":2})");
    // The numbers are the positions used in the new seed list. The match is exact, so "seedcommon"
    // and the empty name give -1, which is no valid type.
    const std::pair<const char*, int> names[] = {{"seedCommon", 0}, {"seedUncommon", 1},  {"seedRare", 2},
                                                 {"seedEpic", 3},   {"seedLegendary", 4}, {"seedcommon", -1},
                                                 {"", -1}};
    for (const auto& [name, type] : names)
        EXPECT_EQ(BucketDataMigration::GetSeedTypeInteger(name), type) << name;
}

TEST(ObsoleteMiniEventConversion, AnActiveEventBecomesTheCurrentOne) {
    // Mixes good and bad records on purpose: spot 3 has an unknown seed, spot 4 a stamp that is
    // not all digits, milestone 2 is absent, and milestone 4 lies beyond the number of entries.
    auto old = readOld(
        R"({"attributes":{"activeMiniEvent":{"id":"e1","startTime":100,"endTime":200,"narrativeVariant":"n",)"
        R"("uiVariant":"u","flowerVariant":"f","freePackClaimStamp":150,)"
        R"("inventory":{"playerXP":40,"seeds":{"seedCommon":1,"seedUncommon":2,"seedRare":3,"seedEpic":4,"seedLegendary":5},)"
        R"("growSpots":{"2":{"seedType":"seedEpic","plantTimeStamp":"123"},"3":{"seedType":"seedBad","plantTimeStamp":"5"},)"
        R"("4":{"seedType":"seedRare","plantTimeStamp":"12x"}}},)"
        R"("milestoneData":{"1":{"claimState":"CLAIMED","rewardDetails":{"speciesID":"s01","contents":{"c":{"id":"gem","quantity":3}}}},)"
        R"("3":{"rewardDetails":{"id":"DECOR_d7_x","contents":{"c":{"id":"hc","quantity":1}}}},)"
        R"("4":{"claimState":"open"}}},)"
        R"("persistentInventory":{"seedPackB":6}}})");
    MiniEventTarsuBucket current;
    BucketDataMigration migration;
    migration.MigrateAndCleanMiniEventBucket(old, current);

    ASSERT_TRUE(current.activeMiniEvent);
    EXPECT_EQ(current.activeMiniEvent->id, "e1");
    EXPECT_EQ(current.activeMiniEvent->startTime, 100);
    EXPECT_EQ(current.activeMiniEvent->endTime, 200);
    EXPECT_EQ(current.activeMiniEvent->flowerVariant, "f");
    // What the old event held in one record is spread over several parts of the new bucket: the
    // claim stamp goes to the seed data, the inventory's playerXP to the reward data as points.
    EXPECT_EQ(current.seedData.freePackClaimStamp, 150);
    EXPECT_EQ(current.persistentInventory.seedPackB, 6);
    EXPECT_EQ(current.rewardData.playerPoints, 40);
    // The named counts become a list indexed by seed type, 0 for seedCommon up to 4 for
    // seedLegendary.
    EXPECT_EQ(current.seedData.ownedSeedNum, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    // Five spots; only the second reads, the bad seed name and the bad stamp stay empty.
    ASSERT_EQ(current.gardenData.plantSpotList.size(), 5u);
    // Old keys count from 1 and the list from 0, so spot "2" lands at index 1. Its "seedEpic"
    // becomes 3 and the text "123" the number 123.
    EXPECT_EQ(current.gardenData.plantSpotList[1].seedType, 3);
    EXPECT_EQ(current.gardenData.plantSpotList[1].plantTimeStamp, 123);
    // Indexes 2 and 3 are the spots with the bad seed and the bad stamp; 0 and 4 had no record at
    // all. All of them still take a place, which keeps the later indexes right.
    for (int i : {0, 2, 3, 4}) EXPECT_FALSE(current.gardenData.plantSpotList[i].seedType) << i;
    // Milestones 1 to 3 of three entries: 2 has none, 4 lies past the count.
    EXPECT_EQ(current.rewardData.rewardClaimCounts, (std::vector<std::int32_t>{1, 0}));
    // A species turns into "egg_s01", and three gems into "gem_3". "DECOR_d7_x" is cut down to its
    // middle piece, "d7", and a quantity of 1 is left off, so the last item is plain "hc".
    EXPECT_EQ(current.rewardData.rewardContents, (Rewards{{"egg_s01", "gem_3"}, {"d7", "hc"}}));
    EXPECT_TRUE(current.harvestData.dataMigratedDuringEvent);
    EXPECT_FALSE(migration.FinalMiniEventRewardInvalid);
    // The old bucket itself stays, but its attributes are released, so a caller must take what it
    // needs from them before migrating.
    EXPECT_FALSE(old->attributes);
}

// An id of this form is passed on whole instead of being cut to its middle piece, and the flag on
// the migration object tells the caller about it.
TEST(ObsoleteMiniEventConversion, ANewFormDecorationMarksTheRewardsInvalid) {
    auto old = readOld(R"({"attributes":{"activeMiniEvent":{"id":"e1","milestoneData":{)"
                       R"("1":{"rewardDetails":{"id":"DECOR_NEWFORM_3"}}}}}})");
    MiniEventTarsuBucket current;
    BucketDataMigration migration;
    migration.MigrateAndCleanMiniEventBucket(old, current);
    EXPECT_TRUE(migration.FinalMiniEventRewardInvalid);
    EXPECT_EQ(current.rewardData.rewardContents, (Rewards{{"DECOR_NEWFORM_3"}}));
}

TEST(ObsoleteMiniEventConversion, WithoutAnEventOnlyTheInventoryMovesOver) {
    auto old = readOld(R"({"attributes":{"activeMiniEvent":null,"persistentInventory":{"seedPackA":2}}})");
    MiniEventTarsuBucket current;
    // The written text serves as a snapshot of the whole bucket, so a stray change to any written
    // member is caught without listing them.
    const std::string untouched = toJson(current);
    BucketDataMigration migration;
    migration.MigrateAndCleanMiniEventBucket(old, current);
    EXPECT_EQ(current.persistentInventory.seedPackA, 2);
    // Undoes the one change that is expected; after that the text must equal the snapshot.
    current.persistentInventory = {};
    EXPECT_EQ(toJson(current), untouched);
    EXPECT_FALSE(old->attributes);

    // An event without an id still gives its inventory, but is not made the current event.
    auto unnamed = readOld(R"({"attributes":{"activeMiniEvent":{"id":"","inventory":{"playerXP":3}}}})");
    MiniEventTarsuBucket other;
    migration.MigrateAndCleanMiniEventBucket(unnamed, other);
    EXPECT_FALSE(other.activeMiniEvent);
    EXPECT_EQ(other.rewardData.playerPoints, 3);

    std::shared_ptr<MiniEventBucket> none;
    // A null bucket must be accepted. Nothing is checked afterwards: the test passes if the call
    // returns without throwing or crashing.
    migration.MigrateAndCleanMiniEventBucket(none, other);
}
