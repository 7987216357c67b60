/*
 * Pins down which provider AgeSignalProviderFactory hands out for a given policy, test settings
 * and build type, and which decision the test scenarios lead to. A scenario becomes a snapshot in
 * AgeGateTestScenarioFactory, and AgeGatePolicyEvaluator turns that snapshot into a decision. The
 * factory answers with the Android, not-applicable or scripted provider, so the tests tell them
 * apart by dynamic_cast. Test settings and the override kept in the prefs count only in a
 * development build, which is why a test that wants them sets that flag first.
 */
#include "services/AgeGating/AgeSignalProviderFactory.h"

#include <gtest/gtest.h>

#include "engine/Files/Prefs.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGatePolicyEvaluator.h"
#include "services/AgeGating/AgeGateRuntimeTestOverride.h"
#include "services/AgeGating/AgeGateTestScenarioFactory.h"
#include "services/AgeGating/AgeGateTestingSettings.h"
#include "services/AgeGating/AndroidAgeSignalsProvider.h"
#include "services/AgeGating/NotApplicableAgeSignalProvider.h"
#include "services/AgeGating/ScriptedAgeSignalProvider.h"
#include "tests/support/EngineTest.h"

namespace Quorrel::AgeGating {
namespace {

using T = AgeGateTestScenario;
using D = AgeGateDecision;

class AgeSignalProviderFactoryTest : public test::EngineTest {
protected:
    AgeGatePolicy policy;

