// Which summon flowers the menu offers and the frog and bee-fly drop, and the frog's random drop.
#include <gtest/gtest.h>

#include "platform/Managers/IEventManager.h"
#include "tests/support/RulesFixture.h"

namespace {
namespace flowers_test {

using Ids = std::vector<std::string>;

// A set event whose flowers are given, or none.
class FakeEvents : public VerrinGamePlatform::Managers::IEventManager {
public:
    std::optional<std::vector<std::string>> flowers;
    std::optional<std::vector<std::string>> GetEventSetFlowerIDs() const override { return flowers; }
    std::optional<std::string> GetEventTypeForSetID(const std::string&) const override { return std::nullopt; }
};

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
        tables.init(reference, &misc, &events);
        reference.ManualStart();
    }

    FakeEvents events;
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

TEST_F(CollectionManagerFlowersTest, ARunningSetEventsFlowerEndsEveryMenuListAndNoDropList) {
    events.flowers = Ids{"evt"};
    const Ids eventTiers = {"evt_010", "evt_020", "evt_050"};
    const auto endsWithEvent = [&](const Ids& list) {
        return list.size() >= 3 && Ids(list.end() - 3, list.end()) == eventTiers;
    };
    for (const char* trait : {"SET", "RARITY", "SIZE", "SETEGG"}) {
        SCOPED_TRACE(trait);
        EXPECT_TRUE(endsWithEvent(rules.GetAllPossbileMenuFlowersForTrait(trait)));
        for (const Ids& drops : {rules.GetAllPossbileFrogDropFlowersForTrait(trait),
                                 rules.GetAllPossbileBeeFlyRewardFlowersForTrait(trait)})
            EXPECT_EQ(std::count_if(drops.begin(), drops.end(),
                                    [](const std::string& id) { return id.starts_with("evt"); }),
                      0);
    }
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

// The mended fault: a drawn trait with nothing to drop (every set's chance at 0, no size rows) gave no key,
// and the flower id of none threw "No set with id ".
TEST_F(CollectionManagerFlowersTest, ATraitWithNothingToDropIsNeverDrawn) {
    for (const auto& set : reference.SetData) set->flowerPercent = 0;
    reference.SummoningData.push_back(Row("rarity", "Rare", 3, 0));
    reference.SummoningData.back()->flowerPercent = 40;
    for (int draw = 0; draw < 30; ++draw) {
        SCOPED_TRACE(draw);
        std::string flower;
        ASSERT_NO_THROW(flower = rules.CalculateRandomFlowerForAttractionPickUpEntity());
        EXPECT_EQ(flower, "rarity_3_010");
    }
    reference.SummoningData.pop_back();
    EXPECT_EQ(rules.CalculateRandomFlowerForAttractionPickUpEntity(), "");
    EXPECT_TRUE(log.contains("No flower can drop"));
}

}  // namespace flowers_test
}  // namespace
