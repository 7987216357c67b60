// The older client's buckets taken by key from the raw answer: a player's text that holds a bucket
// name or a brace changes nothing; decorations, user, shop and goal values move over.
#include "game/Data/Server/GlissomLegacyMigration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "game/Data/Server/GlissomGameData.h"
#include "tests/support/EngineTest.h"

using namespace Glissom::Data::Server;

namespace {

using LegacyMigration = test::EngineTest;

}  // namespace

// The username holds a complete DecorData text with escaped quotes, placed before the real bucket.
// A search for the bucket's name in the raw text would meet that one first, while a lookup by key
// in the parsed tree does not.
TEST_F(LegacyMigration, BucketsAreTakenByKeyNotByTheirNameInsideTexts) {
    GlissomGameData data(true);
    // A goal already in the document, which the raw answer does not mention. It shows whether
    // Migrate touches goals that were there before: the value goes from 1 to 2.
    data.goalBucket.attributes.completed["g1"] = 1;
    GlissomLegacyMigration migration(data);
    const char* raw =
        R"({"user":{"username":"DecorData {\"attributes\":{\"decorPlaced\":{\"m1m\":\"evil\"}}}"},)"
        R"("userGame":{"buckets":{"DecorData":{"attributes":{"decorInventory":{"d1":"2","bad":"x"},)"
        R"("decorPlaced":{"m14707":"d2"}}},"userData":{"piggyBankSavings":40,"beetleBankSavings":7},)"
        R"("ShopData":{"shopVersion":3,"savedPackData":{"p1":{"numPurchased":2,"firstShownTimestamp":9}}}}}})";
    ASSERT_TRUE(migration.Migrate(raw));
    auto& decor = data.decorationBucket;
    // Each counted unit becomes one entry: two for d1 with count "2", none for "bad" because "x"
    // is no number, and one more for the placed d2.
    ASSERT_EQ(decor.decorInventory.size(), 3u);
    // The id is "DECOR_", the decoration's id and a running index over the whole list. So d1 gives
    // d1+0 and d1+1, and the placed d2 is third and gives d2+2, written "DECOR_d22".
    EXPECT_EQ(decor.decorInventory[0].id, "DECOR_d10");
    EXPECT_EQ(decor.decorInventory[1].id, "DECOR_d11");
    EXPECT_EQ(decor.decorInventory[2].id, "DECOR_d22");
    // Only the two unplaced d1 entries are in storage. The placed d2 is in the inventory but not
    // here.
    EXPECT_EQ(decor.decorStorage.size(), 2u);
    EXPECT_EQ(decor.decorPlaced.count("g14707"), 1u);
    EXPECT_EQ(decor.decorPlaced.count("g1"), 0u);
    // The raw answer lists no slots, yet the document ends with 103, the size of the full slot
    // table.
    EXPECT_EQ(decor.slotUnlocked.size(), 103u);
    // The value comes from the older piggyBankSavings (40). The 7 that the answer holds under the
    // new name beetleBankSavings is not used.
    EXPECT_EQ(data.userData.beetleBankSavings, 40);
    EXPECT_EQ(data.shopBucket.shopVersion, 3);
    EXPECT_EQ(data.shopBucket.itemDataDict["p1"].numPurchased, 2);
    EXPECT_EQ(data.goalBucket.attributes.completed["g1"], 2);
}

