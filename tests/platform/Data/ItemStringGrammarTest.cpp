// The item-string grammar: exact words before patterns, patterns in their order, each searched for its
// leftmost match, and the captured groups handed back in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Data/ItemStringGrammar.h"
#include "platform/Data/Reference.h"

namespace {

using VerrinGamePlatform::Data::ItemStringGrammar;
using C = VerrinGamePlatform::Enumerations::SheetItemCategories;

// One item string with the category and the captured groups it must give. An empty list means that
// the match hands back no groups, which differs from a group that matched nothing: "012B" gives an
// empty first group and then "012B".
struct Case {
    const char* item;
    C category;
    std::vector<std::string> groups;
};

// The near misses matter most here. "XHC_50" still counts as HC_50 because a pattern may match
// anywhere in the text, while "hc" is unknown because case counts. "set_123_050" fails since the
// index may not have three digits, and "egg_1234567890" gives only "123", as the match takes the
// first three digits and ignores the rest. A change to one pattern can move any of these to
// another category.
const Case kCases[] = {
    {"HC", C::HC, {}},
    {"SC", C::SC, {}},
    {"AC", C::AC, {}},
    {"HC_50", C::HC_Num, {"50"}},
    {"XHC_50", C::HC_Num, {"50"}},
    {"FB_10", C::FB_Num, {"10"}},
    {"HD_7", C::HD_Num, {"7"}},
    {"SC_250", C::SC_Num, {"250"}},
    {"AC_3", C::AC_Num, {"3"}},
    {"B_SC_5", C::SC_Num, {"5"}},
    {"B_DoubleNectar", C::Buff, {"DoubleNectar"}},
    {"WB_DoubleNectar", C::WeekendBonus, {"DoubleNectar"}},
    {"Ability", C::Ability, {}},
    {"CarpenterBee", C::CarpenterBee, {}},
    {"bumbleBee", C::BumbleBee, {}},
    {"BeeFly", C::BeeFly, {}},
    {"piggyBank", C::PiggyBank, {}},
    {"FlyThin_3", C::Fly_Num, {"Thin", "3"}},
    {"FlyFat", C::Fly, {"Fat"}},
    {"DECOR_012B", C::Decoration, {"012B"}},
    {"DECOR_012B_extra", C::Decoration, {"012B"}},
    {"DECOR_012B:1", C::Decoration, {"012B"}},
    {"012B", C::DecorationNewFormat, {"", "012B"}},
    {"EXPDRESC_ABC", C::StorageExpandRes, {}},
    {"EXPDRESC_B", C::StorageExpandRes, {}},
    {"EXPDRESC_B_3", C::StorageExpandRes_Num, {"3"}},
    {"rarity_3_050", C::AttractBasicFlower, {"rarity", "3", "_", "050"}},
    {"rarity_3|050", C::AttractBasicFlower, {"rarity", "3", "|", "050"}},
    {"set_12_100", C::AttractBasicFlower, {"set", "12", "_", "100"}},
    {"set_123_050", C::Unknown, {}},
    {"setEgg_7_100", C::AttractSetEggFlower, {"7", "_", "100"}},
    {"egg_104|050", C::AttractEggFlower, {"104", "050"}},
    {"egg_104", C::Egg_ID, {"104"}},
    {"egg_104|7", C::Egg_ID, {"104"}},
    {"egg_1234567890", C::Egg_ID, {"123"}},
    {"egg_rare", C::Egg_Rarity, {"rare"}},
    {"egg_0012", C::Egg_Rarity, {"0012"}},
    {"egg_001_5", C::Egg_Rarity, {"001_5"}},
    {"adult_012_3", C::Adult, {"012", "3"}},
    {"seedPackA_4", C::SeedPack_Num, {"4"}},
    {"seedPackB", C::SeedPack, {}},
    {"rose_seed", C::Seed, {"rose"}},
    {"fertiliserA_2", C::Fertiliser_Num, {"2"}},
    {"fertiliserB", C::Fertiliser, {}},
    {"glowbug", C::GlowBug, {}},
    {"glowbug_3", C::GlowBug_Num, {"3"}},
    {"glowbug_7", C::GlowBug_Num, {"7"}},
    {"glowbug2", C::GlowBug, {}},
    {"glowbug4", C::GlowBug, {}},
    {"glowbu4", C::GlowBug, {}},
    {"xglowbug1y", C::GlowBug, {}},
    {"WispNets", C::WispNets, {}},
    {"WispNets_5", C::WispNets_Num, {"5"}},
    {"WispBurst", C::WispBurst, {}},
    {"WispBurst_2", C::WispBurst_Num, {"2"}},
    {"WispHurryItem", C::WispHurryItem, {}},
    {"WispHurryItem_9", C::WispHurryItem_Num, {"9"}},
    {"Score", C::Score, {}},
    {"FrogRays", C::FrogRays, {}},
    {"Question", C::Question, {}},
    {"hc", C::Unknown, {}},
    {"", C::Unknown, {}},
    {"HC_50\n", C::HC_Num, {"50"}},
};

TEST(ItemStringGrammarTest, ClassifiesEachKindWithItsGroups) {
    ItemStringGrammar grammar;
    // Starts with a leftover and is reused for every case, so a call that failed to clear the list
    // would be caught, also where nothing is captured or nothing matches.
    std::vector<std::string> groups{"stale"};
    for (const auto& c : kCases) {
        const C category = grammar.GetCategoryForItem(c.item, groups);
        EXPECT_EQ(category, c.category) << c.item;
        EXPECT_EQ(groups, c.groups) << c.item;
    }
}

TEST(ItemStringGrammarTest, WordsComeBeforeThePatternsInTheirOrder) {
    ItemStringGrammar grammar;
    // The counts are fixed, so adding a word or a pattern means changing them here and checking
    // the positions below.
    ASSERT_EQ(grammar.Words().size(), 16u);
    ASSERT_EQ(grammar.Patterns().size(), 29u);
    EXPECT_EQ(grammar.Words().front().second, "HC");
    EXPECT_EQ(grammar.Words().back().second, "EXPDRESC_ABC");
    EXPECT_EQ(grammar.Patterns().front().category, C::FB_Num);
    // These two neighbours both begin with "egg_", so their order decides. "egg_0012" is taken by
    // the first as a rarity, and only what that one refuses, such as "egg_104", reaches the second
    // as an id. Swapped, "egg_0012" could be claimed as an id.
    EXPECT_EQ(grammar.Patterns()[18].category, C::Egg_Rarity);
    EXPECT_EQ(grammar.Patterns()[19].category, C::Egg_ID);
    EXPECT_EQ(grammar.Patterns().back().category, C::WispHurryItem_Num);
    // "glowbug" and "EXPDRESC_ABC" are words; a pattern would answer otherwise for the second.
    std::vector<std::string> groups;
    EXPECT_EQ(grammar.GetCategoryForItem("EXPDRESC_ABC", groups), C::StorageExpandRes);
    // The list is empty because the word was matched as a whole, before any pattern could capture
    // a part of it.
    EXPECT_TRUE(groups.empty());
}

TEST(ItemStringGrammarTest, SetEggIsNeverAnswered) {
    ItemStringGrammar grammar;
    std::vector<std::string> groups;
    // Covers both spellings and several tails. The test fixes only what the answer is not, so the
    // categories these texts do get can change without failing it.
    for (const char* item : {"setEgg", "SetEgg", "setEgg_1", "setEgg_1_10", "setEgg_100_100"})
        EXPECT_NE(grammar.GetCategoryForItem(item, groups), C::SetEgg) << item;
}

TEST(ItemStringGrammarTest, TheDatabaseClassifiesBeforeAnyTableLoads) {
    // Neither an engine nor a container nor a start is needed, so callers may classify items
    // before the data is there. The answer must be the same as the grammar gives by itself.
    VerrinGamePlatform::Data::Reference reference;
    std::vector<std::string> groups;
    EXPECT_EQ(reference.GetCategoryForItem("egg_0012", groups), C::Egg_Rarity);
    EXPECT_EQ(groups, std::vector<std::string>{"0012"});
}

}  // namespace
