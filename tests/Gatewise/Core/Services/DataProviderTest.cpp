/*
 * Checks that DataProvider keeps a name and a list of items, that both survive a trip through
 * JSON, and that GetAllItems hands out the stored list.
 */
#include "Gatewise/Core/Services/DataProvider.h"

#include "Groundwell/DLC/ManifestItemData.h"
#include "engine/Json/Json.h"
#include "tests/support/EngineTest.h"

namespace {

using Gatewise::DataProvider;
using Quorrel::Groundwell::DLC::ManifestItemData;

TEST(DataProviderTest, ReadsAndWritesTheNamedListUnderItsTwoKeys) {
    auto read = eng::json::fromJsonField<DataProvider<ManifestItemData>>(
        R"({"Name":"manifest","Items":[{"id":"a","file":"f1","type":"json","md5":"m"},{"id":"b"}]})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Name, "manifest");
    ASSERT_EQ(read->GetAllItems().size(), 2u);
    EXPECT_EQ(read->Items[0].FullPath(), "f1.json");
    // The second item gives only its id, so the absent fields must not make the read fail.
    EXPECT_EQ(read->Items[1].id, "b");

    read->GetAllItems().pop_back();  // the list itself, not a copy
    EXPECT_EQ(read->Items.size(), 1u);
    auto again = eng::json::fromJsonField<DataProvider<ManifestItemData>>(eng::json::toJsonField(*read));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Name, "manifest");
    ASSERT_EQ(again->Items.size(), 1u);
    EXPECT_EQ(again->Items[0].md5, "m");
}

TEST(DataProviderTest, StartsEmptyAndSetItemsReplacesTheList) {
    DataProvider<int> numbers;
    EXPECT_TRUE(numbers.Items.empty());
    numbers.SetItems({1, 2, 3});
    EXPECT_EQ(numbers.GetAllItems(), (std::vector<int>{1, 2, 3}));
    // An empty name is still written, and Name comes before Items.
    EXPECT_EQ(eng::json::toJsonField(numbers), R"({"Name":"","Items":[1,2,3]})");
}

}  // namespace
