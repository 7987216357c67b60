// The game database's waits, yields and prices: their rounding (nearest with halves to even, up, or
// truncated), the level clamp, the remarkable waits, the buffs they read and the misc values they use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Data/LayEggRarityCost.h"
#include "platform/Data/NectarRarityMultiplier.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/MiscManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ReferenceTables.h"

namespace {

using namespace VerrinGamePlatform::Data;

// Every multiplier starts at 1 and so leaves prices, waits and yields as they are. A test changes
// just the one it is about.
class FakeBuffManager : public VerrinGamePlatform::Managers::IBuffManager {
public:
    float eggLayPrice = 1, fuseCost = 1, scHarvest = 1, timeEgg = 1, pollenTime = 1, summonFlowerCost = 1;
    float GetMultiplierEggLayPrice() const override { return eggLayPrice; }
    float GetMultiplierFuseCost() const override { return fuseCost; }
    float GetMultiplierSCHarvest() const override { return scHarvest; }
    float GetMultiplierTimeEgg() const override { return timeEgg; }
    float GetMultiplierPollenTime() const override { return pollenTime; }
    float GetMultiplierSummonFlowerCost() const override { return summonFlowerCost; }
    // Applying a buff does nothing here, so the multipliers change only when a test sets them.
    void ApplyBuff(const std::string&, int) override {}
};

class ReferenceWaitsAndCostsTest : public ::testing::Test {
protected:
    eng::Engine engine{test::engineOptions()};
    test::ReferenceTables tables{
        []<class T>(const char*) { return std::make_unique<test::FakeDatabaseTable<T>>(); }};
    VerrinGamePlatform::Managers::MiscManager misc;
    FakeBuffManager buffs;
    Reference reference;
    // The table and the fixture share this one object. A test can therefore change a wait or an
    // ability after the start, and the next call reads the new value.
    std::shared_ptr<SpeciesItem> butterfly = std::make_shared<SpeciesItem>();

    template <class T>
    test::FakeDatabaseTable<T>& fake() {
        // The unchecked cast relies on the factory above, which makes fake tables only.
        return static_cast<test::FakeDatabaseTable<T>&>(*tables.get<T>());
    }

    // Applies all three multipliers together, so a test that wants to change one has to repeat the
    // others. It may be called again after the start, as the flower test does.
    void setMisc(int remarkableMulti, int eggMulti, int flrSellMulti) {
        std::vector<std::shared_ptr<MiscItem>> records;
        int id = 1;
        for (const auto& [key, value] : {std::pair<std::string, int>{"remarkableMulti", remarkableMulti},
                                         {"eggMulti", eggMulti},
                                         {"flrSellMulti", flrSellMulti}}) {
            auto item = std::make_shared<MiscItem>();
            item->id = id++;
            item->key = key;
            item->value = std::to_string(value);
            records.push_back(item);
        }
        misc.ApplyValues(records, {});
    }

    void SetUp() override {
        butterfly->id = "001";
        butterfly->region = "S001";
        butterfly->rarity = "Rare";
        // Stage waits are in minutes. The values are picked for their seconds: 2.5 gives 150,
        // 0.375 gives 22.5, 0.125 gives 7.5 and 0.0125 gives 0.75. The two halves are exact as
        // floats, so they really test the rounding of ties.
        butterfly->stageWait0 = 2.5f;
        butterfly->stageWait3 = 0.375f;
        butterfly->stageWait4 = 0.125f;
        butterfly->stageWait5 = 0.0125f;
        butterfly->stageYeild0 = 2;
        butterfly->stageYeild5 = 7;
        butterfly->nectarTargetConstant = 10.0f;
        butterfly->tier3Cooldown = -1;
        auto set = std::make_shared<SetDetailsItem>();
        set->setID = "S001";
        set->layMulti = 2;
        fake<SpeciesItem>().items = {butterfly};
        fake<SetDetailsItem>().items = {set};
        misc.miscDict = std::make_shared<MiscDictionaries>();
        // The rarities are written in capitals here and as "Rare" on the species, so the cost
        // lookup has to ignore case. Epic is left out on purpose for the default.
        for (const auto& [rarity, cost] : {std::pair<const char*, int>{"COMMON", 1}, {"RARE", 3}}) {
            LayEggRarityCost entry;
            entry.rarity = rarity;
            entry.cost = cost;
            misc.miscDict->layEggRarityCost.push_back(entry);
        }
        NectarRarityMultiplier nectar;
        nectar.rarity = "RARE";
        nectar.multiplier = 2;
        misc.miscDict->nectarRarityMultipliers.push_back(nectar);
        setMisc(3, 2, 3);
        tables.init(reference, &misc, nullptr, &buffs);
        reference.ManualStart();
    }

