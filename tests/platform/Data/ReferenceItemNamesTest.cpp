// The display texts of item strings: currencies with their counts, flowers with their percent and name,
// counted kinds with " x" and the count, buffs by their record, the kinds shown by a fixed key, and the
// fallbacks; the shop-pack form and the amount form.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Text/FormatException.h"
#include "platform/Data/Reference.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ReferenceTables.h"

namespace {

using namespace VerrinGamePlatform::Data;

class ReferenceItemNamesTest : public ::testing::Test {
protected:
    eng::Engine engine{test::engineOptions()};
    test::ReferenceTables tables{
        []<class T>(const char*) { return std::make_unique<test::FakeDatabaseTable<T>>(); }};
    test::FakeLocalisationProvider texts;
    Reference reference;

    template <class T>
    test::FakeDatabaseTable<T>& fake() {
        return static_cast<test::FakeDatabaseTable<T>&>(*tables.get<T>());
    }

    void SetUp() override {
        for (const auto& [setID, index] : {std::pair<const char*, int>{"Meadow", 12}, {"Hundred", 104}}) {
            auto item = std::make_shared<SetDetailsItem>();
            item->setID = setID;
            item->traitIndex = index;
            fake<SetDetailsItem>().items.push_back(item);
        }
        auto buff = std::make_shared<BuffItem>();
        buff->id = "B_DoubleNectar";
        buff->name = "BUFF_DOUBLE";
        fake<BuffItem>().items = {buff};
        texts.texts = {{"HC_1_STRING", "gem"},
                       {"HC_PLURAL", "gems"},
                       {"SC_PLURAL", "dewdrops"},
                       {"Rare", "Rare"},
                       {"Small", "Small"},
                       {"Meadow", "Meadow Set"},
                       {"EXPDRESC_A", "Twig"},
                       {"FlyThin", "Thin fly"},
                       {"fertiliserA", "Fertiliser"},
                       {"DAYS_OF_GLOWBUG", "Glowbug days"},
                       {"seedPackA_PLURAL", "Basic packs"},
                       {"seedPackB_PLURAL", "Super packs"},
                       {"BASIC_SEEDPACK", "Basic pack"},
                       {"SUPER_SEEDPACK", "Super pack"},
                       {"104", "Blue Morpho"},
                       {"WispBurst", "Burst"},
                       {"BUFF_DOUBLE", "Double nectar"}};
        test::ReferenceTables::Services services;
        services.localisationProvider = &texts;
        tables.init(reference, services);
        reference.ManualStart();
    }
};

TEST_F(ReferenceItemNamesTest, DisplayTextsByKind) {
    // An unknown key shows as "?" and the key.
    const std::pair<const char*, const char*> cases[] = {
        {"FB_1", "1 gem"},  // FB counts as HC
        {"HC_50", "50 gems"},
        {"SC_250", "250 dewdrops"},
        {"AC_1", "1 ?AC_1_STRING"},
        {"XHC_5", "5 ?XHC_PLURAL"},  // found anywhere, the currency is the first piece
        {"EXPDRESC_A_5", "Twig x5"},
        {"rarity_3_050", "50% Rare"},
        {"size_1|010", "10% Small"},
        {"setEgg_12_100", "100% Meadow Set"},  // a set flower shows its set's name
        {"egg_104|050", "50% ?Hundred"},       // an egg flower looks up the set of trait index 104
        {"set_99_010", "10% "},                // no set of the index: no name
        {"B_DoubleNectar", "Double nectar"},
        {"B_Unknown", ""},
        {"FlyThin_3", "Thin fly x3"},
        {"fertiliserA_2", "Fertiliser x2"},
        {"glowbug_3", "Glowbug days"},  // the count is not shown
        {"seedPackA_4", "Basic packs x4"},
        {"seedPackB_2", "Super packs x2"},
        {"seedPackA", "Basic pack"},
        {"seedPackB", "Super pack"},
        {"egg_104", "Blue Morpho"},
        {"adult_104_3", "Blue Morpho"},
        {"WispBurst", "Burst"},
        {"WispBurst_2", "Burst"},
        {"HD_50", "?HD_50"},  // not a currency here
        {"DECOR_012B", "?DECOR_012B"},
        {"HCBOX_2", "?HCBOX x2"},  // other kinds holding "HC": the first piece and the count
        {"HCBOX", "?HCBOX"},
        {"Question", "?Question"},
    };
    for (const auto& [item, text] : cases)
        EXPECT_EQ(reference.GetLocalisedNameForItem(std::string(item)), text) << item;
    EXPECT_EQ(reference.GetLocalisedNameForItem(std::nullopt), "");
}

TEST_F(ReferenceItemNamesTest, ShopPackContentsAndAmounts) {
    const std::pair<std::pair<const char*, int>, const char*> packs[] = {
        {{"rarity_3_050", 2}, "50% Rare"},         {{"egg_104", 3}, "Blue Morpho"},
        {{"DECOR_012B", 2}, "?DECOR_012B_PLURAL"}, {{"DECOR_012B", 1}, "?DECOR_012B"},
        {{"HC_50", 5}, "?HC_50_PLURAL"},  // no currency form here
    };
    for (const auto& [args, text] : packs)
        EXPECT_EQ(reference.GetLocalisedNameForItem(args.first, args.second), text) << args.first;

    const std::pair<const char*, const char*> amounts[] = {
        {"HD_50", "50"},
        {"HC:25", "25"},
        {"SC_10", "10"},
        {"FB_3", "3"},
        {"DECOR_012B:1", "?DECOR_012B"},
        {"egg_104:2", "Blue Morpho"},
        {"rarity_3_050", "50% Rare"},
    };
    for (const auto& [item, text] : amounts)
        EXPECT_EQ(reference.GetLocalisedNameOrAmount(item), text) << item;
}

TEST_F(ReferenceItemNamesTest, CountsThatAreMissingOrNoNumbersFail) {
    EXPECT_THROW(reference.CurrencyLocalisation("SC_many"), eng::FormatException);
    EXPECT_THROW(reference.CurrencyLocalisation("SC"), std::out_of_range);
    EXPECT_THROW(reference.FlowerLocalisation("rarity_3"), std::out_of_range);
    EXPECT_THROW(reference.GetLocalisedNameOrAmount("HC"), std::out_of_range);
    EXPECT_EQ(reference.CurrencyLocalisation("SC_1"), "1 ?SC_1_STRING");
}

}  // namespace
