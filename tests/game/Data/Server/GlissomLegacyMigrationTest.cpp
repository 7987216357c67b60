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
