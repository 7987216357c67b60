/*
 * Exercises the dictionary helpers on ordered and unordered standard maps. Each test builds its
 * own containers, lets a helper change them in place and then compares the contents, so the tests
 * share no state.
 */
#include "extensions/Extensions/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace Quorrel::Extensions;

TEST(DictionaryExtensions, AddRangeStopsAtTheFirstKeyAlreadyThereKeepingEarlierPairs) {
    std::unordered_map<std::string, int> target{{"b", 0}};
    const std::map<std::string, int> source{{"a", 1}, {"b", 2}, {"c", 3}};
    // The source is an ordered map, so its pairs arrive as a, b, c. Pair a goes in, b collides and
    // throws, and c is not reached. The pairs added before the throw are not rolled back, and the
    // old value 0 of b survives.
    EXPECT_THROW(AddRange(target, source), std::invalid_argument);
    EXPECT_EQ(target, (std::unordered_map<std::string, int>{{"a", 1}, {"b", 0}}));

    std::map<std::string, int> fresh;
    AddRange(fresh, source);
    EXPECT_EQ(fresh, source);
}

TEST(DictionaryExtensions, GetOrCreateMakesOneValueForAnAbsentKey) {
    struct Bag {
        std::vector<int> items;
    };
    std::map<std::string, std::shared_ptr<Bag>> bags;
    auto& first = GetOrCreate(bags, "k");
    ASSERT_NE(first, nullptr);
    first->items.push_back(1);
    auto& second = GetOrCreate(bags, "k");
    EXPECT_EQ(second, first);
    EXPECT_EQ(bags.size(), 1u);

    std::unordered_map<int, Bag> byValue;
    // With a plain value type the result has to be a reference into the map. Pushing 7 and then 8
    // through two separate calls ends as {7, 8} only if neither call returned a copy.
    GetOrCreate(byValue, 3).items.push_back(7);
    GetOrCreate(byValue, 3).items.push_back(8);
    EXPECT_EQ(byValue.at(3).items, (std::vector<int>{7, 8}));

    std::map<int, int> counts{{1, 5}};
    EXPECT_EQ(GetOrCreate(counts, 1), 5);
    EXPECT_EQ(GetOrCreate(counts, 2), 0);

    std::map<int, std::unique_ptr<int>> owned;
    EXPECT_EQ(*GetOrCreate(owned, 1), 0);
}

TEST(DictionaryExtensions, RemoveKeysSkipsKeysThatAreNotThere) {
    std::map<int, char> dict{{1, 'a'}, {2, 'b'}, {3, 'c'}};
    // 3 is removed, 9 is not found, the first 1 is removed and the second 1 no longer matches,
    // which leaves only key 2.
    RemoveKeys(dict, std::vector<int>{3, 9, 1, 1});
    EXPECT_EQ(dict, (std::map<int, char>{{2, 'b'}}));
}

TEST(DictionaryExtensions, RemoveWhereRemovesThePairsThePredicateHoldsFor) {
    std::unordered_map<int, int> dict{{1, 10}, {2, 25}, {3, 30}, {4, 45}};
    RemoveWhere(dict, [](const auto& pair) { return pair.second % 10 != 0; });
    EXPECT_EQ(dict, (std::unordered_map<int, int>{{1, 10}, {3, 30}}));
    RemoveWhere(dict, [](const auto&) { return true; });
    EXPECT_TRUE(dict.empty());
}

}  // namespace
