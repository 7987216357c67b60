/*
 * Runs RiggerData's static functions on short JSON texts and on the shipped data file. Read gives
 * an optional document and adds its complaints to the caller's error list, so a bad entry can be
 * reported while its neighbours are kept; ReadMatrices does the same job for keyframe matrices
 * with a single error string. The documents then go through Write, BuildViews or BuildMatrices,
 * and the checks look at the text or the nested maps that come out.
 */
#include "platform/Animation/RiggerData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace rigger_data_test {

using VerrinGamePlatform::Animation::RiggerData;

TEST(RiggerDataTest, EachEntryIsReadOnItsOwnAndWhatDoesNotReadIsNamed) {
    struct Case {
        const char* name;
        const char* text;
        // False only where the root cannot be used: broken JSON, a root that is no object, or an
        // Items that is no list. Trouble inside one entry leaves this true and shows up in the
        // error list instead.
        bool reads;
        std::vector<std::string> entries;  // the entries kept, with their part count
        const char* error;                 // a fragment of the one error, or none
    };
    const Case cases[] = {
        {"a whole document",
         R"({"Name": "r", "Items": [{"Name": "A/Front", "Items": [
            {"Name": "Body", "SpriteName": "Body.png", "x": 1, "y": 2, "z": 3, "w": 4, "h": 5}]}]})",
         true,
         {"A/Front:1"},
         nullptr},
        {"no entries", R"({"Name": "r"})", true, {}, nullptr},
        {"not JSON", R"({"Items": [)", false, {}, "the rigger data does not read"},
        {"not an object", R"([1, 2])", false, {}, "it is not an object"},
        {"entries that are not a list", R"({"Items": 4})", false, {}, "Items is not a list"},
        {"an entry of the wrong shape",
         R"({"Items": [{"Name": "A/Front", "Items": 3}, {"Name": "B/Side"}]})",
         true,
         {"B/Side:0"},
         "entry 'A/Front' does not read"},
        {"an unnamed entry", R"({"Items": [7]})", true, {}, "entry #0 does not read"},
        {"a part without a sprite",
         R"({"Items": [{"Name": "A/Front", "Items": [{"Name": "Wing"},
            {"Name": "Body", "SpriteName": "Body.png"}]}]})",
         true,
         {"A/Front:1"},
         "entry 'A/Front' has a part without a sprite ('Wing')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case, because Read reports through it and the count below must
        // belong to this text alone.
        std::vector<std::string> errors;
        const auto document = RiggerData::Read(c.text, errors);
        // An ASSERT leaves the whole test body, so a wrong outcome here also ends the cases that
        // follow; the trace names the one that stopped it.
        ASSERT_EQ(document.has_value(), c.reads);
        if (c.error == nullptr) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        }
        // A failed read has no document to look into, and dereferencing the empty optional would
        // be undefined.
        if (!document) continue;
        std::vector<std::string> entries;
        // Folds each entry into one comparable text. In the last case A/Front lists Wing and Body,
        // Wing is dropped for want of a sprite, and the entry becomes "A/Front:1".
        for (const auto& entry : document->Items)
            entries.push_back(entry.Name + ":" + std::to_string(entry.Items.size()));
        EXPECT_EQ(entries, c.entries);
        // What reads is written back as the same document.
        std::vector<std::string> again;
        const auto reread = RiggerData::Read(RiggerData::Write(*document), again);
        ASSERT_TRUE(reread.has_value());
        // Compared with the first written text, not with the case's own, since that may still hold
        // entries or parts the first read dropped.
        EXPECT_EQ(RiggerData::Write(*reread), RiggerData::Write(*document));
    }
}

TEST(RiggerDataTest, NamesSplitAtEverySlash) {
    EXPECT_EQ(RiggerData::SplitName("A/Front/Back"), (std::vector<std::string>{"A", "Front", "Back"}));
    EXPECT_EQ(RiggerData::SplitName("A"), (std::vector<std::string>{"A"}));
    // Empty pieces are kept: two slashes always make three pieces, even when nothing stands after
    // them.
    EXPECT_EQ(RiggerData::SplitName("A//"), (std::vector<std::string>{"A", "", ""}));
}

// B appears twice, first empty and then with Side, so the lookup of Side below fails if the first
// B is the one kept.
TEST(RiggerDataTest, TheMatrixDataNestsAnimationViewActionAndPartALaterNameReplacing) {
    std::string error;
    const auto document = RiggerData::ReadMatrices(R"({"Items": [
        {"Name": "A", "Items": [{"Name": "Front", "Items": [{"Name": "fly", "Items": [
            {"Name": "Wing", "Items": [{"a": 2, "b": 0, "c": 0, "d": 1, "tx": 5, "ty": 6}, {}]}]}]}]},
        {"Name": "B", "Items": []},
        {"Name": "B", "Items": [{"Name": "Side", "Items": []}]}]})",
                                                   error);
    ASSERT_TRUE(document.has_value()) << error;
    const auto matrices = RiggerData::BuildMatrices(*document);
    // Each at() throws on a missing key, so a level lost in the nesting fails the test here rather
    // than adding an empty map, as operator[] would.
    ASSERT_EQ(matrices.at("A").at("Front").at("fly").at("Wing").size(), 2u);
    EXPECT_FLOAT_EQ(matrices.at("A").at("Front").at("fly").at("Wing")[0].tx, 5.0f);
    EXPECT_FLOAT_EQ(matrices.at("A").at("Front").at("fly").at("Wing")[1].a, 0.0f);  // an empty keyframe
    EXPECT_TRUE(matrices.at("B").contains("Side"));
    EXPECT_FALSE(RiggerData::ReadMatrices("{", error).has_value());
}

// A file that does not open leaves the text empty; the checks below, which need a document holding
// named views, then fail.
TEST(RiggerDataTest, TheShippedRiggerDataReadsWhole) {
    std::ifstream file(std::string(GLISSOM_CONTENT_DIR) + "/Data/riggerData.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> errors;
    const auto document = RiggerData::Read(text.str(), errors);
    ASSERT_TRUE(document.has_value());
    EXPECT_TRUE(errors.empty());
    const auto views = RiggerData::BuildViews(*document);
    EXPECT_EQ(views.at("ButterflySmall").at("FrontView"), views.at("ButterflySmall").at("BackView"));
    EXPECT_TRUE(views.contains("MothSmall"));
}

}  // namespace rigger_data_test
}  // namespace
