// The shipped localisation content: the configuration asset and the English tables read, and carry the
// keys the foundation looks up itself.
#include <gtest/gtest.h>

#include <string>

#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/LocalisationConfiguration.h"
#include "Groundwell/Localisation/LocalisationProvider.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Content/FontAsset.h"
#include "engine/Content/StyleSheetAsset.h"
#include "engine/Time/TimeSpan.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Groundwell;

// Builds its own engine because the content folder has to be chosen before the engine is
// constructed. The log capture is declared after the engine, so it starts later and is destroyed
// first.
class ShippedLocalisationTest : public ::testing::Test {
protected:
    // The lambda is called on the spot: it takes the shared test options, changes only the content
    // folder to the real content, and passes the result to the constructor.
    eng::Engine engine{[] {
        auto options = test::engineOptions();
        options.contentFolder = GLISSOM_CONTENT_DIR;
        return options;
    }()};
    test::LogCapture log;
};

TEST_F(ShippedLocalisationTest, TheEnglishTablesLoadAndHoldTheFoundationsKeys) {
    Localisation::LocalisationConfiguration config;
    ASSERT_TRUE(Configuration::ConfigurationAssets::Load("LocalisationConfiguration", config));
    // Exact equality, so shipping a further language means updating this test as well.
    EXPECT_EQ(config.SupportedLanguages, std::vector<eng::SystemLanguage>{eng::SystemLanguage::English});
    Data::FoundationUserData userData(true);
    Localisation::LocalisationProvider provider;
    provider.Init(config, userData, nullptr);
    // System strings come first and are loaded within the call; the language strings then arrive
    // over the following ticks.
    provider.LoadSystemStrings();
    auto load = provider.LoadLanguageStrings({});
    engine.tickFrames(5);
    ASSERT_TRUE(load.isCompletedSuccessfully());
    // Checked before the keys are looked up, so these lines cover the reading of the configuration
    // and the tables and nothing that the lookups below might log.
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());

    // The loop uses EXPECT and prints the key, so one run lists each key that is absent instead of
    // stopping at the first.
    for (const char* key : {"SECOND",
                            "SECONDS",
                            "MINUTE",
                            "MINUTES",
                            "HOUR",
                            "HOURS",
                            "DAY",
                            "DAYS",
                            "MED_SEC",
                            "MED_SECS",
                            "MED_MIN",
                            "MED_MINS",
                            "MED_HOUR",
                            "MED_HOURS",
                            "MED_DAY",
                            "MED_DAYS",
                            "SHORT_SECOND",
                            "SHORT_SECONDS",
                            "SHORT_MINUTE",
                            "SHORT_MINUTES",
                            "SHORT_HOUR",
                            "SHORT_HOURS",
                            "SHORT_DAY",
                            "SHORT_DAYS",
                            "S",
                            "M",
                            "H",
                            "D",
                            "SHOP_CANTAFFORD_TEXT",
                            "NEW_SPECIES",
                            "FOUNDATION_READY"}) {
        EXPECT_TRUE(provider.DoesKeyExist(key)) << key;
    }
    using eng::TimeSpan;
    // 10,920 seconds are 3 hours and 2 minutes exactly, and the seconds, being zero, are left out.
    // Both units are above one and take their plural words.
    EXPECT_EQ(provider.TimeSpanToLocalisedLongString(TimeSpan::FromSeconds(3 * 3600 + 120), true, true),
              "3 hours 2 minutes");
    // 90,061 = 86,400 + 3,600 + 60 + 1, which is one of each unit, so a missing or swapped unit
    // would show.
    EXPECT_EQ(provider.TimeSpanToLocalisedShortString(TimeSpan::FromSeconds(90061)), "1d 1h 1m 1s");
    EXPECT_EQ(provider.GetString("FOUNDATION_READY"), "Glissom is ready to grow.");
}

// Loads the two assets by address as running code would. Both requests are made before the single
// tick, which has to be enough to finish them. The ASSERT lines print the load error and stop the
// test before a null result is dereferenced.
TEST_F(ShippedLocalisationTest, TheShippedFontAndStyleSheetLoadByAddress) {
    auto font = engine.content().loadAsset<eng::FontAsset>("Font_Body");
    auto sheet = engine.content().loadAsset<eng::StyleSheetAsset>("TextStyles_Default");
    engine.tick(0.016);
    ASSERT_NE(font.result(), nullptr) << font.error();
    // A font with no advance or line height would load without complaint but give its text no
    // extent.
    EXPECT_GT(font.result()->metrics().advance, 0.0f);
    EXPECT_GT(font.result()->metrics().lineHeight, 0.0f);
    ASSERT_NE(sheet.result(), nullptr) << sheet.error();
    EXPECT_NE(sheet.result()->find("Title"), nullptr);
}

}  // namespace