TEST_F(LegacyMigration, SummonPoolsFrogFoodAndFlowersMoveOver) {
    GlissomGameData data(true);
    GlissomLegacyMigration migration(data);
    // The bucket lies at the top level here, not under userGame and buckets as in the test above,
    // and is found all the same. newPool is an object where a list belongs and ends up as an empty
    // list.
    ASSERT_TRUE(migration.Migrate(
        R"({"SummonData":{"attributes":{"newPool": {},"dupePool":["s1"],"spawnCurrPoolSize":4,)"
        R"("frogFoodInWorld":{"":1,"FROGFOOD_A":2,"x":3},"frogFood":{"FlyFat":5},"flowerInvntry":{"set_11|x":2},)"
        R"("numSummons":12}}})"));
    auto& summon = data.summonBucket;
    EXPECT_TRUE(summon.newPool.empty());
    EXPECT_EQ(summon.dupePool, (std::vector<std::string>{"s1"}));
    EXPECT_EQ(summon.spawnChance, 4);
    // Of the three entries only x is kept. FROGFOOD_A is dropped from the world map, and its
    // amount in the cage comes from the separate frogFood entry FlyFat.
    EXPECT_EQ(summon.spawnsInWorld, (eng::FlatMap<std::string, std::int32_t>{{"x", 3}}));
    EXPECT_EQ(summon.spawnsInCage["FROGFOOD_A"], 5);
    ASSERT_EQ(summon.flowerInvntry.size(), 1u);
    // The older map from flower to count becomes a list: the key is converted into the id and the
    // count 2 is stored in tag.
    EXPECT_EQ(summon.flowerInvntry[0].id, "setEgg_11_x");
    EXPECT_EQ(summon.flowerInvntry[0].tag, 2);
    EXPECT_EQ(summon.numRandomSummons, 12);
}

TEST_F(LegacyMigration, CreaturesConvertAndEveryGlowbugAddsToThePayout) {
    GlissomGameData data(true);
    GlissomLegacyMigration migration(data);
    const std::int64_t day = 86400;
    // Now is set by the test, so the age of a glowbug is exact: bought on day 980 it is 20 days
    // old, and bought on day 990 it is 10 days old.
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
    // These are the five entries of CreatureData. The mission butterfly comes from another bucket
    // and is not counted.
    EXPECT_EQ(migration.CreaturesRead, 5);
    // The gift is the one left out. The expired glowbug w3 is still a creature, which makes 5 - 1
    // = 4 in the list.
    EXPECT_EQ(migration.CreaturesLeftOut, 1);
    auto& creatures = data.creatureBucket.creatures;
    ASSERT_EQ(creatures.size(), 4u);
    // Type and species are put into lower case, level 2 becomes 4, and shift is read as a number
    // although the answer holds the text "3".
    EXPECT_EQ(creatures[0].entityType, "pupa");
    EXPECT_EQ(creatures[0].currLevel, 4);
    EXPECT_EQ(creatures[0].shift, 3);
    EXPECT_EQ(creatures[0].speciesIdentifier, "s01");
    EXPECT_EQ(creatures[0].homeRoomID, "g14711");
    // The raw entry has no position, so the migration supplies one. The mission butterfly below
    // also gets one that the answer does not contain.
    EXPECT_EQ(creatures[0].GetPos(), (std::array<float, 3>{-8.47f, -11.36f, 0}));
    // (90 - 20) x 10 and (30 - 10) x 5; the expired one owes nothing.
    EXPECT_EQ(migration.RequiredHCPayout, 800);
    // The payout is also written into the player's bucket, so it is saved with the document and
    // not lost with the migration object.
    EXPECT_EQ(data.playerBucket.attributes.migrationGlowbugPayout, 800);
    // The number at the end of "glowbug3" is dropped. The payout depends on that number, and after
    // the conversion the saved creature no longer shows it.
    EXPECT_EQ(creatures[1].speciesIdentifier, "glowbug");
    EXPECT_EQ(data.missionBucket.attributes.missionButterfly->GetPos(), (std::array<float, 3>{1, 4, -40}));
}

// A glowbug bought at time 0 is 1000 days old and owes nothing. It still counts as found, but the
// payout member stays unset, so finding a glowbug and owing something are separate results.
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
    // The text breaks off inside an object. A successful run raises the goal g1 from 1 to 2, as
    // the first test shows, so the unchanged 1 means that the run stopped before it altered any
    // bucket.
    EXPECT_FALSE(migration.Migrate(R"({"DecorData":{"attributes":{)"));
    EXPECT_EQ(data.goalBucket.attributes.completed["g1"], 1);
    EXPECT_TRUE(log.contains("is not JSON"));
}

TEST(LegacyIds, RoomsAndFlowersConvert) {
    // The conversions are static and need neither a document nor an engine, so this is a plain
    // TEST.
    EXPECT_EQ(GlissomLegacyMigration::ConvertRoomID("m14707"), "g14707");
    // The bar becomes an underscore in both flower ids, but only set_11 gets the prefix "setEgg"
    // and set_02 keeps "set". The conversion therefore depends on the set's number.
    EXPECT_EQ(GlissomLegacyMigration::ConvertFlowerID("set_11|x"), "setEgg_11_x");
    EXPECT_EQ(GlissomLegacyMigration::ConvertFlowerID("set_02|x"), "set_02_x");
}

