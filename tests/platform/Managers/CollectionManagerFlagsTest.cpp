// The flag words missions ask of butterflies, and which butterflies can fly a mission.
#include <gtest/gtest.h>

#include "tests/support/RulesFixture.h"

namespace {

// Checks how a butterfly record becomes a list of words and how missions are matched against those
// words. Species data and the record's level give the words, and a mission accepts a butterfly
// whose list holds all the words it asks for. The rules keep such lists for live, stored and away
// butterflies, so tests that change who is present refresh them before asking again. Whether a
// match exists and which entities can be sent are separate questions, since sending needs a live
// entity.
class CollectionManagerFlagsTest : public test::RulesFixture {
protected:
    CollectionManagerFlagsTest() {
        auto species = Species("001", "S001", "Rare", "Small");
        // The word marked "##" appears, without its marks, when GetFullFlags is passed true, and
        // is left out when it is passed false.
        species->flagList = {"SPOTTED", "##NIGHT"};
        species->location = {"MEADOW"};
        table<SpeciesItem>().items = {species, Species("002", "SouthAmerica", "Common", "Large")};
        reference.ManualStart();
    }

    // The level feeds the LEVEL words, while the fuse level ranks the candidates in the
    // best-butterfly test, so the two are set apart.
    EntityDataItem Butterfly(const std::string& guid, int level, int fuseLevel = 0, const std::string& species = "001") {
        EntityDataItem record = Record("butterfly", species, fuseLevel, guid);
        record.currLevel = level;
        return record;
    }
};

TEST_F(CollectionManagerFlagsTest, AButterflysWordsAreItsFlagsTraitsSpeciesLevelsAndPlaces) {
    using Words = std::vector<std::string>;
    // Vectors compare in order, so these checks fix the order of the words too. Level 2 yields
    // LEVEL0, LEVEL1 and LEVEL2, which lets a higher butterfly meet a lower request.
    EXPECT_EQ(rules.GetFullFlags(Butterfly("g1", 2), false),
              (Words{"SPOTTED", "SMALL", "RARE", "S001", "001", "LEVEL0", "LEVEL1", "LEVEL2", "MEADOW"}));
    EXPECT_EQ(rules.GetFullFlags(Butterfly("g1", 0), true),
              (Words{"SPOTTED", "NIGHT", "SMALL", "RARE", "S001", "001", "LEVEL0", "MEADOW"}));
    EXPECT_EQ(rules.GetFullFlags(Butterfly("g2", 0, 0, "002"), false),
              (Words{"LARGE", "COMMON", "SOUTHAMERICA", "002", "AMERICA", "LEVEL0"}));
}

TEST_F(CollectionManagerFlagsTest, AMissionNeedsEveryOneOfItsWords) {
    const auto level2 = rules.GetFullFlags(Butterfly("g1", 2), false);
    const auto level3 = rules.GetFullFlags(Butterfly("g1", 3), false);
    struct Case {
        std::vector<std::string> mission;
        bool level2Flies, level3Flies;
    };
    // A mission with no words accepts every list. NIGHT fails for both butterflies because their
    // lists were built with false.
    const Case cases[] = {{{}, true, true},
                          {{"LEVEL3"}, false, true},
                          {{"SPOTTED", "RARE"}, true, true},
                          {{"NIGHT"}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.mission));
        EXPECT_EQ(rules.IsEntityValidForMission(level2, c.mission), c.level2Flies);
        EXPECT_EQ(rules.IsEntityValidForMission(level3, c.mission), c.level3Flies);
    }
}

TEST_F(CollectionManagerFlagsTest, AStoredButterflyCountsForAMissionButIsNeverSent) {
    save.storageBucket.storageItems = {Butterfly("g9", 4)};
    Live(Butterfly("g1", 1));
    EXPECT_TRUE(rules.AnyEntitiesValidForMission({"LEVEL4"}, false));
    EXPECT_TRUE(rules.GetAllEntitiesValidForMission({"LEVEL4"}, false).empty());
    // The stored level 4 butterfly has the word LEVEL1 as well, yet the size is 1 because g1 alone
    // is live.
    EXPECT_EQ(rules.GetAllEntitiesValidForMission({"LEVEL1"}, false).size(), 1u);
    rules.SetFlagsToNotConsiderStoredEntities();
    EXPECT_FALSE(rules.AnyEntitiesValidForMission({"LEVEL4"}, false));
}

TEST_F(CollectionManagerFlagsTest, TheButterflyAwayOnAMissionCountsWithOrWithoutStorageButIsNeverSent) {
    // Each word points at one butterfly: LARGE at the stored 002 and LEVEL3 at g5, which is away.
    // The live g1 has neither.
    save.storageBucket.storageItems = {Butterfly("g9", 0, 0, "002")};
    Live(Butterfly("g1", 0));
    missions.away = Butterfly("g5", 3);
    // A plain refresh, a clearing one and the storage-free one all take the butterfly that is out.
    EXPECT_TRUE(rules.AnyEntitiesValidForMission({"LEVEL3"}, false));
    rules.UpdateEntityFlagList(true, true);
    EXPECT_TRUE(rules.AnyEntitiesValidForMission({"LEVEL3"}, true));
    rules.SetFlagsToNotConsiderStoredEntities();
    EXPECT_TRUE(rules.AnyEntitiesValidForMission({"LEVEL3"}, false));
    EXPECT_FALSE(rules.AnyEntitiesValidForMission({"LARGE"}, false)) << "the stored butterfly stays out";
    // It has no live entity here, so it is not offered to fly again.
    EXPECT_TRUE(rules.GetAllEntitiesValidForMission({"LEVEL3"}, false).empty());
    EXPECT_EQ(rules.GetBestEntityValidForMission({"LEVEL3"}, false), nullptr);
    // Back from the mission: a clearing refresh drops it.
    missions.away.reset();
    // The refresh comes after the reset, so the lists are rebuilt without g5 and LEVEL3 finds
    // nobody.
    rules.UpdateEntityFlagList(false, true);
    EXPECT_FALSE(rules.AnyEntitiesValidForMission({"LEVEL3"}, false));
}

TEST_F(CollectionManagerFlagsTest, TheBestButterflyIsTheFirstOfTheHighestFuseLevel) {
    Live(Butterfly("g1", 0, 1));
    // g2 and g3 tie at fuse level 3. The reference is kept so the result can be compared by
    // address, which tells the two apart.
    GameEntity& firstThree = Live(Butterfly("g2", 0, 3));
    Live(Butterfly("g3", 0, 3));
    EXPECT_EQ(rules.GetBestEntityValidForMission({"SPOTTED"}, true), &firstThree);
    EXPECT_EQ(rules.GetBestEntityValidForMission({"NOTHING"}, true), nullptr);
}

}  // namespace
