// Which summon flowers the menu offers and the frog and bee-fly drop, and the frog's random drop.
#include <gtest/gtest.h>

#include "tests/platform/Managers/RulesFixture.h"

namespace {

using Ids = std::vector<std::string>;

class CollectionManagerFlowersTest : public test::RulesFixture {
protected:
    CollectionManagerFlowersTest() {
        // Two open NORMAL sets, one NORMAL set not yet open, and a FROG set.
        auto frog = MakeSet("SF", 4, 4);
        frog->flowerPercent = 30;
        auto first = MakeSet("S001", 1, 1);
        first->flowerPercent = 50;
        auto closed = MakeSet("S003", 3, 1, 1000);
        closed->flowerPercent = 20;
        table<SetDetailsItem>().items = {first, MakeSet("S002", 2, 1), closed, frog};
        table<SummoningDataItem>().items = {Row("set", "Asia", 1, 0, {"S001", "S003"}), Row("set", "Europe", 2, 0, {"S002", "SF"}),
                                            Row("setEgg", "Frog", 7, 0, {"SF"})};
        Tiers({10, 20, 50});
        setMisc({{"frogUnlckScr", "0"}});
        reference.ManualStart();
    }
};

TEST_F(CollectionManagerFlowersTest, TheSetMenuListsEachOpenNormalSetAtEveryTierInRowOrder) {
    EXPECT_EQ(rules.GetAllPossbileMenuFlowersForTrait("SET"),
              (Ids{"set_1_010", "set_1_020", "set_1_050", "set_2_010", "set_2_020", "set_2_050"}));
    EXPECT_EQ(rules.GetAllPossbileMenuFlowersForTrait("REGION"), rules.GetAllPossbileMenuFlowersForTrait("SET"));
}

TEST_F(CollectionManagerFlowersTest, AFrogSetIsInTheFrogAndSpecialListsOnly) {
    struct Case {
        const char* list;
        Ids flowers;
        bool holdsFrogSet;
    };
    const Case cases[] = {
        {"menu SET", rules.GetAllPossbileMenuFlowersForTrait("SET"), false},
        {"menu SETEGG", rules.GetAllPossbileMenuSpecialFlowers(), true},
        {"frog SET", rules.GetAllPossbileFrogDropFlowersForTrait("SET"), true},
        {"frog SETEGG", rules.GetAllPossbileFrogDropFlowersForTrait("SETEGG"), true},
        {"bee-fly SET", rules.GetAllPossbileBeeFlyRewardFlowersForTrait("SET"), false},
        {"bee-fly SETEGG", rules.GetAllPossbileBeeFlyRewardFlowersForTrait("SETEGG"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const bool holds = std::any_of(c.flowers.begin(), c.flowers.end(),
                                       [](const std::string& id) { return id.find("_4_") != std::string::npos; });
        EXPECT_EQ(holds, c.holdsFrogSet);
    }
    EXPECT_EQ(rules.GetAllPossbileFrogDropFlowersForTrait("SETEGG"), (Ids{"setEgg_4_010", "setEgg_4_020", "setEgg_4_050"}));
}

// The closed set's weight goes to the others: with every set but one shut out, the roll always lands on it.
TEST_F(CollectionManagerFlowersTest, AFrogSetRollLandsOnTheOnlyValidSet) {
    table<SetDetailsItem>().items[3]->canAccess = 0;  // the frog set too
    for (float r : {0.0f, 50.0f, 99.0f, 100.0f}) {
        SCOPED_TRACE(r);
        rng.queueInt(0);  // the Set trait
        rng.queueFloat(r);
        EXPECT_EQ(rules.CalculateRandomFlowerForFrogTreat(20), "set_1_020");
    }
}

}  // namespace