    static SummonFlowerItem flower(float percentage, int value) {
        SummonFlowerItem item;
        item.percentage = percentage;
        item.value = value;
        return item;
    }
};

TEST_F(ReferenceWaitsAndCostsTest, LevelWaitsRoundHalvesToEvenAndClampTheLevel) {
    const struct {
        int level;
        int seconds;
    } cases[] = {{0, 150}, {5, 1}, {4, 8}, {3, 22}, {-3, 150}, {9, 1}};
    // 22.5 goes down to 22 and 7.5 up to 8, each to the even neighbour. Level -3 counts as 0 and
    // level 9 as 5.
    for (const auto& c : cases)
        EXPECT_EQ(reference.GetWaitTimeForSpecies("001", c.level), c.seconds) << c.level;
}

TEST_F(ReferenceWaitsAndCostsTest, RemarkableWaits) {
    // A remarkable species waits a full day at level 5 in place of the 1 second from its data. At
    // level 4 the flag changes nothing.
    EXPECT_EQ(reference.GetWaitTimeForSpecies("001", true, 5), 86400);
    EXPECT_EQ(reference.GetWaitTimeForSpecies("001", true, 4), 8);
    EXPECT_EQ(reference.GetWaitTimeForSpecies("001", false, 5), 1);
    butterfly->stageWait = 10;
    // 10 minutes are 600 seconds, and the remarkable multiplier of 3 makes 1800, which is below
    // the minimum of 7200. With 60 minutes the result is 10800 and stands as it is.
    EXPECT_EQ(reference.GetWaitTimeForCaterpillar("001", true), 7200);  // 1800 raised to the floor
    EXPECT_EQ(reference.GetWaitTimeForCaterpillar("001", false), 600);
    butterfly->stageWait = 60;
    EXPECT_EQ(reference.GetWaitTimeForCaterpillar("001", true), 10800);
    EXPECT_EQ(Reference::GetWaitTimeForGlowbug(), 86400);
}

TEST_F(ReferenceWaitsAndCostsTest, EggWaitMultipliesTheCaterpillarWaitThenTheBuff) {
    // This is 101 seconds written in minutes. The egg multiplier of 2 makes 202, and the buff of
    // 0.5 brings it back to 101 when the first flag asks for it.
    butterfly->stageWait = 101.0f / 60.0f;
    buffs.timeEgg = 0.5f;
    EXPECT_EQ(reference.GetWaitTimeForEgg("001", true, false), 101);
    EXPECT_EQ(reference.GetWaitTimeForEgg("001", false, false), 202);
}

TEST_F(ReferenceWaitsAndCostsTest, YieldsTruncateAndNectarTargetsRoundUp) {
    buffs.scHarvest = 1.5f;
    // 7 x 1.5 = 10.5 is cut to 10. With the flag false the buff is left out and the plain 7
    // remains.
    EXPECT_EQ(reference.GetYieldAmountForSpecies("001", 5, true), 10);
    EXPECT_EQ(reference.GetYieldAmountForSpecies("001", 5, false), 7);
    EXPECT_EQ(reference.GetNectarTargetForIDAndLevel("001", 0), 20);  // factor 1, rare multiplier 2
    // Level 4 counts as factor 5: 10 x 5 x 2 = 100. An unknown species has a target of 0, and a
    // rarity without an entry, like Common here, multiplies by 1.
    EXPECT_EQ(reference.GetNectarTargetForIDAndLevel("001", 4), 100);
    EXPECT_EQ(reference.GetNectarTargetForIDAndLevel("999", 4), 0);
    EXPECT_EQ(reference.GetNectarMultiplier("Common"), 1);
}

TEST_F(ReferenceWaitsAndCostsTest, LayCostRoundsUpAndFusingIsFree) {
    buffs.eggLayPrice = 0.9f;
    EXPECT_EQ(reference.GetLayCostForID("001", true), 6);  // 3 x 2 x 0.9 = 5.4
    // The unbuffed 3 x 2 is already 6, so both calls agree only because the buffed 5.4 is rounded
    // up.
    EXPECT_EQ(reference.GetLayCostForID("001", false), 6);
    EXPECT_EQ(reference.GetLayCostForID("999", true), 0);
    // A rarity missing from the cost list is charged 1, whereas an unknown species costs 0.
    EXPECT_EQ(reference.GetLayEggRarityCost("Epic"), 1);
    EXPECT_EQ(reference.GetFuseCostForID("001", true), 0);
    EXPECT_EQ(reference.GetFuseCostForID("001", false), 0);
    EXPECT_FALSE(reference.DoesMothHaveAlternateForm("001"));
}

TEST_F(ReferenceWaitsAndCostsTest, AdjustPercentage) {
    const struct {
        float in, out;
    } cases[] = {
        {0.1f, 0.125f}, {0.2f, 0.25f}, {0.5f, 0.5f}, {0.1f + 5e-8f, 0.125f}, {0.1f + 2e-7f, 0.1f + 2e-7f},
        {0.0f, 0.0f},   {1.0f, 1.0f}};
    // Only values next to 0.1 and 0.2 are moved, to an eighth and a quarter. A difference of 5e-8
    // still counts as 0.1, while 2e-7 is too far and comes back unchanged.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Reference::AdjustPercentage(c.in), c.out) << c.in;
}

TEST_F(ReferenceWaitsAndCostsTest, FlowerValues) {
    EXPECT_EQ(reference.GetSellValueForFlower(flower(0.1f, 8)), 3);  // 0.125 x 8 x 3
    // Setting the sell multiplier to 1 leaves exact halves, 2.5 and 3.5, for the checks on ties.
    setMisc(3, 2, 1);
    EXPECT_EQ(reference.GetSellValueForFlower(flower(0.5f, 5)), 2);  // 2.5 to even
    EXPECT_EQ(reference.GetSellValueForFlower(flower(0.5f, 7)), 4);  // 3.5 to even
    // The hard currency value rounds up, so 2.5 becomes 3 where the sell value gave 2. It is never
    // below 1 in these cases, even for a flower worth 0.
    EXPECT_EQ(Reference::GetHCValueForFlower(flower(0.5f, 5)), 3);
    EXPECT_EQ(Reference::GetHCValueForFlower(flower(0.1f, 4)), 1);
    EXPECT_EQ(Reference::GetHCValueForFlower(flower(0.1f, 0)), 1);
    buffs.summonFlowerCost = 0.5f;
    EXPECT_EQ(reference.GetBuyValueForFlower(flower(0.5f, 5), false), 3);
    EXPECT_EQ(reference.GetBuyValueForFlower(flower(0.5f, 5), true), 2);  // 1.25 up
    std::vector<std::shared_ptr<SummonFlowerItem>> two{std::make_shared<SummonFlowerItem>(flower(0.5f, 5)),
                                                       std::make_shared<SummonFlowerItem>(flower(1.0f, 4))};
    // The buff applies to the list: 2.5 and 4 are halved to 1.25 and 2, which round up to 4
    // whether added first or rounded one by one. A null list costs 0.
    EXPECT_EQ(reference.GetBuyValueForFlowers(&two), 4);
    EXPECT_EQ(reference.GetBuyValueForFlowers(nullptr), 0);
}

TEST_F(ReferenceWaitsAndCostsTest, HardCurrencyUnlockCostByPositionInTheSet) {
    auto make = [](const char* id) {
        auto s = std::make_shared<SpeciesItem>();
        s->id = id;
        s->region = "S001";
        return s;
    };
    fake<SpeciesItem>().items = {butterfly, make("002"), make("003"), make("004")};
    // The species were put in after SetUp had started the database, so it must start again to list
    // them under their set.
    reference.ManualStart();
    // The price goes by position in the set: 400 for the first, 600 for the second and 750 from
    // the third on. An unknown species also pays 750.
    EXPECT_EQ(reference.GetHCUnlockCostForEventSpeciesID("001"), 400);
    EXPECT_EQ(reference.GetHCUnlockCostForEventSpeciesID("002"), 600);
    EXPECT_EQ(reference.GetHCUnlockCostForEventSpeciesID("003"), 750);
    EXPECT_EQ(reference.GetHCUnlockCostForEventSpeciesID("004"), 750);
    EXPECT_EQ(reference.GetHCUnlockCostForEventSpeciesID("999"), 750);
    // IDs are compared whole here, so "0011" is not cut to 001 and gives -1.
    EXPECT_EQ(reference.GetIndexOfSpeciesInSet("0011"), -1);
}

TEST_F(ReferenceWaitsAndCostsTest, AbilitiesAndMiniEventValues) {
    butterfly->abilityID = "-";
    butterfly->extraAbilityObj = {4, 2};
    // Both outputs start with leftover content to show that they are overwritten, and that an
    // unknown species empties them.
    std::string ability = "stale";
    std::vector<int> arg{9};
    reference.GetAbilityAndArgForID("001", ability, arg);
    EXPECT_EQ(ability, "-");
    EXPECT_EQ(arg, (std::vector<int>{4, 2}));
    reference.GetAbilityAndArgForID("999", ability, arg);
    EXPECT_EQ(ability, "");
    EXPECT_TRUE(arg.empty());
    EXPECT_EQ(reference.GetMiniEventValueForSpeciesID("001"), 15);  // Rare
    EXPECT_EQ(reference.GetUnlockedEventSetsCount(), 0);
    EXPECT_FALSE(reference.CanUnlockSpeciesWithHC("001"));
}

}  // namespace
