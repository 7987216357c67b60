// The games-page scene's strings: the asked language, else English, else none, each logged.
#include "services/Shelf/ShelfLocalisation.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Shelf::ShelfLocalisation;

// Loads one small JSON table under several language codes and reads keys back, so the choice of
// language shows in Get and the accepted entries show in Count. Without a usable language the
// table is empty, and Get then answers with the key itself.
class ShelfLocalisationTest : public test::EngineTest {};

constexpr const char* Table = R"({"languages":[
    {"code":"en","entries":[{"key":"A","value":"a"},{"key":"B","value":"b"},{"key":"A","value":"a2"}]},
    {"code":"zh-cn","entries":[{"key":"A","value":"jia"},{"key":7,"value":"x"}]}]})";

TEST_F(ShelfLocalisationTest, TheAskedLanguageElseEnglishElseKeys) {
    EXPECT_EQ(ShelfLocalisation::Load(Table, "en").Get("A"), "a2") << "a later entry wins";
    EXPECT_EQ(ShelfLocalisation::Load(Table, "zh-Hans").Get("A"), "jia") << "mapped as the page maps it";
    // B stands only among the English entries. English replaces a language that is missing as a
    // whole, as for "de" below, not a single missing key.
    EXPECT_EQ(ShelfLocalisation::Load(Table, "zh-Hans").Get("B"), "B") << "no fallback per key";
    EXPECT_EQ(ShelfLocalisation::Load(Table, "de").Get("B"), "b");
    EXPECT_EQ(ShelfLocalisation::Load(Table, "zh-Hans").Count(), 1u)
        << "an entry that is not two texts is passed over";

    EXPECT_EQ(ShelfLocalisation::Load(std::nullopt, "en").Get("A"), "A");
    EXPECT_TRUE(log.contains("No shelf localisation assigned; strings will render as their keys."));
    EXPECT_EQ(ShelfLocalisation::Load(R"({"languages":[{"code":"fr","entries":[]}]})", "de").Count(), 0u);
    EXPECT_TRUE(log.contains("Shelf localisation has no 'de' and no 'en'."));
    // Text that does not parse must give an empty table, not an exception.
    EXPECT_EQ(ShelfLocalisation::Load("not json", "en").Count(), 0u);
}

}  // namespace
