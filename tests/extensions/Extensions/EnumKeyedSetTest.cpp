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

enum class Slot : int { B = 1, A = 0, C = 2, AliasOfC = 2, Last = -1 };

}  // namespace

template <>
struct eng::json::EnumNames<Slot> {
    static constexpr std::pair<Slot, std::string_view> names[] = {
        {Slot::B, "B"}, {Slot::A, "A"}, {Slot::C, "C"}, {Slot::AliasOfC, "AliasOfC"}, {Slot::Last, "Last"}};
};

namespace {

using namespace VerrinGamePlatform::Extensions;

template <class Set>
std::vector<std::pair<Slot, typename Set::Entry::second_type>> pairs(const Set& set) {
    return {set.begin(), set.end()};
}

TEST(EnumMembers, AscendingUnsignedValuesEachOnce) {
    std::vector<Slot> order;
    for (const auto& member : EnumMembers<Slot>::All()) order.push_back(member.first);
    EXPECT_EQ(order, (std::vector<Slot>{Slot::A, Slot::B, Slot::C, Slot::Last}));
    EXPECT_EQ(EnumMembers<Slot>::Name(Slot::AliasOfC), "C");
    EXPECT_EQ(EnumMembers<Slot>::Name(static_cast<Slot>(7)), "7");
}

TEST(EnumBoolSet, LoadTakesTheFirstPositionOfAKeyAndStoresTheMapInOrder) {
    EnumBoolSet<Slot> set;
    ASSERT_TRUE(
        eng::json::fromJsonFieldOverwrite(R"({"_keys":[0,1,0],"_values":[true,false,false]})", set).ok());
    EXPECT_EQ(pairs(set), (std::vector<std::pair<Slot, bool>>{{Slot::A, true}, {Slot::B, false}}));
    EXPECT_TRUE(set.IsSet(Slot::A));
    EXPECT_FALSE(set.IsSet(Slot::B));
    EXPECT_FALSE(set.IsSet(Slot::C));  // not stored
    set.Set(Slot::C, true);
    set.Set(Slot::A, false);
    EXPECT_EQ(eng::json::toJsonField(set), R"({"_keys":[0,1,2],"_values":[false,false,true]})");
}

TEST(EnumIntSet, UnequalListsLoadUpToTheShorterAndALoadReplacesTheMap) {
    EnumIntSet<Slot> set;
    set.Set(Slot::Last, 9);
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"_keys":[0,1,2],"_values":[1,2]})", set).ok());
    EXPECT_EQ(pairs(set), (std::vector<std::pair<Slot, int>>{{Slot::A, 1}, {Slot::B, 2}}));
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"_keys":[1],"_values":[5,6,7]})", set).ok());
    EXPECT_EQ(pairs(set), (std::vector<std::pair<Slot, int>>{{Slot::B, 5}}));
}

TEST(EnumBoolSet, ClearKeepsPairsAddsTheRestAndEmptiesTheListsUntilTheNextStore) {
    EnumBoolSet<Slot> set;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"_keys":[1],"_values":[true]})", set).ok());
    set.Clear();
    EXPECT_EQ(pairs(set), (std::vector<std::pair<Slot, bool>>{
                              {Slot::B, true}, {Slot::A, false}, {Slot::C, false}, {Slot::Last, false}}));
    EXPECT_EQ(eng::json::toJsonField(set), R"({"_keys":[1,0,2,-1],"_values":[true,false,false,false]})");
    EnumIntSet<Slot> ints;
    ints.EnsureAllKeys();
    EXPECT_EQ(ints.Count(), 4);
    EXPECT_EQ(ints[Slot::Last], 0);
    EXPECT_THROW(ints.Add(Slot::A, 1), eng::ArgumentException);
    EXPECT_TRUE(ints.Remove(Slot::A));
    ints.Add(Slot::A, 7);
    EXPECT_EQ(ints.TryGetValue(Slot::A), 7);
    EXPECT_EQ(ints.Count(), 4);
}

}  // namespace
