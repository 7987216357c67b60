/*
 * Tests a dictionary that keeps its pairs for lookup and also has a list of entries for JSON.
 * Loading a field rebuilds the pairs from the list, and storing a field rewrites the list from the
 * pairs. Edits in between touch only the pairs, which plain toJson makes visible because it writes
 * the list unchanged. The other tests cover null keys, typed and untyped operations, and a custom
 * comparer.
 */
#include "extensions/Extensions/InspectorDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Json/Json.h"

namespace {

using Quorrel::Extensions::InspectorDictionary;
using Dict = InspectorDictionary<std::string, int>;
using Text = std::optional<std::string>;

// Keeps the iteration order, so the tests also pin the place of each key.
std::vector<std::pair<std::string, int>> dictPairs(const Dict& dict) {
    return {dict.begin(), dict.end()};
}

TEST(InspectorDictionary, LoadCollapsesDuplicatesAndStoreRewritesTheList) {
    Dict dict;
    ASSERT_TRUE(
        eng::json::fromJsonFieldOverwrite(
            R"({"entries":[{"Key":"a","Value":1},{"Key":"b","Value":2},{"Key":"a","Value":3}]})", dict)
            .ok());
    // The second record for a replaces the value 1 with 3 but keeps the place of the first, so a
    // still comes before b.
    EXPECT_EQ(dictPairs(dict), (std::vector<std::pair<std::string, int>>{{"a", 3}, {"b", 2}}));
    EXPECT_EQ(dict.Count(), 2);
    EXPECT_EQ(eng::json::toJsonField(dict), R"({"entries":[{"Key":"a","Value":3},{"Key":"b","Value":2}]})");

    // An empty list empties the dictionary: a load replaces the pairs and does not merge with
    // them.
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"entries":[]})", dict).ok());
    EXPECT_EQ(dict.Count(), 0);
}

TEST(InspectorDictionary, TheListStaysAsLastLoadedUntilTheNextStore) {
    Dict dict;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"entries":[{"Key":"a","Value":1}]})", dict).ok());
    dict.Add("b", 2);
    dict.SetItem("a", 5);
    // a was loaded, changed to 5 and is removed here, so b is the only pair left, while the list
    // still holds a with its loaded value 1.
    EXPECT_TRUE(dict.Remove("a"));
    EXPECT_EQ(dict.Count(), 1);
    // The Json form runs no hooks, so it shows the list as it stands.
    EXPECT_EQ(eng::json::toJson(dict), R"({"entries":[{"Key":"a","Value":1}]})");
    EXPECT_EQ(eng::json::toJsonField(dict), R"({"entries":[{"Key":"b","Value":2}]})");

    const Dict fromSource(std::unordered_map<std::string, int>{{"x", 1}, {"y", 2}, {"z", 3}});
    EXPECT_EQ(fromSource.Count(), 3);
    // Building from a map fills the pairs only, so the list stays empty until a store.
    EXPECT_EQ(eng::json::toJson(fromSource), R"({"entries":[]})");
    Dict copy = fromSource;
    const std::string stored = eng::json::toJsonField(copy);
    Dict back;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(stored, back).ok());
    // The source map has no fixed order, so the round trip is checked by count and lookup and not
    // by the text.
    EXPECT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Item("y"), 2);
}

TEST(InspectorDictionary, NullKeysAreDroppedOnLoadAndRefusedByTheOperations) {
    // An optional key type gives keys a null state. A record with a null key is skipped on load
    // without failing it, but passing a null key to an operation throws.
    InspectorDictionary<Text, int> dict;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(
                    R"({"entries":[{"Key":null,"Value":1},{"Key":"k","Value":2}]})", dict)
                    .ok());
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_EQ(eng::json::toJsonField(dict), R"({"entries":[{"Key":"k","Value":2}]})");
    EXPECT_THROW(dict.Add(std::nullopt, 1), eng::ArgumentException);
    EXPECT_THROW((void)dict.ContainsKey(std::nullopt), eng::ArgumentException);
    EXPECT_THROW(dict.UntypedItem(std::any()), eng::ArgumentException);
    // Asking whether an empty key is contained is answered with false, although reading by the
    // same key throws.
    EXPECT_FALSE(dict.UntypedContains(std::any()));
    EXPECT_EQ(dict.Count(), 1);
}

