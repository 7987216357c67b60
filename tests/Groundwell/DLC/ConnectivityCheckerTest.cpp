/*
 * Exercises the online test and the repeating check loop against a fake server that counts its
 * checks. The checker gets its server and runner from a container. Its loop lives on the runner
 * component, so engine ticks drive it and destroying the runner's object ends it.
 */
#include "Groundwell/DLC/ConnectivityChecker.h"

#include <gtest/gtest.h>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "tests/Groundwell/DLC/FakePlatformServer.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::DLC::ConnectivityChecker;
using Quorrel::Groundwell::Utilities::CoroutineUtility;

class ConnectivityCheckerTest : public test::EngineTest {
protected:
    test::FakePlatformServer server;
    CoroutineUtility& runner = engine.createObject("Runner").addComponent<CoroutineUtility>();
    eng::Container container;
    // Must stay below the server, runner and container: members are initialised in declaration
    // order, and resolve() uses all three.
    ConnectivityChecker& checker = resolve();

private:
    ConnectivityChecker& resolve() {
        container.bindInstance<Stagehold::IPlatformServer>(server);
        container.bindInstance<CoroutineUtility>(runner);
        container.bind<ConnectivityChecker>();
        container.build();
        return container.resolve<ConnectivityChecker>();
    }
};

TEST_F(ConnectivityCheckerTest, OnlineNeedsANetworkAndTheServerClientsOnlineMode) {
    EXPECT_TRUE(log.contains("Building ConnectivityChecker"));
    const bool cases[][3] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        server.network = c[0];
        server.online = c[1];
        EXPECT_EQ(checker.IsOnline(), c[2]);
    }
    EXPECT_FALSE(ConnectivityChecker().IsOnline()) << "not initialised";
}

TEST_F(ConnectivityCheckerTest, ChecksAtOnceThenEveryPeriodKeepingThePeriodItStartedWith) {
    EXPECT_EQ(checker.CheckFrequency(), 5.0f);
    checker.SetCheckFrequency(1.0f);
    checker.StartConnectionCheckingLoop();
    EXPECT_EQ(server.checks, 1);
    checker.SetCheckFrequency(100.0f);
    // One check at the start and one after each of three 1-second periods make four. The new
    // period of 100 does not touch the running loop.
    engine.tickSeconds(3.05, 0.1);
    EXPECT_EQ(server.checks, 4);

    // Starting again replaces the running loop.
    checker.StartConnectionCheckingLoop();
    EXPECT_EQ(server.checks, 5);
    // The new loop took the period of 100, so ten seconds add nothing. Had the old loop survived,
    // its 1-second checks would show here.
    engine.tickSeconds(10, 0.1);
    EXPECT_EQ(server.checks, 5);
}

TEST_F(ConnectivityCheckerTest, TheLoopEndsWithItsRunner) {
    checker.SetCheckFrequency(1.0f);
    checker.StartConnectionCheckingLoop();
    runner.sceneObject().destroy();
    engine.tickSeconds(3, 0.1);
    EXPECT_EQ(server.checks, 1);
}

}  // namespace
