// Per-language replacement assets and the style sheet of the current language.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Groundwell/Localisation/LocalisationProvider.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Content/FontAsset.h"
#include "engine/Content/LegacyFont.h"
#include "engine/Content/StyleSheetAsset.h"
#include "engine/Tasks/CancelToken.h"
#include "tests/Groundwell/Localisation/LocalisationFixture.h"

namespace {

using eng::SystemLanguage;
using Set = Quorrel::Groundwell::Localisation::LocalisationConfiguration::LanguageLookupSet;
using Replacement = Quorrel::Groundwell::Localisation::LocalisationConfiguration::ItemReplacement;

class LanguageAssetsTest : public test::LocalisationTest {
protected:
    LanguageAssetsTest() {
        config.SupportedLanguages = {SystemLanguage::English, SystemLanguage::Japanese};
        Set first{SystemLanguage::Japanese,
                  "Styles/Japanese",
                  {{"Body", "Font_Gothic", true},
                   {"Old Serif", "Font_OldGothic", true},
                   {"Packaged", "Fonts/Mincho", false},
                   {"Logo", "Logo_Japanese", true}}};
        Set second{SystemLanguage::Japanese, "", {{"Body", "Font_Second", true}}};
        config.LanguageLookupSets = {first, second, Set{SystemLanguage::Korean, "Styles/Missing", {}}};
        auto& db = engine.content();
        db.addAsset("Font_Gothic", eng::AssetType::Font, R"({"familyNames": ["Gothic"], "advance": 30})");
        db.addAsset("Font_OldGothic", eng::AssetType::Font,
                    R"({"familyNames": ["Old Gothic"], "legacy": true})");
        db.addAsset("Logo_Japanese", eng::AssetType::StyleSheet, R"({"styles": []})");
        content.write("resources/Fonts/Mincho.json", R"({"familyNames": ["Mincho"]})");
        content.write("resources/Styles/Japanese.json", R"({"styles": [{"name": "Title"}]})");
        defaultSheet = std::make_shared<eng::StyleSheetAsset>("Default", std::vector<eng::TextStyle>{});
        eng::StyleSheetAsset::defaultStyleSheet() = defaultSheet;
    }

    static std::shared_ptr<eng::FontAsset> meshFont(const std::string& name) {
        return std::make_shared<eng::FontAsset>(name, eng::FontMetrics{});
    }

    std::shared_ptr<eng::StyleSheetAsset> defaultSheet;
};

TEST_F(LanguageAssetsTest, TheFirstSetOfALanguageWinsAndNamesMatchExactly) {
    Provider& p = make(SystemLanguage::English);
    const Set* set = p.GetFontLookupSet(SystemLanguage::Japanese);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set, &config.LanguageLookupSets[0]);
    EXPECT_EQ(p.GetReplacementForLanguage(SystemLanguage::Japanese, "Body")->Replacement, "Font_Gothic");
    EXPECT_EQ(p.GetReplacementForLanguage(SystemLanguage::Japanese, "body"), nullptr);
    EXPECT_EQ(p.GetReplacementForLanguage(SystemLanguage::French, "Body"), nullptr);
    EXPECT_EQ(p.GetFontLookupSet(SystemLanguage::Japanese), set)
        << "a language without a set keeps the cache";
}

TEST_F(LanguageAssetsTest, AnAddressableFontComesWhenItsLoadCompletesAndStaysLoaded) {
    Provider& p = make(SystemLanguage::English);
    auto font = p.GetFontForLanguageAsync(SystemLanguage::Japanese, meshFont("Body"), {});
    EXPECT_FALSE(font.isCompleted());
    engine.tick(0.016);
    ASSERT_TRUE(font.isCompletedSuccessfully());
    ASSERT_NE(font.result(), nullptr);
    EXPECT_EQ(font.result()->name(), "Font_Gothic");
    EXPECT_EQ(engine.content().referenceCount("Font_Gothic"), 1) << "fonts are not released";

    auto none = p.GetFontForLanguageAsync(SystemLanguage::Japanese, meshFont("Unknown"), {});
    ASSERT_TRUE(none.isCompletedSuccessfully());
    EXPECT_EQ(none.result(), nullptr);
}

TEST_F(LanguageAssetsTest, ALegacyFontIsMatchedByItsFirstFamilyName) {
    Provider& p = make(SystemLanguage::English);
    eng::FontMetrics metrics;
    metrics.familyNames = {"Old Serif", "Serif"};
    metrics.legacy = true;
    auto current = std::make_shared<eng::LegacyFont>("Body", metrics);
    auto font = p.GetFontForLanguageAsync(SystemLanguage::Japanese, current, {});
    engine.tick(0.016);
    ASSERT_NE(font.result(), nullptr);
    EXPECT_EQ(font.result()->firstFamilyName(), "Old Gothic");
}

TEST_F(LanguageAssetsTest, APackagedReplacementComesInTheSameFrame) {
    Provider& p = make(SystemLanguage::English);
    auto font = p.GetFontForLanguageAsync(SystemLanguage::Japanese, meshFont("Packaged"), {});
    ASSERT_TRUE(font.isCompletedSuccessfully());
    ASSERT_NE(font.result(), nullptr);
    EXPECT_EQ(font.result()->metrics().familyNames.at(0), "Mincho");
}

TEST_F(LanguageAssetsTest, ObjectsAreReleasedAfterLoadingAndFailuresGiveNone) {
    Provider& p = make(SystemLanguage::English);
    auto sheet = p.GetObjectForLanguageAsync<eng::StyleSheetAsset>(SystemLanguage::Japanese, "Logo", {});
    engine.tick(0.016);
    ASSERT_NE(sheet.result(), nullptr);
    EXPECT_EQ(engine.content().referenceCount("Logo_Japanese"), 0);

    engine.content().failKey("Logo_Japanese", "broken");
    auto failed = p.GetObjectForLanguageAsync<eng::StyleSheetAsset>(SystemLanguage::Japanese, "Logo", {});
    engine.tick(0.016);
    ASSERT_TRUE(failed.isCompletedSuccessfully());
    EXPECT_EQ(failed.result(), nullptr);

    eng::CancelSource cancel;
    cancel.cancel();
    log.clear();
    auto cancelled = p.GetFontForLanguageAsync(SystemLanguage::Japanese, meshFont("Body"), cancel.token());
    engine.tick(0.016);
    ASSERT_TRUE(cancelled.isCompletedSuccessfully());
    EXPECT_EQ(cancelled.result(), nullptr);
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty()) << "a cancelled load gives none without a message";
}

TEST_F(LanguageAssetsTest, TheStyleSheetFollowsTheLanguageOnceItsGameTablesAreIn) {
    struct Case {
        SystemLanguage language;
        std::string expected;
    };
    config.SupportedLanguages = {SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::Korean};
    const Case cases[] = {{SystemLanguage::English, "Default"},    // no set
                          {SystemLanguage::Japanese, "Japanese"},  // the set's packaged sheet
                          {SystemLanguage::Korean, "Default"}};    // a missing sheet gives the default
    for (const auto& c : cases) {
        Provider& p = make(c.language);
        ASSERT_NE(p.TextStyleSheet(), nullptr);
        EXPECT_EQ(p.TextStyleSheet()->name(), c.expected);
    }
    EXPECT_TRUE(log.contains("Updating Language Stylesheet asset to:Styles/Japanese"));
    EXPECT_TRUE(log.contains("Language Changed to Korean"));
}

}  // namespace
