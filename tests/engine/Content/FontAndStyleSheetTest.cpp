// Fonts and style sheets as named records: loaded by address through the catalogue, or by path from the
// packaged resources.
#include <gtest/gtest.h>

#include "engine/Content/AssetDatabase.h"
#include "engine/Content/FontAsset.h"
#include "engine/Content/LegacyFont.h"
#include "engine/Content/PackagedResources.h"
#include "engine/Content/StyleSheetAsset.h"
#include "engine/Content/TextAsset.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::AssetType;

// In these tests `content` is the folder that packaged files are written to; the asset database is
// reached through engine.content().
class FontAndStyleSheetTest : public test::ContentEngineTest {};

TEST_F(FontAndStyleSheetTest, FontRecordsLoadByAddressWithTheirMetrics) {
    auto& db = engine.content();
    db.addAsset(
        "Font_Body", AssetType::Font,
        R"({"familyNames": ["Body Sans", "Sans"], "pointSize": 36, "advance": 18.5, "lineHeight": 44})");
    // The "legacy" flag decides the kind of font: with it the record loads as a LegacyFont and
    // fails as a FontAsset, as the third load below shows.
    db.addAsset("Font_Legacy", AssetType::Font, R"({"familyNames": ["Old Serif"], "legacy": true})");
    auto body = db.loadAsset<eng::FontAsset>("Font_Body");
    auto legacy = db.loadAsset<eng::LegacyFont>("Font_Legacy");
    auto wrongKind = db.loadAsset<eng::FontAsset>("Font_Legacy");
    // Results are read only after a tick. One tick is enough for the three loads to end, including
    // the one that fails.
    engine.tick(0.016);
    ASSERT_NE(body.result(), nullptr);
    EXPECT_EQ(body.result()->name(), "Font_Body");
    EXPECT_FLOAT_EQ(body.result()->metrics().advance, 18.5f);
    EXPECT_FLOAT_EQ(body.result()->metrics().lineHeight, 44.0f);
    EXPECT_EQ(body.result()->metrics().familyNames.size(), 2u);
    ASSERT_NE(legacy.result(), nullptr);
    EXPECT_EQ(legacy.result()->firstFamilyName(), "Old Serif");
    EXPECT_EQ(wrongKind.status(), eng::AsyncStatus::Failed) << "a legacy font is not a mesh font";
}

TEST_F(FontAndStyleSheetTest, AMalformedRecordFailsItsLoadWithTheReason) {
    auto& db = engine.content();
    // Here the JSON is well formed but "advance" holds text where a number is needed; the sheet
    // below is JSON cut off in the middle. Both must end as failed loads whose message gives the
    // kind of asset and its key.
    db.addAsset("Font_Bad", AssetType::Font, R"({"advance": "wide"})");
    db.addAsset("Sheet_Bad", AssetType::StyleSheet, R"({"styles": [)");
    auto font = db.loadAsset<eng::FontAsset>("Font_Bad");
    auto sheet = db.loadAsset<eng::StyleSheetAsset>("Sheet_Bad");
    engine.tick(0.016);
    EXPECT_EQ(font.status(), eng::AsyncStatus::Failed);
    EXPECT_NE(font.error().find("The font 'Font_Bad' cannot be read"), std::string::npos) << font.error();
    EXPECT_EQ(sheet.status(), eng::AsyncStatus::Failed);
    EXPECT_NE(sheet.error().find("The style sheet 'Sheet_Bad' cannot be read"), std::string::npos);
}

TEST_F(FontAndStyleSheetTest, PackagedResourcesLoadAtOnceAsTheKindAsked) {
    content.write("resources/Styles/Japanese.json",
                  R"({"styles": [{"name": "Title", "opening": "<size=120%>", "closing": "</size>"}]})");
    content.write("resources/Fonts/Gothic.json", R"({"familyNames": ["Gothic"], "advance": 30})");
    // The path is relative to the resources folder and leaves out ".json". No tick is needed, and
    // the asset takes its name from the last part of the path, "Japanese".
    auto sheet = eng::PackagedResources::load<eng::StyleSheetAsset>("Styles/Japanese");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->name(), "Japanese");
    ASSERT_NE(sheet->find("Title"), nullptr);
    EXPECT_EQ(sheet->find("Title")->opening, "<size=120%>");
    // Style names are matched with regard to case, so "title" does not find "Title".
    EXPECT_EQ(sheet->find("title"), nullptr);
    auto font = eng::PackagedResources::load<eng::FontAsset>("Fonts/Gothic");
    ASSERT_NE(font, nullptr);
    EXPECT_FLOAT_EQ(font->metrics().advance, 30.0f);
    EXPECT_EQ(eng::PackagedResources::load<eng::TextAsset>("Styles/Missing"), nullptr);
    // The file exists and has just loaded as a FontAsset, but it carries no "legacy" flag, so
    // asking for the other kind gives null, the same result as the missing file above.
    EXPECT_EQ(eng::PackagedResources::load<eng::LegacyFont>("Fonts/Gothic"), nullptr) << "not a legacy font";
}

TEST_F(FontAndStyleSheetTest, TheDefaultStyleSheetIsPerEngine) {
    // This must hold whatever ran before, so a sheet set under another engine may not show up
    // here.
    EXPECT_EQ(eng::StyleSheetAsset::defaultStyleSheet(), nullptr);
    // The call gives a reference to the slot itself, so assigning to it sets what later calls see.
    eng::StyleSheetAsset::defaultStyleSheet() =
        std::make_shared<eng::StyleSheetAsset>("Default", std::vector<eng::TextStyle>{});
    EXPECT_EQ(eng::StyleSheetAsset::defaultStyleSheet()->name(), "Default");
}

}  // namespace