TEST(InspectorDictionary, DictionaryOperations) {
    Dict dict(4);
    dict.Add("a", 1);
    EXPECT_THROW(dict.Add("a", 2), eng::ArgumentException);
    EXPECT_THROW((void)dict.Item("zz"), std::out_of_range);
    // Starts at 7 so that the reset to 0 on a miss can be seen.
    int value = 7;
    EXPECT_FALSE(dict.TryGetValue("zz", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dict.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    dict.Add(Dict::Pair{"b", 2});
    EXPECT_TRUE(dict.Contains(Dict::Pair{"b", 2}));
    // The pair forms compare the value as well as the key. The key b exists with 2, so the pair
    // with 3 is neither contained nor removed.
    EXPECT_FALSE(dict.Contains(Dict::Pair{"b", 3}));
    EXPECT_FALSE(dict.Remove(Dict::Pair{"b", 3}));
    EXPECT_TRUE(dict.Remove(Dict::Pair{"b", 2}));
    EXPECT_FALSE(dict.Remove("b"));
    dict.SetItem("c", 3);
    EXPECT_EQ(std::vector<std::string>(dict.Keys().begin(), dict.Keys().end()),
              (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(std::vector<int>(dict.Values().begin(), dict.Values().end()), (std::vector<int>{1, 3}));
    EXPECT_FALSE(dict.IsReadOnly());
    EXPECT_FALSE(dict.IsFixedSize());

    std::vector<Dict::Pair> array(3);
    // Two pairs are left, a and c, and from index 1 they fill slots 1 and 2 of the three. Index 2
    // is inside the array but leaves room for one pair only, while -1 and 4 lie outside it, hence
    // the different exceptions.
    dict.CopyTo(array, 1);
    EXPECT_EQ(array[1], (Dict::Pair{"a", 1}));
    EXPECT_EQ(array[2], (Dict::Pair{"c", 3}));
    EXPECT_THROW(dict.CopyTo(array, 2), eng::ArgumentException);
    EXPECT_THROW(dict.CopyTo(array, -1), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(dict.CopyTo(array, 4), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(Dict(-1), eng::ArgumentOutOfRangeException);

    // Untyped: a key of another type is a bad cast, or simply absent for Contains.
    EXPECT_EQ(dict.UntypedItem(std::string("a")), 1);
    EXPECT_THROW(dict.UntypedItem(42), std::bad_any_cast);
    EXPECT_THROW(dict.UntypedSetItem(std::string("a"), std::string("x")), std::bad_any_cast);
    EXPECT_FALSE(dict.UntypedContains(42));
    EXPECT_TRUE(dict.UntypedContains(std::string("c")));
    dict.UntypedAdd(std::string("d"), 4);
    dict.UntypedRemove(std::string("a"));
    EXPECT_EQ(dictPairs(dict), (std::vector<std::pair<std::string, int>>{{"c", 3}, {"d", 4}}));
    dict.Clear();
    EXPECT_EQ(dict.Count(), 0);
}

// Keys that compare equal must hash equally, so the text is lowered before it is hashed. Otherwise
// Theme and THEME could land in different buckets and never be compared.
struct IgnoreCaseHash {
    std::size_t operator()(const std::string& s) const {
        std::string lower = s;
        // The character is taken as unsigned because tolower has undefined behaviour for negative
        // values other than EOF, and plain char may be signed.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return std::hash<std::string>{}(lower);
    }
};
struct IgnoreCaseEqual {
    bool operator()(const std::string& a, const std::string& b) const {
        // The sizes are compared first because this form of std::equal reads as many characters
        // from b as a has, and would run past a shorter b.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
                   return std::tolower(x) == std::tolower(y);
               });
    }
};

TEST(InspectorDictionary, AGivenComparerOutlivesALoad) {
    InspectorDictionary<std::string, int, IgnoreCaseHash, IgnoreCaseEqual> dict{IgnoreCaseHash{},
                                                                                IgnoreCaseEqual{}};
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(
                    R"({"entries":[{"Key":"Theme","Value":1},{"Key":"THEME","Value":2}]})", dict)
                    .ok());
    // The load has to go on using the given comparer: if case mattered, the two records would stay
    // apart and the count would be 2.
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_EQ(dict.Item("theme"), 2);
    EXPECT_EQ(dict.begin()->first, "Theme");  // the first record's place and spelling
}

}  // namespace
