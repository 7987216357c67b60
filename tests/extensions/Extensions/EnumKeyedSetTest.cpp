/*
 * Tests enum-keyed sets that are two parallel lists in JSON and an ordered map in memory. A load
 * pairs the lists by index and rebuilds the map, and a store writes the map back in its own order.
 * The test enum has unordered, repeated and negative values, so that member order and aliases
 * affect the results.
 */
#include "extensions/Extensions/EnumKeyedSet.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Text/ArgumentException.h"
#include "extensions/Extensions/EnumBoolSet.h"
#include "extensions/Extensions/EnumIntSet.h"
#include "extensions/Extensions/EnumMembers.h"

namespace {

// Read as unsigned, -1 is the largest value, so the ascending order is A, B, C, Last. AliasOfC
// shares the value 2 with C and must not show up as a member of its own.
enum class KeyedSlot : int { B = 1, A = 0, C = 2, AliasOfC = 2, Last = -1 };

}  // namespace

// A specialisation has to be declared in a namespace that encloses the template, so the unnamed
// namespace is closed before it and reopened after it.
template <>
struct eng::json::EnumNames<KeyedSlot> {
    static constexpr std::pair<KeyedSlot, std::string_view> names[] = {
        {KeyedSlot::B, "B"}, {KeyedSlot::A, "A"}, {KeyedSlot::C, "C"}, {KeyedSlot::AliasOfC, "AliasOfC"}, {KeyedSlot::Last, "Last"}};
};

namespace {

using namespace VerrinGamePlatform::Extensions;

// Copies the pairs in iteration order, so comparisons check the order as well as the contents.
template <class Set>
std::vector<std::pair<KeyedSlot, typename Set::Entry::second_type>> pairs(const Set& set) {
    return {set.begin(), set.end()};
}

TEST(EnumMembers, AscendingUnsignedValuesEachOnce) {
    std::vector<KeyedSlot> order;
    for (const auto& member : EnumMembers<KeyedSlot>::All()) order.push_back(member.first);
    EXPECT_EQ(order, (std::vector<KeyedSlot>{KeyedSlot::A, KeyedSlot::B, KeyedSlot::C, KeyedSlot::Last}));
    // Both names stand for 2, and the one listed first wins. A value without a name is given as
    // its number.
    EXPECT_EQ(EnumMembers<KeyedSlot>::Name(KeyedSlot::AliasOfC), "C");
    EXPECT_EQ(EnumMembers<KeyedSlot>::Name(static_cast<KeyedSlot>(7)), "7");
}

TEST(EnumBoolSet, LoadTakesTheFirstPositionOfAKeyAndStoresTheMapInOrder) {
    EnumBoolSet<KeyedSlot> set;
    // Key 0 occurs at positions 0 and 2 with the values true and false. Position 0 counts, so A
    // ends up true.
    ASSERT_TRUE(
        eng::json::fromJsonFieldOverwrite(R"({"_keys":[0,1,0],"_values":[true,false,false]})", set).ok());
    EXPECT_EQ(pairs(set), (std::vector<std::pair<KeyedSlot, bool>>{{KeyedSlot::A, true}, {KeyedSlot::B, false}}));
    EXPECT_TRUE(set.IsSet(KeyedSlot::A));
    EXPECT_FALSE(set.IsSet(KeyedSlot::B));
    EXPECT_FALSE(set.IsSet(KeyedSlot::C));  // not stored
    set.Set(KeyedSlot::C, true);
    set.Set(KeyedSlot::A, false);
    EXPECT_EQ(eng::json::toJsonField(set), R"({"_keys":[0,1,2],"_values":[false,false,true]})");
}

TEST(EnumIntSet, UnequalListsLoadUpToTheShorterAndALoadReplacesTheMap) {
    EnumIntSet<KeyedSlot> set;
    set.Set(KeyedSlot::Last, 9);
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"_keys":[0,1,2],"_values":[1,2]})", set).ok());
    // The third key has no value to pair with and is dropped. The pair for Last, set before the
    // load, is gone too.
    EXPECT_EQ(pairs(set), (std::vector<std::pair<KeyedSlot, int>>{{KeyedSlot::A, 1}, {KeyedSlot::B, 2}}));
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"_keys":[1],"_values":[5,6,7]})", set).ok());
    EXPECT_EQ(pairs(set), (std::vector<std::pair<KeyedSlot, int>>{{KeyedSlot::B, 5}}));
}

TEST(EnumBoolSet, ClearKeepsPairsAddsTheRestAndEmptiesTheListsUntilTheNextStore) {
    EnumBoolSet<KeyedSlot> set;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"_keys":[1],"_values":[true]})", set).ok());
    set.Clear();
    // B keeps its loaded value and its first place. The missing members follow in ascending order
    // with the default value.
    EXPECT_EQ(pairs(set), (std::vector<std::pair<KeyedSlot, bool>>{
                              {KeyedSlot::B, true}, {KeyedSlot::A, false}, {KeyedSlot::C, false}, {KeyedSlot::Last, false}}));
    EXPECT_EQ(eng::json::toJsonField(set), R"({"_keys":[1,0,2,-1],"_values":[true,false,false,false]})");
    EnumIntSet<KeyedSlot> ints;
    ints.EnsureAllKeys();
    EXPECT_EQ(ints.Count(), 4);
    EXPECT_EQ(ints[KeyedSlot::Last], 0);
    // Unlike Set, Add refuses a key that is present, so A has to be removed before it can be added
    // with 7.
    EXPECT_THROW(ints.Add(KeyedSlot::A, 1), eng::ArgumentException);
    EXPECT_TRUE(ints.Remove(KeyedSlot::A));
    ints.Add(KeyedSlot::A, 7);
    EXPECT_EQ(ints.TryGetValue(KeyedSlot::A), 7);
    EXPECT_EQ(ints.Count(), 4);
}

}  // namespace
