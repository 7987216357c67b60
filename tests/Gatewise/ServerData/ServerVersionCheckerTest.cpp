// The version comparison: build numbers against this store's versions by "greater than", and the one
// event a notification raises.
#include "Gatewise/ServerData/ServerVersionChecker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "build-settings/BuildConfiguration.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "tests/support/EngineTest.h"

namespace {

// Binds one checker to a settings object and a build configuration, then changes the settings data
// under it and checks its answers. Init runs once, in the constructor, so each later comparison
// has to read the shared data afresh. Both events append to one string, which shows which of them
// a notification raised and how often.
class ServerVersionCheckerTest : public test::EngineTest {
protected:
    ServerVersionCheckerTest() {
        build.androidVersionCode = 120;
        build.iosBuildNumber = 7;
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        checker.Init(settings, build);
        required = checker.OnUpdateRequired.connect([this] { events += "required;"; });
        recommended = checker.OnUpdateRecommended.connect([this] { events += "recommended;"; });
    }

    Quorrel::Forgewright::BuildConfiguration build;
    Stagehold::PlatformSettingsManager settings;
    Gatewise::ServerVersionChecker checker;
    // Declared after the checker, so the connections are destroyed before it.
    eng::Connection required, recommended;
    std::string events;
};

TEST_F(ServerVersionCheckerTest, AnUpdateIsAskedOnlyForAVersionAboveTheBuildNumber) {
    struct Case {
        float recommendedVersion, requiredVersion;
        bool isRecommended, isRequired;
        const char* event;
    };
    // An equal version asks for nothing: 120 is not above build 120. The row with 120.5 shows that
    // the fraction counts, since cutting it to 120 would ask for nothing. When both versions are
    // above the build, as with 125 and 121, the required event is raised alone.
    const Case cases[] = {
        {120.0f, 100.0f, false, false, ""},
        {121.0f, 100.0f, true, false, "recommended;"},
        {100.0f, 121.0f, false, true, "required;"},
        {125.0f, 121.0f, true, true, "required;"},
        {120.5f, 120.0f, true, false, "recommended;"},
    };
    for (const Case& c : cases) {
        settings.Data->recommended_version_android = c.recommendedVersion;
        settings.Data->min_version_android = c.requiredVersion;
        events.clear();
        EXPECT_EQ(checker.IsUpdateRecommended(), c.isRecommended) << c.recommendedVersion;
        EXPECT_EQ(checker.IsUpdateRequired(), c.isRequired) << c.requiredVersion;
        EXPECT_EQ(checker.IsUpdateAvailable(), c.isRecommended || c.isRequired);
        if (checker.IsUpdateAvailable()) checker.NotifyUpdate();
        EXPECT_EQ(events, c.event);
    }
}

TEST_F(ServerVersionCheckerTest, TheBuildNumberAndTheVersionsAreThoseOfThisStore) {
    settings.Data->recommended_version_android = 121;
    settings.Data->min_version_android = 100;
    settings.Data->recommended_version_ios = 9;
    settings.Data->min_version_ios = 8;
    EXPECT_EQ(checker.CurrentVersion(), 120);
    EXPECT_FLOAT_EQ(checker.RecommendedVersion(), 121.0f);
    checker.PrintVersions();
    EXPECT_TRUE(
        log.contains("Current version is (120), Recommended Version is (121), Required Version is (100)"));

    // The same checker follows a change of platform without a new Init: the build number becomes
    // 7, and the required 8 is above it.
    engine.application().platform = eng::RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(checker.CurrentVersion(), 7);
    EXPECT_TRUE(checker.IsUpdateRequired());
}

TEST_F(ServerVersionCheckerTest, WithoutSettingsThereIsNothingToCompare) {
    // Bound settings without data and a checker that was never given Init both report no settings.
    settings.Data.reset();
    EXPECT_FALSE(checker.HasSettings());
    Gatewise::ServerVersionChecker unbound;
    EXPECT_FALSE(unbound.HasSettings());
}

}  // namespace
