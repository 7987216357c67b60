/*
 * Writes JSON files into a test content folder and loads them by name into configuration objects.
 * Each asset is looked up as Configuration/<name>.json under resources, and its fields are laid
 * over the defaults the object was built with.
 */
#include "Groundwell/Configuration/ConfigurationAssets.h"

#include <gtest/gtest.h>

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "build-settings/BuildConfiguration.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::Configuration::ConfigurationAssets;
using Quorrel::Groundwell::Configuration::FoundationConfiguration;

using ConfigurationAssetsTest = test::ContentEngineTest;

TEST_F(ConfigurationAssetsTest, ReadsFieldsOverTheDefaults) {
    content.write("resources/Configuration/FoundationConfiguration.json",
                  R"({"_timeoutMilliseconds": 1500, "PrivacyPolicyURL": "http://127.0.0.1/p"})");
    FoundationConfiguration config;
    EXPECT_TRUE(ConfigurationAssets::Load("FoundationConfiguration", config));
    EXPECT_EQ(config.TimeoutMilliseconds(), 1500);
    // Absent from the file, so the default of 3 stays.
    EXPECT_EQ(config.DownloadRetriesPerFile(), 3);
    EXPECT_EQ(config.PrivacyPolicyURL, "http://127.0.0.1/p");
}

TEST_F(ConfigurationAssetsTest, AMissingOrBrokenAssetKeepsTheDefaultsWithAnError) {
    Quorrel::Forgewright::BuildConfiguration build;
    EXPECT_FALSE(ConfigurationAssets::Load("BuildConfiguration", build));
    EXPECT_TRUE(log.contains("Missing configuration Configuration/BuildConfiguration"));

    // The first field is valid and the second has the wrong type. One bad field rejects the whole
    // asset, so the version code stays at 1 instead of becoming 7.
    content.write("resources/Configuration/BuildConfiguration.json",
                  R"({"androidVersionCode": 7, "allowOfflinePlay": "x"})");
    EXPECT_FALSE(ConfigurationAssets::Load("BuildConfiguration", build));
    EXPECT_EQ(build.androidVersionCode, 1);  // nothing half-applied
    EXPECT_TRUE(log.contains("Cannot read Configuration/BuildConfiguration"));
}

}  // namespace
