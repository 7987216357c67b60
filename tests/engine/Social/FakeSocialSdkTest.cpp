/*
 * Drives the fake SDK by hand: a start stays waiting until the test answers it, the answer runs
 * the callback whether it succeeds or fails, and other calls are recorded in order.
 */
#include "engine/Social/FakeSocialSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {
namespace fake_social_sdk_test {

class FakeSocialSdkTest : public test::EngineTest {
protected:
    eng::FakeSocialSdk& sdk = eng::FakeSocialSdk::current();
};

TEST_F(FakeSocialSdkTest, AStartWaitsForTheTestsAnswerAndAFailedOneLeavesItUninitialised) {
    int answers = 0;
    EXPECT_FALSE(sdk.completeInitialise(true)) << "nothing waits";
    sdk.initialise([&] { ++answers; });
    EXPECT_TRUE(sdk.initialiseWaiting());
    EXPECT_FALSE(sdk.isInitialised());
    // A failed answer still runs the callback, so answers counts the calls and isInitialised tells
    // the outcome.
    EXPECT_TRUE(sdk.completeInitialise(false));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(sdk.isInitialised());

    sdk.initialise([&] { ++answers; });
    EXPECT_TRUE(sdk.completeInitialise(true));
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(sdk.isInitialised());
    EXPECT_FALSE(sdk.initialiseWaiting());
    // Counts both starts, the failed one included.
    EXPECT_EQ(sdk.initialiseCount(), 2);
}

TEST_F(FakeSocialSdkTest, RecordsActivationsAndTheCollectionSwitch) {
    sdk.setAdvertiserIdCollection(true);
    sdk.activateApp();
    sdk.setAdvertiserIdCollection(false);
    EXPECT_EQ(sdk.calls(), (std::vector<std::string>{"setAdvertiserIdCollection true", "activateApp",
                                                     "setAdvertiserIdCollection false"}));
    EXPECT_EQ(sdk.activations(), 1);
    // Holds the last value set, not the first.
    EXPECT_EQ(sdk.advertiserIdCollection(), false);
}

}  // namespace fake_social_sdk_test
}  // namespace
