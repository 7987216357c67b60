// The older client's buckets taken by key from the raw answer: a player's text that holds a bucket
// name or a brace changes nothing; decorations, user, shop and goal values move over.
#include "game/Data/Server/GlissomLegacyMigration.h"

#include <gtest/gtest.h>

#include "game/Data/Server/GlissomGameData.h"
#include "tests/support/EngineTest.h"

using namespace Glissom::Data::Server;

namespace {

using LegacyMigration = test::EngineTest;

}  // namespace

TEST_F(LegacyMigration, BucketsAreTakenByKeyNotByTheirNameInsideTexts) {
    GlissomGameData data(true);
    data.goalBucket.attributes.completed["g1"] = 1;
    GlissomLegacyMigration migration(data);
    const char* raw =
        R"({"user":{"username":"DecorData {\"attributes\":{\"decorPlaced\":{\"m1m\":\"evil\"}}}"},)"
        R"("userGame":{"buckets":{"DecorData":{"attributes":{"decorInventory":{"d1":"2","bad":"x"},)"
        R"("decorPlaced":{"m14707":"d2"}}},"userData":{"piggyBankSavings":40,"beetleBankSavings":7},)"
        R"("ShopData":{"shopVersion":3,"savedPackData":{"p1":{"numPurchased":2,"firstShownTimestamp":9}}}}}})";
    ASSERT_TRUE(migration.Migrate(raw));
    auto& decor = data.decorationBucket;
    ASSERT_EQ(decor.decorInventory.size(), 3u);
    EXPECT_EQ(decor.decorInventory[0].id, "DECOR_d10");
    EXPECT_EQ(decor.decorInventory[1].id, "DECOR_d11");
    EXPECT_EQ(decor.decorInventory[2].id, "DECOR_d22");
    EXPECT_EQ(decor.decorStorage.size(), 2u);
    EXPECT_EQ(decor.decorPlaced.count("g14707"), 1u);
    EXPECT_EQ(decor.decorPlaced.count("g1"), 0u);
    EXPECT_EQ(decor.slotUnlocked.size(), 103u);
    EXPECT_EQ(data.userData.beetleBankSavings, 40);
    EXPECT_EQ(data.shopBucket.shopVersion, 3);
    EXPECT_EQ(data.shopBucket.itemDataDict["p1"].numPurchased, 2);
    EXPECT_EQ(data.goalBucket.attributes.completed["g1"], 2);
}

TEST_F(LegacyMigration, SummonPoolsFrogFoodAndFlowersMoveOver) {
    GlissomGameData data(true);
    GlissomLegacyMigration migration(data);
    ASSERT_TRUE(migration.Migrate(
        R"({"SummonData":{"attributes":{"newPool": {},"dupePool":["s1"],"spawnCurrPoolSize":4,)"
        R"("frogFoodInWorld":{"":1,"FROGFOOD_A":2,"x":3},"frogFood":{"FlyFat":5},"flowerInvntry":{"set_11|x":2},)"
        R"("numSummons":12}}})"));
    auto& summon = data.summonBucket;
    EXPECT_TRUE(summon.newPool.empty());
    EXPECT_EQ(summon.dupePool, (std::vector<std::string>{"s1"}));
    EXPECT_EQ(summon.spawnChance, 4);
    EXPECT_EQ(summon.spawnsInWorld, (std::map<std::string, std::int32_t>{{"x", 3}}));
    EXPECT_EQ(summon.spawnsInCage["FROGFOOD_A"], 5);
    ASSERT_EQ(summon.flowerInvntry.size(), 1u);
    EXPECT_EQ(summon.flowerInvntry[0].id, "setEgg_11_x");
    EXPECT_EQ(summon.flowerInvntry[0].tag, 2);
    EXPECT_EQ(summon.numRandomSummons, 12);
}

