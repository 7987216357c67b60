/*
 * Tests a two-way map between enum members and texts, kept as a list of key and value records.
 * Reading by member gives the current text, while reading by text also accepts texts the member
 * had earlier. A load rebuilds both directions from the records alone, so replaced texts are
 * forgotten at that point.
 */
#include "extensions/Extensions/EnumStringMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json/Json.h"
#include "tests/support/EngineTest.h"

namespace {

enum class Colour : int { Red = 0, Green = 1 };

}  // namespace

template <>
struct eng::json::EnumNames<Colour> {
    // Green is listed before Red on purpose for the expectations below: the records come out as 0
    // and then 1, so they follow the values and not this list.
    static constexpr std::pair<Colour, std::string_view> names[] = {{Colour::Green, "Green"},
                                                                    {Colour::Red, "Red"}};
};

namespace {

using namespace VerrinGamePlatform::Extensions;
using Map = EnumStringMap<Colour>;

// Flattens each record to key=text, so one comparison covers order, keys and texts, duplicates
// included.
std::vector<std::string> records(const Map& map) {
    std::vector<std::string> out;
    for (const Map::Entry& entry : map.entries)
        out.push_back(std::to_string(int(entry.Key)) + "=" + entry.Value);
    return out;
}

class EnumStringMapTest : public test::EngineTest {};

TEST_F(EnumStringMapTest, AFreshMapNamesEveryMemberAfterAStoreOrAFirstWrite) {
    Map stored;
    EXPECT_EQ(eng::json::toJsonField(stored),
              R"({"entries":[{"Key":0,"Value":"Red"},{"Key":1,"Value":"Green"}]})");
    Map written;
    written.SetItem(Colour::Red, "Rot");
    // Writing Red also created the record for Green, with its name as the text.
    EXPECT_EQ(records(written), (std::vector<std::string>{"0=Rot", "1=Green"}));
    EXPECT_EQ(written.Item(Colour::Green), "Green");
    EXPECT_EQ(written.Item("Green"), Colour::Green);
    // An unknown text gives the same result as the text of Red, so only Contains can tell the two
    // apart.
    EXPECT_EQ(written.Item("nothing"), Colour::Red);  // the zero member
}

TEST_F(EnumStringMapTest, AnEmptyStoredTextFallsBackToTheName) {
    Map map;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"entries":[{"Key":1,"Value":""}]})", map).ok());
    EXPECT_EQ(map.Item(Colour::Green), "Green");
    // Item falls back to the name, but Contains goes by the stored text, which is empty here. Red
    // was not in the JSON and still counts as present, because the load appended a record for it.
    EXPECT_FALSE(map.Contains(Colour::Green));
    EXPECT_TRUE(map.Contains(Colour::Red));
    EXPECT_EQ(records(map), (std::vector<std::string>{"1=", "0=Red"}));
}

TEST_F(EnumStringMapTest, OldTextsLeadToTheMemberUntilTheNextLoad) {
    Map map;
    map.SetItem(Colour::Red, "Crimson");
    map.SetItem(Colour::Red, "Scarlet");
    EXPECT_EQ(records(map), (std::vector<std::string>{"0=Scarlet", "1=Green"}));
    EXPECT_TRUE(map.Contains("Crimson"));
    EXPECT_EQ(map.Item("Crimson"), Colour::Red);
    map.SetItem("Lime", Colour::Green);
    EXPECT_EQ(map.Item(Colour::Green), "Lime");
    // Green was the default text before Lime replaced it, and like Crimson it still leads to its
    // member.
    EXPECT_TRUE(map.Contains("Green"));

    const std::string text = eng::json::toJsonField(map);
    Map loaded;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(text, loaded).ok());
    // Only the current texts are written to the JSON, so the older ones do not survive the round
    // trip.
    EXPECT_FALSE(loaded.Contains("Crimson"));
    EXPECT_FALSE(loaded.Contains("Green"));
    EXPECT_EQ(loaded.Item("Scarlet"), Colour::Red);
    EXPECT_EQ(loaded.Item(Colour::Green), "Lime");
}

TEST_F(EnumStringMapTest, DuplicatesLaterRecordWinsAndEveryTextLeadsToItsMember) {
    Map map;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(
                    R"({"entries":[{"Key":0,"Value":"a"},{"Key":0,"Value":"b"},{"Key":1,"Value":"b"}]})", map)
                    .ok());
    // Red takes a and then b, so its current text is b. The third record then claims b for Green.
    // Red therefore reads as b, while the text b leads to Green.
    EXPECT_EQ(map.Item(Colour::Red), "b");
    EXPECT_EQ(map.Item("a"), Colour::Red);
    EXPECT_EQ(map.Item("b"), Colour::Green);
    EXPECT_EQ(map.entries.size(), 3u);
}

TEST_F(EnumStringMapTest, WritingAnEmptyTextWarnsAndOnlyUnlinksTheCurrentText) {
    Map map;
    map.SetItem(Colour::Red, "Crimson");
    map.SetItem(Colour::Red, "");
    EXPECT_TRUE(log.contains("Tried to set Red to null or empty string"));
    EXPECT_EQ(log.lines(eng::LogType::Warning).size(), 1u);
    // The refused write leaves the record alone, so Red still reads as Crimson, yet the way back
    // from Crimson to Red is gone.
    EXPECT_EQ(map.Item(Colour::Red), "Crimson");
    EXPECT_FALSE(map.Contains("Crimson"));
    EXPECT_EQ(records(map), (std::vector<std::string>{"0=Crimson", "1=Green"}));

    Map blank;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"entries":[{"Key":1,"Value":""}]})", blank).ok());
    EXPECT_THROW(blank.SetItem(Colour::Green, ""), std::out_of_range);  // Green has no text to unlink
}

}  // namespace
