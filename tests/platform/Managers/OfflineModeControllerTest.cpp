// The offline loop: one connection check every 5 seconds of scaled time between start and clean-up, one
// more after a clean-up, none after a cancel.
#include "platform/Managers/OfflineModeController.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using VerrinGamePlatform::Managers::OfflineModeController;

// The override only counts, so each check the loop makes shows up as one step of the counter.
class CountingServer : public test::StubPlatformServer {
public:
    void CheckConnectionStatus() override { ++checks; }
    int checks = 0;
};

class OfflineModeControllerTest : public test::EngineTest {
protected:
    OfflineModeControllerTest() { controller.Init(server); }

    // The server is declared before the controller that Init hands it to, so it is destroyed after
    // it.
    CountingServer server;
    OfflineModeController controller;
};

TEST_F(OfflineModeControllerTest, ChecksEveryFiveSecondsOfScaledTimeUntilCleanedUp) {
    controller.ManualStart({});
    controller.ManualStart({});  // a running loop is not started twice
    EXPECT_TRUE(controller.IsLoopRunning());
    struct Case {
        double at;
        int checks;
    };
    // Times are counted from the start and lie 0.1 s to either side of the 5 second marks. The
    // last step runs from 10.1 to 20.1 and passes two marks, 15 and 20, taking the count from 2 to
    // 4.
    const Case cases[] = {{4.9, 0}, {5.1, 1}, {9.9, 1}, {10.1, 2}, {20.1, 4}};
    double now = 0;
    for (const Case& c : cases) {
        engine.tickSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(server.checks, c.checks) << "at " << c.at;
    }
    // Paused game time pauses the loop.
    engine.setTimeScale(0.0f);
    engine.tickSeconds(10.0);
    EXPECT_EQ(server.checks, 4);
    engine.setTimeScale(1.0f);

    // The clean-up doesn't cut the wait short. At 20.1 s the fifth wait has just begun, so 5 more
    // seconds carry it past 25 and give the fifth check, after which the loop ends.
    controller.CleanupManager();
    engine.tickSeconds(5.0);
    EXPECT_EQ(server.checks, 5) << "one more check after the wait in progress";
    engine.tickSeconds(20.0);
    EXPECT_EQ(server.checks, 5);
    EXPECT_FALSE(controller.IsLoopRunning());
}

TEST_F(OfflineModeControllerTest, ACanceledTokenEndsTheLoopWithoutACheckAndKeepsItMarkedRunning) {
    eng::CancelSource source;
    controller.ManualStart(source.token());
    engine.tickSeconds(6.0);
    EXPECT_EQ(server.checks, 1);
    // The cancel falls at 6 s, inside the second wait, so the check due at 10 s is never made.
    source.cancel();
    engine.tickSeconds(10.0);
    EXPECT_EQ(server.checks, 1);
    EXPECT_TRUE(controller.IsLoopRunning());
    controller.ManualStart({});
    engine.tickSeconds(10.0);
    EXPECT_EQ(server.checks, 1) << "no new loop until the clean-up";
    // The clean-up clears the running mark that the cancel left set; only then does ManualStart
    // begin a new loop.
    controller.CleanupManager();
    controller.ManualStart({});
    engine.tickSeconds(5.5);
    EXPECT_EQ(server.checks, 2);
}

}  // namespace