TEST_F(LegacyMigration, ExtraPopulationAddsClearedRoomsAndChopsInTheRoomOrder) {
    // The collection block is pasted into the raw answer as text, comma included, so an empty
    // string leaves the bucket out altogether.
    struct Case {
        const char* collection;
        std::int32_t chopped;
        std::int32_t cleared;
        eng::FlatMap<std::string, std::int32_t> stages;
    };
    // 5 extra population gives 2 rooms: the map of one room is short of the 4 cleared, so up to 3
    // rooms of the table are added (m14711 is there already). Without the collection only one is.
    const Case cases[] = {
        {R"("CollectionData":{"attributes":{"playerExtraPopulation":5}},)",
         14,
         4,
         {{"g19720", 5}, {"g14707", 5}, {"g14711", 3}, {"g14710", 5}}},
        {"", 4, 2, {{"g19720", 5}, {"g14711", 3}}},
    };
    for (const Case& c : cases) {
        GlissomGameData data(true);
        GlissomLegacyMigration migration(data);
        // With the collection, two extra rooms add 2 to the cleared count (2 + 2 = 4) and 10 to
        // the chops (4 + 10 = 14). Without it both counters stay as sent, and the map still gets 2
        // - 1 = 1 room because it lists fewer rooms than were cleared.
        ASSERT_TRUE(migration.Migrate(std::string("{") + c.collection +
                                      R"("ExpansionData":{"attributes":{"expStgMap":{"m14711":3},)"
                                      R"("numberExpansionChopped":4,"numberExpansionsCleared":2}}})"));
        EXPECT_EQ(data.expansionBucket.numberExpansionChopped, c.chopped) << c.collection;
        EXPECT_EQ(data.expansionBucket.numberExpansionsCleared, c.cleared) << c.collection;
        // Rooms added from the table get stage 5, while g14711 came with the answer and keeps its
        // stage 3. A fill that overwrote existing rooms would fail here.
        EXPECT_EQ(data.expansionBucket.expStgMap, c.stages) << c.collection;
    }
    // The log collects the lines of both cases. This one comes from the first, the only case with
    // extra population.
    EXPECT_TRUE(log.contains("Added 2 extra rooms and 10 chops."));
}

TEST_F(LegacyMigration, NectarGoesToTheFirstPollenFlowerOfItsRoomAndCreaturesTakeTheEntityLayer) {
    GlissomGameData data(true);
    GlissomLegacyMigration migration(data);
    // The butterfly stands first in the same room, so the test tells the first creature of the
    // room from the first hdFlower. The nectar m14711_1 belongs to a room where no creature lives.
    ASSERT_TRUE(migration.Migrate(
        R"({"CreatureData":{)"
        R"("a":{"entityType":"butterfly","GUID":"b","homeRoomID":"m14707"},)"
        R"("b":{"entityType":"hdFlower","GUID":"f1","homeRoomID":"m14707"},)"
        R"("c":{"entityType":"hdFlower","GUID":"f2","homeRoomID":"m14707"}},)"
        R"("NectarData":{"attributes":{"generatedNectar":["m14707_2","m14711_1","m14707_3"]}}})"));
    const auto& creatures = data.creatureBucket.creatures;
    ASSERT_EQ(creatures.size(), 3u);
    EXPECT_FALSE(creatures[0].generatedNectar);
    // The first flower takes both nectars of its room in their order, with the room part
    // converted. The second flower gets no share, and the nectar of the other room goes to nobody.
    EXPECT_EQ(creatures[1].generatedNectar, (std::vector<std::string>{"g14707_2", "g14707_3"}));
    EXPECT_FALSE(creatures[2].generatedNectar);
    // The raw entries have no layer, so the value is set during conversion and is the same for the
    // butterfly and the flowers.
    for (const auto& creature : creatures) EXPECT_EQ(creature.layerID, "7");
}