TEST_F(LegacyMigration, CreaturesConvertAndEveryGlowbugAddsToThePayout) {
    GlissomGameData data(true);
    GlissomLegacyMigration migration(data);
    const std::int64_t day = 86400;
    migration.Now = 1000 * day;
    const std::string raw =
        R"({"CreatureData":{)"
        R"("a":{"entityType":"Pupa","GUID":"p1","speciesIdentifier":"S01","homeRoomID":"m14711","attributes":{"currLevel":2,"shift":"3"}},)"
        R"("b":{"entityType":"gift","GUID":"g1"},)"
        R"("c":{"entityType":"glowbug","GUID":"w1","speciesIdentifier":"glowbug3","attributes":{"misc":{"timeBought":)" +
        std::to_string(980 * day) +
        R"(}}},)"
        R"("d":{"entityType":"glowbug","GUID":"w2","speciesIdentifier":"glowbug2","attributes":{"misc":{"timeBought":)" +
        std::to_string(990 * day) +
        R"(}}},)"
        R"("e":{"entityType":"glowbug","GUID":"w3","speciesIdentifier":"glowbug4","attributes":{"misc":{"timeBought":0}}}},)"
        R"("MissionData":{"attributes":{"missionButterfly":{"entityType":"butterfly","GUID":"m1"}}}})";
    ASSERT_TRUE(migration.Migrate(raw));
    EXPECT_EQ(migration.CreaturesRead, 5);
    EXPECT_EQ(migration.CreaturesLeftOut, 1);
    auto& creatures = data.creatureBucket.creatures;
    ASSERT_EQ(creatures.size(), 4u);
    EXPECT_EQ(creatures[0].entityType, "pupa");
    EXPECT_EQ(creatures[0].currLevel, 4);
    EXPECT_EQ(creatures[0].shift, 3);
    EXPECT_EQ(creatures[0].speciesIdentifier, "s01");
    EXPECT_EQ(creatures[0].homeRoomID, "g14711");
    EXPECT_EQ(creatures[0].GetPos(), (std::array<float, 3>{-8.47f, -11.36f, 0}));
    // (90 - 20) x 10 and (30 - 10) x 5; the expired one owes nothing.
    EXPECT_EQ(migration.RequiredHCPayout, 800);
    EXPECT_EQ(data.playerBucket.attributes.migrationGlowbugPayout, 800);
    EXPECT_EQ(creatures[1].speciesIdentifier, "glowbug");
    EXPECT_EQ(data.missionBucket.attributes.missionButterfly->GetPos(), (std::array<float, 3>{1, 4, -40}));
}

TEST_F(LegacyMigration, OnlyExpiredGlowbugsStoreNoPayout) {
    GlissomGameData data(true);
    GlissomLegacyMigration migration(data);
    migration.Now = 1000 * 86400LL;
    ASSERT_TRUE(migration.Migrate(
        R"({"CreatureData":{"e":{"entityType":"glowbug","speciesIdentifier":"glowbug4","attributes":{"misc":{"timeBought":0}}}}})"));
    EXPECT_TRUE(migration.GlowbugWasFound);
    EXPECT_FALSE(data.playerBucket.attributes.migrationGlowbugPayout);
}

TEST_F(LegacyMigration, AnAnswerThatIsNotJsonChangesNothing) {
    GlissomGameData data(true);
    data.goalBucket.attributes.completed["g1"] = 1;
    GlissomLegacyMigration migration(data);
    EXPECT_FALSE(migration.Migrate(R"({"DecorData":{"attributes":{)"));
    EXPECT_EQ(data.goalBucket.attributes.completed["g1"], 1);
    EXPECT_TRUE(log.contains("is not JSON"));
}

TEST(LegacyIds, RoomsAndFlowersConvert) {
    EXPECT_EQ(GlissomLegacyMigration::ConvertRoomID("m14707"), "g14707");
    EXPECT_EQ(GlissomLegacyMigration::ConvertFlowerID("set_11|x"), "setEgg_11_x");
    EXPECT_EQ(GlissomLegacyMigration::ConvertFlowerID("set_02|x"), "set_02_x");
}
