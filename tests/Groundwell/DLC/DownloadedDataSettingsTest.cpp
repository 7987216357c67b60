/*
 * Checks the settings that hold the key for downloaded data, read from a file by Load or from text
 * by FromJson. Either one gives an empty optional, not an exception, when the key can't be used.
 */
#include "Groundwell/DLC/DownloadedDataSettings.h"

#include <gtest/gtest.h>

#include "Groundwell/DLC/EncryptionProvider.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::DLC::DownloadedDataSettings;
using Quorrel::Groundwell::DLC::EncryptionProvider;

using DownloadedDataSettingsTest = test::EngineTest;

TEST_F(DownloadedDataSettingsTest, TheShippedConfigurationHoldsAUsableKey) {
    // The path starts from this source file's folder and climbs three levels to reach
    // content/config.
    auto file = std::filesystem::path(__FILE__).parent_path() / "../../../content/config" /
                DownloadedDataSettings::FILE_NAME;
    auto settings = DownloadedDataSettings::Load(file);
    // ASSERT stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(settings.has_value());
    EXPECT_TRUE(EncryptionProvider(settings->EncryptionKey).HasValidKey());
}

TEST_F(DownloadedDataSettingsTest, RefusesAMissingFileOrAKeyThatIsNot16AsciiCharacters) {
    EXPECT_FALSE(DownloadedDataSettings::Load("/nonexistent/DownloadedData.json").has_value());
    EXPECT_TRUE(log.contains("Settings not found at /nonexistent/DownloadedData.json"));
    // In turn: a key of 5 characters, no key, a number in place of a string, and text that isn't
    // JSON.
    const char* texts[] = {R"({"EncryptionKey": "short"})", R"({})", R"({"EncryptionKey": 12})", "not json"};
    for (const char* text : texts) EXPECT_FALSE(DownloadedDataSettings::FromJson(text).has_value()) << text;
    EXPECT_TRUE(log.contains("EncryptionKey must be 16 ASCII characters"));
    auto ok = DownloadedDataSettings::FromJson(R"({"EncryptionKey": "TestKey-16chars!"})");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->EncryptionKey, "TestKey-16chars!");
}

}  // namespace