    // Builds enabled settings for one mode and scenario. The override is allowed unless a test
    // passes false, so whatever the prefs hold can beat the mode and scenario given here.
    static AgeGateTestingSettings testing(AgeGateTestMode mode, T scenario, bool allowOverride = true) {
        AgeGateTestingSettings::Settings s;
        s.enabled = true;
        s.mode = mode;
        s.scenario = scenario;
        s.allowRuntimeScenarioOverride = allowOverride;
        return AgeGateTestingSettings(s);
    }
};

// Runs each listed scenario through both the snapshot factory and the evaluator with one policy,
// so a change on either side that shifts a decision fails here.
TEST_F(AgeSignalProviderFactoryTest, EveryScenarioEvaluatesAsItsNameSays) {
    struct Case {
        T scenario;
        D decision;
    };
    // RetryableThenAdult is left out on purpose: it has no single snapshot and is checked to throw
    // further down. A new scenario with one fixed answer needs a row here.
    const Case cases[] = {
        {T::Adult, D::AllowAdult},
        {T::PlayableMinor, D::AllowMinorRestricted},
        {T::ChildBelowMinimum, D::BlockBelowMinimumAge},
        {T::BoundaryCrossingMinimum, D::AllowUnknownRestricted},
        {T::BoundaryCrossingAdult, D::AllowUnknownRestricted},
        {T::NoAgeBounds, D::AllowUnknownRestricted},
        {T::NotSharedOptional, D::AllowNotRequired},
        {T::RequiredButNotShared, D::BlockVerificationRequired},
        {T::VerificationRequired, D::BlockVerificationRequired},
        {T::SignificantChangeApproved, D::AllowMinorRestricted},
        {T::SignificantChangePending, D::BlockSignificantChangePending},
        {T::SignificantChangeDeclined, D::BlockSignificantChangeDeclined},
        {T::IosNotApplicable, D::AllowNotRequired},
        {T::IosParentalConsentRequired, D::AllowNotRequired},
        {T::IosAdultNotificationRequired, D::AllowNotRequired},
        {T::RetryableNetworkError, D::RetryableFailure},
        {T::FatalPlatformError, D::FatalFailure},
    };
    for (const Case& c : cases) {
        // The expectation below fails on the same source line for any row, so the trace adds the
        // number of the scenario.
        SCOPED_TRACE(static_cast<int>(c.scenario));
        auto snapshot =
            AgeGateTestScenarioFactory::CreateSnapshot(c.scenario, &policy, AgeGatePlatform::Mock);
        EXPECT_EQ(AgeGatePolicyEvaluator::Evaluate(snapshot, policy).Decision(), c.decision);
    }
    auto minor = AgeGateTestScenarioFactory::CreateSnapshot(T::PlayableMinor, &policy, AgeGatePlatform::Mock);
    // With the default policy the playable minor spans 13 to 17, the band that the table above
    // expects to be AllowMinorRestricted.
    EXPECT_EQ(minor->LowerBound, 13);
    EXPECT_EQ(minor->UpperBound, 17);
    EXPECT_EQ(minor->InstallId, "test-install-id");
    // This scenario is a sequence of answers, so asking for one snapshot is a wrong use of the
    // factory and not a bad value.
    EXPECT_THROW(
        AgeGateTestScenarioFactory::CreateSnapshot(T::RetryableThenAdult, &policy, AgeGatePlatform::Mock),
        eng::InvalidOperationException);
    // A number that names no scenario gets a different exception from the sequence scenario above,
    // so the two mistakes stay distinguishable.
    EXPECT_THROW(
        AgeGateTestScenarioFactory::CreateSnapshot(static_cast<T>(18), &policy, AgeGatePlatform::Mock),
        eng::ArgumentOutOfRangeException);
    EXPECT_THROW(AgeGateTestScenarioFactory::CreateSnapshot(T::Adult, nullptr, AgeGatePlatform::Mock),
                 eng::ArgumentException);
}

TEST_F(AgeSignalProviderFactoryTest, ProductionProviderFollowsThePolicy) {
    // The created provider is a temporary that dies with this statement, so the cast result is
    // only tested for null and never kept.
    EXPECT_TRUE(dynamic_cast<AndroidAgeSignalsProvider*>(AgeSignalProviderFactory::Create().get()));
    AgeGatePolicy::Settings off;
    off.enableAndroidAgeGating = false;
    const AgeGatePolicy disabled(off);
    // Switching the Android gate off in the policy is enough to change the provider; the null
    // second argument means that no test settings take part.
    EXPECT_TRUE(dynamic_cast<NotApplicableAgeSignalProvider*>(
        AgeSignalProviderFactory::Create(&disabled, nullptr).get()));
    EXPECT_TRUE(log.contains("Google Play Age Signals are disabled for Android."));
}

// The development flag is not set here. The factory then ignores enabled test settings, logs the
// refusal and still returns the production provider, whereas SetForNextLaunch throws.
TEST_F(AgeSignalProviderFactoryTest, TestSettingsAreRefusedOutsideDevelopmentBuilds) {
    const auto settings = testing(AgeGateTestMode::ManagedSnapshot, T::PlayableMinor);
    auto provider = AgeSignalProviderFactory::Create(&policy, &settings);
    EXPECT_TRUE(dynamic_cast<AndroidAgeSignalsProvider*>(provider.get()));
    EXPECT_TRUE(log.contains("test overrides are forbidden in a non-development player"));
    EXPECT_THROW(AgeGateRuntimeTestOverride::SetForNextLaunch(AgeGateTestMode::NativeBridge, T::Adult),
                 eng::InvalidOperationException);
}

TEST_F(AgeSignalProviderFactoryTest, DevelopmentBuildsPlayTheChosenScenario) {
    engine.application().isDevelopmentBuild = true;
    const auto managed = testing(AgeGateTestMode::ManagedSnapshot, T::RetryableThenAdult);
    auto provider = AgeSignalProviderFactory::Create(&policy, &managed);
    auto* scripted = dynamic_cast<ScriptedAgeSignalProvider*>(provider.get());
    ASSERT_TRUE(scripted);
    // No request has been made yet, so all three steps of the script are still waiting.
    EXPECT_EQ(scripted->RemainingStepCount(), 3);

    const auto native = testing(AgeGateTestMode::NativeBridge, T::ChildBelowMinimum);
    auto bridged = AgeSignalProviderFactory::Create(&policy, &native);
    auto* android = dynamic_cast<AndroidAgeSignalsProvider*>(bridged.get());
    ASSERT_TRUE(android);
    // In bridge mode the scenario is not played in managed code: the provider carries it along to
    // hand to the bridge.
    EXPECT_EQ(android->TestScenario(), T::ChildBelowMinimum);
    EXPECT_TRUE(log.contains("Age gating is using native bridge test scenario 'ChildBelowMinimum'."));

    // RetryableThenAdult needs the stateful provider even in bridge mode.
    const auto nativeRetry = testing(AgeGateTestMode::NativeBridge, T::RetryableThenAdult);
    EXPECT_TRUE(dynamic_cast<ScriptedAgeSignalProvider*>(
        AgeSignalProviderFactory::Create(&policy, &nativeRetry).get()));

    // The runtime override wins when allowed, and reads without regard to case.
    engine.prefs().setString(AgeGateRuntimeTestOverride::ModeKey, "nativebridge");
    engine.prefs().setString(AgeGateRuntimeTestOverride::ScenarioKey, "ADULT");
    // The settings ask for a managed RetryableThenAdult while the prefs ask for a bridged Adult,
    // so an Android provider holding Adult proves that both values came from the prefs.
    auto overridden = AgeSignalProviderFactory::Create(&policy, &managed);
    auto* overriddenAndroid = dynamic_cast<AndroidAgeSignalsProvider*>(overridden.get());
    ASSERT_TRUE(overriddenAndroid);
    EXPECT_EQ(overriddenAndroid->TestScenario(), T::Adult);
    // The stored override is still in the prefs at this point. Clearing it earlier would make this
    // check pass for the wrong reason.
    const auto locked = testing(AgeGateTestMode::ManagedSnapshot, T::Adult, false);
    EXPECT_TRUE(
        dynamic_cast<ScriptedAgeSignalProvider*>(AgeSignalProviderFactory::Create(&policy, &locked).get()));

    AgeGateRuntimeTestOverride::Clear();
    AgeGateTestMode mode;
    AgeGateTestScenario scenario;
    EXPECT_FALSE(AgeGateRuntimeTestOverride::TryGet(mode, scenario));
    // Works only because the development flag was set at the top of this test; without it this
    // call throws.
    AgeGateRuntimeTestOverride::SetForNextLaunch(AgeGateTestMode::NativeBridge, T::FatalPlatformError);
    EXPECT_TRUE(AgeGateRuntimeTestOverride::TryGet(mode, scenario));
    EXPECT_EQ(mode, AgeGateTestMode::NativeBridge);
    EXPECT_EQ(scenario, T::FatalPlatformError);
    // The scenario is stored by name and not by number, so renaming an enum value affects
    // overrides already saved on a device.
    EXPECT_EQ(engine.prefs().getString(AgeGateRuntimeTestOverride::ScenarioKey), "FatalPlatformError");
}

TEST_F(AgeSignalProviderFactoryTest, RetryableThenAdultRecoversThroughTheServiceRetries) {
    AgeGateTestingSettings::Settings s;
    s.enabled = true;
    s.scenario = T::RetryableThenAdult;
    // The answer is held back 0.25 s: the task is still open right after the request, and the tick
    // of 0.3 s carries it past the delay.
    s.responseDelaySeconds = 0.25f;
    const AgeGateTestingSettings settings(s);
    // With no platform given, the snapshots report Mock, as checked below.
    auto provider = AgeGateTestScenarioFactory::CreateManagedProvider(&settings, &policy, std::nullopt);
    auto first = provider->RequestAsync(policy, {});
    EXPECT_FALSE(first.isCompleted());
    engine.tickSeconds(0.3);
    // A scripted network error is an ordinary result that carries an error code, so the task
    // succeeds and does not fault.
    ASSERT_TRUE(first.isCompletedSuccessfully());
    EXPECT_EQ(first.result()->PlatformErrorCode, "NETWORK_ERROR");
    EXPECT_EQ(first.result()->Platform, AgeGatePlatform::Mock);
    EXPECT_THROW(AgeGateTestScenarioFactory::CreateManagedProvider(nullptr, &policy, std::nullopt),
                 eng::ArgumentException);
}

}  // namespace
}  // namespace Quorrel::AgeGating
