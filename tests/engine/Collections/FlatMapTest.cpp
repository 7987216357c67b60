/*
 * Holds the flat map to the behaviour of std::map, first by running the same random operations on
 * both and then by fixed cases for lookup, erasure and equality. Two operations that std::map
 * lacks get their own tests: appending a key above all held ones, and merging an unsorted batch.
 * Results are compared as vectors of entries, so a wrong order fails just as a wrong value does.
 */
#include "engine/Collections/FlatMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using eng::FlatMap;
using Entries = std::vector<std::pair<std::string, int>>;

// Copies the entries in iteration order, so that a comparison checks the order too.
Entries entriesOf(const FlatMap<std::string, int>& map) {
    return Entries(map.begin(), map.end());
}

TEST(FlatMapTest, KeepsKeyOrderAsStdMapDoesUnderAnyMixOfOperations) {
    // The same random operations on both: the flat map must hold what std::map holds, in its order.
    std::mt19937 random(7);
    FlatMap<std::string, int> flat;
    std::map<std::string, int> tree;
    for (int step = 0; step < 4000; ++step) {
        // With 300 possible keys over 4000 steps, operations often meet keys already held as well
        // as absent ones. Key and value are drawn once per step and given to both maps.
        const std::string key = "k" + std::to_string(random() % 300);
        const int value = static_cast<int>(random() % 1000);
        switch (random() % 6) {
            case 0:
                flat[key] = value;
                tree[key] = value;
                break;
            case 1:
                EXPECT_EQ(flat.try_emplace(key, value).second, tree.try_emplace(key, value).second);
                break;
            case 2:
                flat.insert_or_assign(key, value);
                tree.insert_or_assign(key, value);
                break;
            case 3:
                EXPECT_EQ(flat.erase(key), tree.erase(key));
                break;
            case 4:
                EXPECT_EQ(flat.emplace(key, value).second, tree.emplace(key, value).second);
                break;
            default:
                EXPECT_EQ(flat.count(key), tree.count(key));
                EXPECT_EQ(flat.find(key) == flat.end(), tree.find(key) == tree.end());
                break;
        }
    }
    EXPECT_EQ(entriesOf(flat), Entries(tree.begin(), tree.end()));
    // Keys compare as text, so k15 is followed by k150 and not by k16. Both results are read
    // through, which needs a held key above k15; the fixed seed gives the same contents on each
    // run.
    EXPECT_EQ(flat.lower_bound("k15")->first, tree.lower_bound("k15")->first);
    EXPECT_EQ(flat.upper_bound("k15")->first, tree.upper_bound("k15")->first);
}

TEST(FlatMapTest, LookupsAndErasureAnswerAsAMapDoes) {
    FlatMap<std::string, int> map{{"b", 2}, {"a", 1}, {"b", 9}};
    EXPECT_EQ(entriesOf(map), (Entries{{"a", 1}, {"b", 2}})) << "of repeated keys the first stands";
    EXPECT_EQ(map.at("a"), 1);
    EXPECT_THROW(map.at("c"), std::out_of_range);
    EXPECT_TRUE(map.contains("b"));
    EXPECT_FALSE(map.contains("c"));
    EXPECT_EQ(map["c"], 0) << "an indexed read adds the key";
    EXPECT_EQ(map.size(), 3u);
    // Erasing through an iterator returns the entry that followed, here b after a.
    const auto next = map.erase(map.find("a"));
    EXPECT_EQ(next->first, "b");
    EXPECT_EQ(map.erase("zz"), 0u);
    // The one entry removed is c, which the indexed read above added with the value 0.
    EXPECT_EQ(erase_if(map, [](const auto& entry) { return entry.second == 0; }), 1u);
    EXPECT_EQ(entriesOf(map), (Entries{{"b", 2}}));
    EXPECT_EQ(map, (FlatMap<std::string, int>{{"b", 2}}));
    EXPECT_FALSE(map == (FlatMap<std::string, int>{{"b", 3}}));
}

TEST(FlatMapTest, EmplaceAtEndTakesOnlyAKeyAboveAllHeld) {
    FlatMap<std::string, int> map;
    std::string key = "m";
    ASSERT_NE(map.emplaceAtEnd(std::move(key)), nullptr);
    // The map holds m: a sorts below it and m equals it, so neither may go at the end.
    for (const char* refused : {"a", "m"}) {
        std::string k = refused;
        EXPECT_EQ(map.emplaceAtEnd(std::move(k)), nullptr) << refused;
        // The key may be moved from only on success, so that a caller can still insert it in the
        // ordinary way.
        EXPECT_EQ(k, refused) << "a refused key is left as it was";
    }
    // The returned pointer leads to the new entry's value. Nothing is written for m, which keeps
    // the default 0.
    std::string above = "z";
    *map.emplaceAtEnd(std::move(above)) = 5;
    EXPECT_EQ(entriesOf(map), (Entries{{"m", 0}, {"z", 5}}));
}

TEST(FlatMapTest, OverwriteWithMergesABatchInNoOrderTheLastOfAKeyStanding) {
    struct Case {
        const char* name;
        Entries held;
        Entries batch;
        Entries want;
    };
    const Case cases[] = {
        {"into an empty map", {}, {{"c", 3}, {"a", 1}, {"b", 2}}, {{"a", 1}, {"b", 2}, {"c", 3}}},
        {"an empty batch", {{"a", 1}}, {}, {{"a", 1}}},
        {"replaces held values", {{"a", 1}, {"c", 3}}, {{"c", 30}, {"a", 10}}, {{"a", 10}, {"c", 30}}},
        {"repeated keys: the last", {{"b", 2}}, {{"b", 5}, {"a", 1}, {"b", 7}, {"a", 4}}, {{"a", 4}, {"b", 7}}},
        {"between and around held keys",
         {{"b", 2}, {"d", 4}},
         {{"e", 5}, {"c", 3}, {"a", 1}},
         {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}},
    };
    for (const Case& c : cases) {
        FlatMap<std::string, int> map(c.held.begin(), c.held.end());
        // The batch is handed over unsorted and with its repeats. Here the last of a key wins,
        // unlike in construction, where the first does: b5, a1, b7, a4 over a held b2 gives a4,
        // b7.
        map.overwriteWith(FlatMap<std::string, int>::container_type(c.batch.begin(), c.batch.end()));
        EXPECT_EQ(entriesOf(map), c.want) << c.name;
    }
}

}  // namespace