TEST_F(LegacyMigration, TheOlderMiniEventConvertsAndAnUnusableRewardPathIsKeptAside) {
    GlissomGameData data(true);
    GlissomLegacyMigration migration(data);
    ASSERT_TRUE(migration.Migrate(
        R"({"MiniEventData":{"attributes":{"tutorialData":{"miniEventTutClaimSeeds":1},)"
        R"("activeMiniEvent":{"id":"e1","endTime":5000,"milestoneData":{)"
        R"("1":{"rewardDetails":{"speciesID":"s01"}},"2":{"rewardDetails":{"id":"DECOR_NEWFORM_x"}}}},)"
        R"("persistentInventory":{"seedPackA":3}}}})"));
    // One tutorial step with a count above 0 is enough. The second half of the test has the same
    // step at 0 and gets false.
    EXPECT_TRUE(migration.MiniEventTutorialPlayed);
    const auto& current = data.miniEventTarsuBucket;
    ASSERT_TRUE(current.activeMiniEvent);
    EXPECT_EQ(current.activeMiniEvent->id, "e1");
    EXPECT_EQ(current.persistentInventory.seedPackA, 3);
    // The event itself is taken over, but its reward path is not, so the bucket's list stays
    // unset. The path and its end time are kept on the migration object instead.
    EXPECT_FALSE(current.rewardData.rewardContents);
    EXPECT_EQ(migration.OldMiniEventEndStamp, 5000);
    // The path is kept aside as a whole, including the first row that is usable by itself. A
    // speciesID becomes "egg_" plus the species, while a reward given by id keeps its text.
    EXPECT_EQ(migration.OldMiniEventRewardList,
              (std::vector<std::vector<std::string>>{{"egg_s01"}, {"DECOR_NEWFORM_x"}}));

    // A usable path stays in the bucket and nothing is kept aside; an untouched tutorial is not played.
    GlissomGameData other(true);
    // A new document and migration are needed, because the first migration already holds a reward
    // list and the tutorial flag from the run above.
    GlissomLegacyMigration plain(other);
    ASSERT_TRUE(plain.Migrate(
        R"({"MiniEventData":{"attributes":{"tutorialData":{"miniEventTutClaimSeeds":0},)"
        R"("activeMiniEvent":{"id":"e2","milestoneData":{"1":{"rewardDetails":{"speciesID":"s02"}}}}}}})"));
    EXPECT_FALSE(plain.MiniEventTutorialPlayed);
    EXPECT_EQ(other.miniEventTarsuBucket.rewardData.rewardContents,
              (std::vector<std::vector<std::string>>{{"egg_s02"}}));
    EXPECT_FALSE(plain.OldMiniEventRewardList);
}

