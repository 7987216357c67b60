/*
 * Checks when the Facebook SDK is started and what it is told, using a fake whose start finishes
 * only when a test calls completeInitialise. Consent goes in through the two Apply methods, and
 * the fake's counts show what reached the SDK. Between request and answer a test can repeat the
 * request or destroy the manager.
 */
#include "platform/Managers/FacebookManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Social/FakeSocialSdk.h"
#include "tests/support/EngineTest.h"

namespace {
namespace facebook_test {

using VerrinGamePlatform::Managers::FacebookManager;

class FacebookManagerTest : public test::EngineTest {
protected:
    eng::FakeSocialSdk& sdk = eng::FakeSocialSdk::current();
    FacebookManager facebook;
};

TEST_F(FacebookManagerTest, APlayerWhoNeverAllowsSharingNeverStartsTheSdk) {
    facebook.ApplyPrivacy(false, true);
    facebook.ApplyAdvertiserIdCollection(false);
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_TRUE(facebook.DoNotSell());
}

TEST_F(FacebookManagerTest, AllowingStartsOnceAndReportsTheActivationOnceUp) {
    facebook.ApplyPrivacy(true, false);
    facebook.ApplyPrivacy(true, false);
    EXPECT_EQ(sdk.initialiseCount(), 1) << "a second request while the first runs starts nothing";
    EXPECT_FALSE(facebook.DoNotSell());
    ASSERT_TRUE(sdk.completeInitialise(true));
    EXPECT_EQ(sdk.advertiserIdCollection(), true);
    EXPECT_EQ(sdk.activations(), 1);
    EXPECT_TRUE(log.contains("FacebookManager Initialised"));

    // Revoked after the start: collection off, no activation.
    facebook.ApplyAdvertiserIdCollection(false);
    EXPECT_EQ(sdk.advertiserIdCollection(), false);
    EXPECT_EQ(sdk.activations(), 1);
}

TEST_F(FacebookManagerTest, AFailedStartWarnsAndALaterAllowedChoiceTriesAgain) {
    facebook.ApplyAdvertiserIdCollection(true);
    ASSERT_TRUE(sdk.completeInitialise(false));
    EXPECT_TRUE(log.contains("Facebook SDK failed to initialise."));
    // A failed start clears the request mark, which is why the next allowed choice reaches the SDK
    // a second time.
    EXPECT_FALSE(facebook.InitializationRequested());
    EXPECT_EQ(sdk.activations(), 0);
    facebook.ApplyAdvertiserIdCollection(true);
    EXPECT_EQ(sdk.initialiseCount(), 2);
}

TEST_F(FacebookManagerTest, AnAnswerAfterTheManagerIsGoneReachesNothing) {
    // Held by pointer so that it can be destroyed between its request and the answer. The fake
    // still has the request pending and completes it.
    auto gone = std::make_unique<FacebookManager>();
    gone->ManualStart(true);
    gone.reset();
    ASSERT_TRUE(sdk.completeInitialise(true));
    EXPECT_EQ(sdk.activations(), 0);
}

}  // namespace facebook_test
}  // namespace
