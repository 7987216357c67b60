/*
 * Tests writing a list as a JSON object with an Items array and reading it back as a result that
 * may be absent.
 */
#include "extensions/Extensions/JsonHelper.h"

#include <gtest/gtest.h>

namespace {

using Quorrel::Extensions::JsonHelper;

struct Entry {
    std::string id;
    int count = 0;
    // The order of the calls sets the order of the members in the text.
    static void describe(eng::json::Members<Entry>& m) {
        m.member("id", &Entry::id).member("count", &Entry::count);
    }
};

TEST(JsonHelper, WrapsArraysAsItemsAndTellsAbsenceFromEmptiness) {
    std::vector<Entry> entries{{"a", 1}, {"b", 2}};
    const std::string text = JsonHelper::ToJson(entries);
    EXPECT_EQ(text, R"({"Items":[{"id":"a","count":1},{"id":"b","count":2}]})");
    auto back = JsonHelper::FromJson<Entry>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at(1).id, "b");

    auto empty = JsonHelper::FromJson<Entry>(R"({"Items":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // Empty text and an object without Items give no list, while an empty Items array gives a list
    // of length zero. The result must be checked before use.
    EXPECT_FALSE(JsonHelper::FromJson<Entry>(""));
    EXPECT_FALSE(JsonHelper::FromJson<Entry>(R"({"Other":1})"));
}

}  // namespace
