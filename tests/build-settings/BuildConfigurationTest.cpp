/*
 * Covers build settings and a command-line helper. Developer options exist both as raw fields and
 * as methods that also require the master switch; the production check and the debug summary look
 * at the raw fields, so a leftover flag shows up even while it has no effect.
 */
#include "build-settings/BuildConfiguration.h"

#include <gtest/gtest.h>

#include "build-settings/CustomCommandLineAction.h"
#include "tests/support/EngineTest.h"

namespace {

using BuildConfigurationTest = test::EngineTest;

TEST_F(BuildConfigurationTest, DeveloperFlagsAreGatedByTheMasterSwitchButRawFlagsStillCount) {
    Quorrel::Forgewright::BuildConfiguration config;
    config.EnableDeveloperFeatures = false;
    config._useStagingServer = true;
    EXPECT_FALSE(config.UseStagingServer());
    EXPECT_FALSE(config.IsProductionSetupCorrect());
    EXPECT_EQ(config.GetDebugOptionsSet(), "Debug options: Use Staging Server, ");

    config._useStagingServer = false;
    EXPECT_TRUE(config.IsProductionSetupCorrect());
    EXPECT_EQ(config.GetDebugOptionsSet(), "Debug options: ");

    // The master switch enables nothing by itself: the debug menu also has its own flag set, while
    // detailed errors do not and stay off.
    config.EnableDeveloperFeatures = true;
    config._debugMenuEnabled = true;
    EXPECT_TRUE(config.DebugMenuEnabled());
    EXPECT_FALSE(config.ShowDetailedErrors());
    EXPECT_EQ(config.GetDebugOptionsSet(), "Debug options: Enable Developer Features, Dev Menu Enabled, ");
}

TEST_F(BuildConfigurationTest, BuildNumberFollowsThePlatform) {
    Quorrel::Forgewright::BuildConfiguration config;
    config.androidVersionCode = 120;
    config.iosBuildNumber = 7;
    EXPECT_EQ(config.BuildNumber(), 120);
    // The platform is read at each call, so the same object moves from 120 to 7.
    engine.application().platform = eng::RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(config.BuildNumber(), 7);
}

TEST(CustomCommandLineAction, TakesEveryArgumentAfterTheFirstOccurrenceOfItsName) {
    Quorrel::Forgewright::CustomCommandLineAction action("Name");
    using V = std::vector<std::string>;
    // The name is found at index 1 and everything from index 2 on is returned, so a second "Name"
    // counts as an ordinary argument.
    EXPECT_EQ(action.ExtractRelevantCommandLineArgs({"x", "Name", "a", "Name", "b"}), (V{"a", "Name", "b"}));
    // Matching is case-sensitive, and a name that is not found gives an empty list.
    EXPECT_EQ(action.ExtractRelevantCommandLineArgs({"x", "name"}), V{});
}

}  // namespace
