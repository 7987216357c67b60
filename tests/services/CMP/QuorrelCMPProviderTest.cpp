/*
 * Steps QuorrelCMPProvider through the consent flow against a fake SDK. RequestConsent starts an
 * update, a successful update leads to the form if one is required, and the end of the form brings
 * the stored purpose consents to the callback. The tests finish each stage themselves with
 * CompleteUpdate and CompleteForm, so nothing advances on its own and the state between stages can
 * be checked. The provider is a scene component with a single instance and a single pending
 * callback, and later tests cover replacement, destruction and the debug component that drives it.
 */
#include "services/CMP/QuorrelCMPProvider.h"

#include <gtest/gtest.h>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "services/CMP/ConsentDebugging.h"
#include "services/CMP/FakeConsentSdk.h"
#include "tests/support/EngineTest.h"

namespace Quorrel::CMP {
namespace {

class QuorrelCMPProviderTest : public test::EngineTest {
protected:
    // Installs the fake before the provider is added, so the component cannot meet another SDK
    // while it starts. The raw pointer is taken before ownership moves away.
    QuorrelCMPProviderTest() {
        auto fake = std::make_unique<FakeConsentSdk>();
        sdk = fake.get();
        setConsentSdk(std::move(fake));
        provider = &engine.createObject("CMP").addComponent<QuorrelCMPProvider>();
    }

    // Counts the calls as well as keeping the last values, since a callback that never came and
    // one that came twice must both be caught. The text is the purpose string on success and the
    // error message on failure.
    struct Outcome {
        int calls = 0;
        bool success = false;
        std::string text;
    };
    // The handler holds a reference, so the Outcome must outlive any request it is passed to.
    QuorrelCMPProvider::OnConsentReceivedHandler recordInto(Outcome& outcome) {
        return [&outcome](bool success, const std::string& text) {
            ++outcome.calls;
            outcome.success = success;
            outcome.text = text;
        };
    }

    FakeConsentSdk* sdk = nullptr;
    QuorrelCMPProvider* provider = nullptr;
};

TEST_F(QuorrelCMPProviderTest, UpdateThenFormThenPurposeConsents) {
    Outcome outcome;
    provider->RequestConsent(recordInto(outcome));
    ASSERT_EQ(sdk->UpdateRequests.size(), 1u);
    // Without SetDebugOptions the request carries no debug settings at all, not an empty set.
    EXPECT_FALSE(sdk->UpdateRequests[0].TagForUnderAgeOfConsent);
    EXPECT_FALSE(sdk->UpdateRequests[0].DebugSettings);
    ASSERT_TRUE(sdk->CompleteUpdate());
    EXPECT_EQ(sdk->FormsShown, 1);
    // A finished update is not yet an outcome; the callback waits for the form.
    EXPECT_EQ(outcome.calls, 0);

    // Must be stored before the form completes, because the callback reports the purposes found at
    // that moment. The first string is the purposes, the second the consent mode values.
    FakeConsentSdk::StoreStrings("1011", "1133");
    sdk->Status = ConsentStatus::Obtained;
    sdk->CanRequestAdsAnswer = true;
    ASSERT_TRUE(sdk->CompleteForm());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, "1011");
    EXPECT_TRUE(log.contains("Consent received: 1011"));
    EXPECT_TRUE(provider->IsConsentGiven());
    EXPECT_FALSE(provider->IsConsentNotRequired());
    EXPECT_TRUE(provider->CanRequestAds());
    EXPECT_EQ(provider->GetConsentModeValues(), "1133");
}

TEST_F(QuorrelCMPProviderTest, FailuresReachTheCallbackOnceWithTheMessage) {
    Outcome update;
    provider->RequestConsent(recordInto(update));
    sdk->CompleteUpdate(FormError{1, "offline"});
    EXPECT_EQ(update.calls, 1);
    EXPECT_FALSE(update.success);
    EXPECT_EQ(update.text, "offline");
    // Checked before the second request, which does show a form. A failed update must end the
    // sequence without one.
    EXPECT_EQ(sdk->FormsShown, 0);

    // Uses the same provider again, so this also shows that a failure does not block later
    // requests.
    Outcome form;
    provider->RequestConsent(recordInto(form));
    sdk->CompleteUpdate();
    sdk->CompleteForm(FormError{2, "form broke"});
    EXPECT_EQ(form.calls, 1);
    EXPECT_FALSE(form.success);
    EXPECT_EQ(form.text, "form broke");
    // One error line for each of the two failures.
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 2u);
}

// When no form is required the update alone completes the sequence, so CompleteForm is not called.
// No purposes have been stored, hence success with an empty text.
TEST_F(QuorrelCMPProviderTest, NoFormNeededStillCallsBackWithSuccess) {
    sdk->FormRequired = false;
    sdk->Status = ConsentStatus::NotRequired;
    Outcome outcome;
    provider->RequestConsent(recordInto(outcome));
    sdk->CompleteUpdate();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, "");
    EXPECT_TRUE(provider->IsConsentNotRequired());
}

