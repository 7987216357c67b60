/*
 * Exercises the catalogue that maps asset keys and labels to typed entries. Entries come in either
 * as JSON text, where a bad entry is logged and skipped while the rest are kept, or one by one
 * through add. Lookups then go by exact key, or by a mix of keys and labels joined under a merge
 * mode and filtered by type.
 */
#include "engine/Content/Catalogue.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using CatalogueTest = test::EngineTest;

// Reduces locations to their keys in the order given, so the tests below check the order of
// results as well as their content.
std::vector<std::string> keysOf(const std::vector<eng::ResourceLocation>& locations) {
    std::vector<std::string> out;
    for (const auto& l : locations) out.push_back(l.primaryKey);
    return out;
}

TEST_F(CatalogueTest, ReadsEntriesAndSkipsMalformedOnesWithAnError) {
    eng::Catalogue catalogue;
    // Of the five entries, the second lacks a key, the third has an unknown type and the fourth
    // repeats a key. That leaves Database_Species and Bee, hence the size of 2.
    ASSERT_TRUE(catalogue.addFromText(R"({"assets": [
        {"key": "Database_Species", "type": "text", "path": "Database/Species.json", "labels": ["Database"]},
        {"type": "text", "path": "nokey.json"},
        {"key": "Odd", "type": "hologram"},
        {"key": "Database_Species", "type": "text", "path": "again.json"},
        {"key": "Bee", "type": "template"}
    ]})"));
    EXPECT_EQ(catalogue.size(), 2u);
    const eng::CatalogueEntry* species = catalogue.find("Database_Species");
    ASSERT_NE(species, nullptr);
    // For a repeated key the first entry stands: the path is not "again.json".
    EXPECT_EQ(species->path, "Database/Species.json");
    EXPECT_EQ(species->labels, std::vector<std::string>{"Database"});
    EXPECT_TRUE(log.contains("an entry has no key"));
    EXPECT_TRUE(log.contains("unknown type 'hologram'"));
    EXPECT_TRUE(log.contains("'Database_Species' is listed twice"));
}

TEST_F(CatalogueTest, RefusesATextThatIsNotACatalogue) {
    eng::Catalogue catalogue;
    EXPECT_FALSE(catalogue.addFromText("[1, 2]"));
    EXPECT_FALSE(catalogue.addFromText("{\"assets\": 3"));
    EXPECT_FALSE(catalogue.addFromText("{}"));
    EXPECT_EQ(catalogue.size(), 0u);
}

TEST_F(CatalogueTest, KeysResolveByAddressOrLabelAndCombineByMergeMode) {
    eng::Catalogue catalogue;
    catalogue.add({"A", eng::AssetType::Text, "a", {"odd", "all"}, {}});
    catalogue.add({"B", eng::AssetType::Text, "b", {"all"}, {}});
    catalogue.add({"C", eng::AssetType::Text, "c", {"odd", "all"}, {}});
    catalogue.add({"T", eng::AssetType::Template, "", {"all"}, {}});

    EXPECT_TRUE(catalogue.resolves("odd"));
    EXPECT_FALSE(catalogue.resolves("none"));
    // "T" exists, but as a template, so asking for it as text finds nothing.
    EXPECT_FALSE(catalogue.resolves("T", eng::AssetType::Text));
    EXPECT_EQ(keysOf(catalogue.locations("all", eng::AssetType::Text)),
              (std::vector<std::string>{"A", "B", "C"}));

    struct Case {
        std::vector<std::string> keys;
        eng::MergeMode mode;
        std::vector<std::string> expected;
    };
    // UseFirst passes over "none", which matches nothing, and stops at "odd", so "all" adds no B.
    // Union keeps the order of first appearance and drops repeats: B, then A and C from "odd",
    // then A again, which is left out. Intersection of "odd" and "B" shares no entry, and an empty
    // key list gives an empty result.
    const Case cases[] = {
        {{"none", "odd", "all"}, eng::MergeMode::UseFirst, {"A", "C"}},
        {{"B", "odd", "A"}, eng::MergeMode::Union, {"B", "A", "C"}},
        {{"all", "odd"}, eng::MergeMode::Intersection, {"A", "C"}},
        {{"odd", "B"}, eng::MergeMode::Intersection, {}},
        {{}, eng::MergeMode::Intersection, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keysOf(catalogue.locations(c.keys, c.mode, eng::AssetType::Text)), c.expected)
            << "merge mode " << static_cast<int>(c.mode);
}

}  // namespace
