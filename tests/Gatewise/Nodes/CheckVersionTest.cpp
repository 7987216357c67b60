// The version-check step: up to date it ends at once; a recommended update waits for the player's skip;
// a required one keeps the flow waiting, and a late notification fails it.
#include "Gatewise/Nodes/CheckVersion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerData/ServerVersionChecker.h"
#include "Groundwell/Core/EventBus.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Signals/Delegate.h"
#include "platform-server/Constants.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/ServerConstants.h"
#include "tests/Gatewise/Nodes/StepRunner.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Gatewise;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

// Runs the step against a real version checker. The checker's two update events are gathered in
// one string, so an event that is repeated, unexpected or out of order shows up in a plain
// comparison.
class CheckVersionTest : public test::EngineTest {
protected:
    CheckVersionTest() {
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
        // The running version that the numbers in the tests are measured against: 120 is current,
        // 121 is newer.
        build.androidVersionCode = 120;
        settings.Data = std::make_shared<Stagehold::PlatformSettingsData>();
        checker.Init(settings, build);
        recommended = checker.OnUpdateRecommended.connect([this] { events += "recommended;"; });
        required = checker.OnUpdateRequired.connect([this] { events += "required;"; });
        eventBus.AddListener(GlobalEventType::IncrementLoadingProgress,
                             eng::Delegate<>([this] { ++loadingProgress; }));
        runner.host->Initialise(nullptr, nullptr, &settings, nullptr, nullptr, nullptr, &build, &eventBus,
                                nullptr, nullptr);
        // The checker is not among the arguments of Initialise, so the host gets it separately,
        // before any step runs.
        runner.host->SetVersionChecker(&checker);
    }
    ~CheckVersionTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }
    // Writes through settings.Data, which must not be null, and has to be called before Run, since
    // the step compares when it starts.
    void versions(float recommendedVersion, float requiredVersion) {
        settings.Data->recommended_version_android = recommendedVersion;
        settings.Data->min_version_android = requiredVersion;
    }

    Stagehold::ServerConstants constants;
    Quorrel::Forgewright::BuildConfiguration build;
    Stagehold::PlatformSettingsManager settings;
    ServerVersionChecker checker;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    test::StepRunner runner{engine};
    eng::Connection recommended, required;
    std::string events;
    int loadingProgress = 0;
};

TEST_F(CheckVersionTest, UpToDateEndsAtOnce) {
    // A recommended version equal to the running 120 asks for nothing; only a higher one does.
    versions(120.0f, 100.0f);
    runner.Run(std::make_unique<Nodes::CheckVersion>());
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{true});
    EXPECT_EQ(events, "");
    EXPECT_EQ(loadingProgress, 1);
    EXPECT_TRUE(log.contains("[CheckVersion - Success]: App up-to-date."));
    EXPECT_TRUE(log.contains("Current version is (120)"));
}

TEST_F(CheckVersionTest, ARecommendedUpdateWaitsForTheSkip) {
    // 121 is above the running 120 while the required 100 is below it, so the update is offered
    // but not forced.
    versions(121.0f, 100.0f);
    runner.Run(std::make_unique<Nodes::CheckVersion>());
    engine.tickFrames(3);
    EXPECT_TRUE(runner.finished.empty());
    EXPECT_EQ(events, "recommended;");
    // Stands in for the player's skip, the one thing that ends the wait here; three frames alone
    // did not.
    checker.UpdateNotificationGiven();
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{true});
    EXPECT_TRUE(log.contains("[CheckVersion - Success]: App update notification given."));
}

TEST_F(CheckVersionTest, ARequiredUpdateKeepsTheFlowWaitingAndALateNotificationFailsIt) {
    // The required 121 is above 120, and the recommended 90 raises no event of its own.
    versions(90.0f, 121.0f);
    runner.Run(std::make_unique<Nodes::CheckVersion>());
    engine.tickSeconds(2.0);
    EXPECT_TRUE(runner.finished.empty());
    EXPECT_EQ(events, "required;");
    // The same call that gives success after a recommended update gives failure here, so a skip
    // cannot get past a required one.
    checker.UpdateNotificationGiven();
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{false});
}

TEST_F(CheckVersionTest, RunningTheStepTwiceLeavesOneSubscription) {
    versions(121.0f, 100.0f);
    runner.Run(std::make_unique<Nodes::CheckVersion>());
    EXPECT_EQ(checker.OnUpdateNotificationGiven.count(), 1u);
    // Interrupted, the step keeps its subscription; started again, it replaces it.
    runner.owner->StopBehaviour(false);
    EXPECT_EQ(checker.OnUpdateNotificationGiven.count(), 1u);
    // The stop has reported a finish of its own. Clearing the list leaves only the result of the
    // restarted run for the last check.
    runner.finished.clear();
    // Restarts the same step object, where Run would bring a new one, so this shows that the step
    // replaces its own subscription rather than adding a second.
    runner.owner->StartBehaviour();
    EXPECT_EQ(checker.OnUpdateNotificationGiven.count(), 1u);
    checker.UpdateNotificationGiven();
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{true});
}

TEST_F(CheckVersionTest, WithoutSettingsTheStepFailsInsteadOfReadingThem) {
    // Leaves the manager in place but without data, so versions() cannot be used in this test.
    settings.Data.reset();
    runner.Run(std::make_unique<Nodes::CheckVersion>());
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{false});
    EXPECT_EQ(events, "");
}

}  // namespace