// The provider keeps one pending callback, so a later request replaces the earlier one and the
// first caller is never told.
TEST_F(QuorrelCMPProviderTest, ASecondRequestTakesOverThePendingCallback) {
    Outcome first, second;
    provider->RequestConsent(recordInto(first));
    provider->RequestConsent(recordInto(second));
    // The SDK answers the first sequence's update; its outcome reaches the second callback, once.
    sdk->CompleteUpdate();
    sdk->CompleteForm();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(QuorrelCMPProviderTest, DebugOptionsGoWithTheRequest) {
    // The options are kept in the provider and attached when a request is built, so they have to
    // be set before RequestConsent.
    provider->SetDebugOptions({"0123456789abcdef0123456789abcdef"}, DebugGeography::EEA);
    provider->RequestConsent(nullptr);
    ASSERT_TRUE(sdk->UpdateRequests[0].DebugSettings);
    EXPECT_EQ(sdk->UpdateRequests[0].DebugSettings->Geography, DebugGeography::EEA);
    EXPECT_EQ(sdk->UpdateRequests[0].DebugSettings->TestDeviceHashedIds.size(), 1u);
    // A null callback is skipped.
    sdk->CompleteUpdate();
    sdk->CompleteForm();
}

TEST_F(QuorrelCMPProviderTest, PrivacyOptionsForm) {
    sdk->PrivacyOptions = PrivacyOptionsRequirementStatus::Required;
    EXPECT_TRUE(provider->RequiresPrivacyOptionsEntryPoint());
    Outcome ok, failed;
    // Success here reports the stored purposes, just as after a consent request, so they are
    // stored before the form closes.
    FakeConsentSdk::StoreStrings("11", "1111");
    provider->ShowPrivacyOptionsForm(recordInto(ok));
    EXPECT_TRUE(log.contains("Showing privacy options form."));
    sdk->CompletePrivacyOptionsForm();
    EXPECT_TRUE(ok.success);
    EXPECT_EQ(ok.text, "11");
    provider->ShowPrivacyOptionsForm(recordInto(failed));
    sdk->CompletePrivacyOptionsForm(FormError{3, "nope"});
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.text, "nope");
    EXPECT_TRUE(log.contains("Error showing privacy options form with error: nope"));
    provider->ShowPrivacyOptionsForm(nullptr);
    // The true result shows that a form was open even though nobody asked to hear about it.
    EXPECT_TRUE(sdk->CompletePrivacyOptionsForm());
}

TEST_F(QuorrelCMPProviderTest, FirstProviderIsTheInstanceAndSurvivesSceneLoads) {
    EXPECT_EQ(QuorrelCMPProvider::Instance(), provider);
    auto& second = engine.createObject("CMP2").addComponent<QuorrelCMPProvider>();
    // The duplicate is destroyed within the next frames, after which the plain reference dangles;
    // the Ref can still be asked whether its target is gone.
    eng::Ref<QuorrelCMPProvider> secondRef(second);
    engine.tickFrames(2);
    EXPECT_TRUE(secondRef.isMissing());
    EXPECT_EQ(QuorrelCMPProvider::Instance(), provider);
    // Living in the persistent scene is what keeps the instance alive when other scenes are
    // loaded.
    EXPECT_EQ(provider->sceneObject().scene(), &engine.sceneDirector().persistentScene());
}

TEST_F(QuorrelCMPProviderTest, AnswerAfterTheProviderWentIsDropped) {
    Outcome outcome;
    provider->RequestConsent(recordInto(outcome));
    provider->sceneObject().destroy();
    // Destruction needs a frame to take effect. The SDK still holds the unanswered update, so its
    // completion below arrives after the provider has gone and must neither call back nor open a
    // form.
    engine.tickFrames(1);
    EXPECT_EQ(QuorrelCMPProvider::Instance(), nullptr);
    sdk->CompleteUpdate();
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(sdk->FormsShown, 0);
}

TEST_F(QuorrelCMPProviderTest, ResetClearsTheStoredConsent) {
    FakeConsentSdk::StoreStrings("1", "1111");
    provider->DebugResetConsent();
    EXPECT_EQ(sdk->Resets, 1);
    // The strings stored above must be gone, not just the SDK's own state reset.
    EXPECT_EQ(provider->GetPurposeConsents(), "");
    EXPECT_TRUE(log.contains("Resetting consent"));
}

TEST_F(QuorrelCMPProviderTest, DebugComponentDrivesTheInstance) {
    auto& debug = engine.createObject("Debug").addComponent<ConsentDebugging>();
    // Starts from a known region so that the two toggles can be followed: NotEEA to Disabled, then
    // Disabled to EEA.
    debug._overrideRegion = DebugGeography::NotEEA;
    debug.DebugToggleEurope();  // from NotEEA: Disabled
    EXPECT_EQ(debug._overrideRegion, DebugGeography::Disabled);
    EXPECT_TRUE(log.contains("CMP Toggled to Region: Disabled"));
    debug.DebugToggleEurope();
    EXPECT_EQ(debug._overrideRegion, DebugGeography::EEA);
    // The toggle also passes the region on to the provider instance, so the next request uses it.
    EXPECT_EQ(provider->OverrideRegion(), DebugGeography::EEA);
    EXPECT_TRUE(log.contains("CMP Toggled to Region: Europe"));

    debug.RequestConsent();
    ASSERT_EQ(sdk->UpdateRequests.size(), 1u);
    ASSERT_TRUE(sdk->UpdateRequests[0].DebugSettings);
    // The component sends its own device list along with the region.
    EXPECT_EQ(sdk->UpdateRequests[0].DebugSettings->TestDeviceHashedIds, debug._testDeviceIDs);
    sdk->CompleteUpdate(FormError{1, "x"});
    // The component supplies its own callback, which logs the success flag as a capitalised word
    // followed by the text.
    EXPECT_TRUE(log.contains("Consent received: False, x"));

    debug.ResetConsent();
    EXPECT_EQ(sdk->Resets, 1);
}

}  // namespace
}  // namespace Quorrel::CMP