TEST_F(LegacyMigration, TutorialStepsFollowTheOlderListAndWhatThePlayerHadDone) {
    using List = std::vector<std::string>;
    // The completed list holds feedFly twice. The first one becomes feedFrog and the second stays,
    // which gives a, feedFrog, feedFly in every case below.
    const char* older = R"("TutorialData":{"attributes":{"firstTime":false,"complete":true,)"
                        R"("completelist":["a","feedFly","feedFly"],"statList":{"s1":2}}})";
    const char* decorations = R"("DecorData":{"attributes":{"decorPlaced":{"m1":"d1"}}})";
    const char* emptyDecorations = R"("DecorData":{"attributes":{}})";
    const char* played = R"("MiniEventData":{"attributes":{"tutorialData":{"miniEventTutFertiliser":2}}})";
    const char* glowbug =
        R"("CreatureData":{"w":{"entityType":"glowbug","speciesIdentifier":"glowbug1","attributes":{"misc":{"timeBought":0}}}})";
    struct Case {
        std::vector<const char*> blocks;
        int summons;
        int score;
        List added;
    };
    const List mini = {"MINI_EVENT_TUT_CLAIMSEEDS",   "MINI_EVENT_TUT_OPENSEEDS",
                       "MINI_EVENT_TUT_FERTILISER",   "MINI_EVENT_TUT_PLANTSEEDS",
                       "MINI_EVENT_TUT_HARVESTPLANT", "MINI_EVENT_TUT_CLAIMREWARD"};
    const List glow = {"spawnGlowbug", "unlockGlowbug", "leavingGlowbug"};
    // The parts are put together in the given order. The lists are compared as vectors, so the
    // order in which the migration appends its steps matters as much as their presence.
    auto join = [](std::initializer_list<List> parts) {
        List out;
        for (const List& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // A score of 450 without summons adds only the frog steps, so the three steps before them in
    // the second case come from its 10 summons. In the last case the glowbug steps appear although
    // the answer has no glowbug, because the score is enough for them too.
    const Case cases[] = {
        {{older}, 0, 0, {}},
        {{older}, 10, 400, {"collectFly", "atrct4", "hrryEgg", "unlockFrog", "feedFrog"}},
        // Without a decoration block the list stops after the frog, whatever else was done.
        {{older, played, glowbug}, 0, 450, {"unlockFrog", "feedFrog"}},
        // A decoration block without decorations still lets the later steps run.
        {{older, emptyDecorations, played}, 0, 0, mini},
        {{older, decorations, played, glowbug}, 0, 0, join({{"clearingSpot", "placeDecor"}, mini, glow})},
        {{older, decorations},
         0,
         450,
         join({{"unlockFrog", "feedFrog", "clearingSpot", "placeDecor"}, glow})},
    };
    for (const Case& c : cases) {
        GlissomGameData data(true);
        // Summons and score are put into the document beforehand, as the raw answer has no bucket
        // for them. The migration judges progress by what the document already holds.
        if (c.summons) data.summonBucket.numSummons = c.summons;
        if (c.score) data.playerBucket.Inventory.score = c.score;
        GlissomLegacyMigration migration(data);
        std::string raw = "{";
        // The string starts as "{" with size 1, so the comma is left out before the first block
        // and written before each later one.
        for (const char* block : c.blocks) raw += std::string(raw.size() > 1 ? "," : "") + block;
        raw += "}";
        ASSERT_TRUE(migration.Migrate(raw)) << raw;
        const auto& tutorial = data.tutorialBucket;
        // In the cases with frog steps, feedFrog appears twice: once from the renamed feedFly and
        // once among the added steps. Appending does not check for steps already in the list.
        EXPECT_EQ(tutorial.completelist, join({{"a", "feedFrog", "feedFly"}, c.added})) << raw;
        EXPECT_FALSE(tutorial.firstTime);
        EXPECT_TRUE(tutorial.allComplete);
        // The older statList is a map from step to state. It becomes a list with one entry per
        // key, here s1 with state 2.
        ASSERT_EQ(tutorial.statList.size(), 1u);
        EXPECT_EQ(tutorial.statList[0].tutorialID, "s1");
        EXPECT_EQ(tutorial.statList[0].state, 2);
    }
}

TEST_F(LegacyMigration, WithoutAnOlderTutorialBucketTheTutorialIsLeftAsLoaded) {
    GlissomGameData data(true);
    data.tutorialBucket.completelist = {"x"};
    // Twenty summons and a placed decoration would both add steps if the answer had a tutorial
    // bucket. Without one, even this much progress leaves the list as it was.
    data.summonBucket.numSummons = 20;
    GlissomLegacyMigration migration(data);
    ASSERT_TRUE(migration.Migrate(R"({"DecorData":{"attributes":{"decorPlaced":{"m1":"d1"}}}})"));
    EXPECT_EQ(data.tutorialBucket.completelist, (std::vector<std::string>{"x"}));
}

// Each unit of a count becomes an entry of its own, so an unchecked 2000000000 would mean that
// many entries. 10000 is still taken in full.
TEST_F(LegacyMigration, ADecorationCountPastAnyInventoryIsNotTaken) {
    GlissomGameData data(true);
    GlissomLegacyMigration migration(data);
    ASSERT_TRUE(migration.Migrate(
        R"({"DecorData":{"attributes":{"decorInventory":{"d1":"2000000000","d2":"10000","d3":"-1"}}}})"));
    EXPECT_EQ(data.decorationBucket.decorInventory.size(), 10000u);
    // The first entry is d2, so the oversized d1 left nothing at all rather than a shortened
    // number of entries. With exactly 10000 entries, the -1 of d3 added none either.
    EXPECT_EQ(data.decorationBucket.decorInventory.front().decorID, "d2");
}
