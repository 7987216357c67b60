/*
 * Drives the static startup privacy state through its age gate, CMP and ATT steps, then checks the
 * vendor decisions that follow. The Complete calls store answers, CreatePolicyInput combines them
 * with stored data sharing and acceptance, and PrivacyVendorPolicy::Evaluate turns such an input
 * into flags. The tables pin the consent fallbacks and the policy separately, so a failure points
 * at one stage. The last test runs the options form from request to callback and checks that the
 * stored CMP answers are refreshed.
 */
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"

#include <gtest/gtest.h>

#include <array>

#include "Gatewise/Core/Privacy/AgeGatePrivacyPolicyInputFactory.h"
#include "Gatewise/Core/Privacy/PrivacyVendorPolicy.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "services/AgeGating/AgeGateResult.h"
#include "services/CMP/FakeConsentSdk.h"
#include "services/CMP/QuorrelCMPProvider.h"
#include "tests/support/EngineTest.h"

namespace Gatewise::Managers {
namespace {

using Privacy::PrivacyVendorPolicy;
using Privacy::PrivacyVendorPolicyInput;

// Adds nothing to the base fixture, which supplies the engine object used by the form test.
// Several tests rely on starting with no completed step, because the state is reached through
// static calls and not through an instance.
class PrivacyStartupStateTest : public test::EngineTest {};

TEST_F(PrivacyStartupStateTest, CompleteAndResetEachGroup) {
    EXPECT_FALSE(PrivacyStartupState::HasCompletedAgeGate());
    PrivacyStartupState::CompleteAgeGate(true);
    // The arguments are, in order, whether ads can be requested, whether the options entry point
    // is required, the four consent values, and whether consent was not required.
    PrivacyStartupState::CompleteCMP(true, true, "1111", true);
    PrivacyStartupState::CompleteATT(true);
    EXPECT_TRUE(PrivacyStartupState::HasCompletedAgeGate());
    EXPECT_TRUE(PrivacyStartupState::AgeAllowsPersonalizedSystems());
    EXPECT_TRUE(PrivacyStartupState::HasCompletedCMPUpdate());
    EXPECT_TRUE(PrivacyStartupState::CanRequestAds());
    EXPECT_TRUE(PrivacyStartupState::RequiresPrivacyOptionsEntryPoint());
    EXPECT_TRUE(PrivacyStartupState::HasResolvedATT());
    EXPECT_TRUE(PrivacyStartupState::ATTAllowsTracking());

    // Each group resets on its own, so clearing the CMP answers must leave the age gate completed.
    PrivacyStartupState::ResetCMP();
    EXPECT_TRUE(PrivacyStartupState::HasCompletedAgeGate());
    EXPECT_FALSE(PrivacyStartupState::HasCompletedCMPUpdate());
    EXPECT_FALSE(PrivacyStartupState::CanRequestAds());
    EXPECT_FALSE(PrivacyStartupState::RequiresPrivacyOptionsEntryPoint());
    // The consent values went with the group: analytics falls back to the acceptance, ads to nothing.
    const PrivacyVendorPolicyInput in = PrivacyStartupState::CreatePolicyInput(false, true);
    EXPECT_TRUE(in.AnalyticsConsentAllowed());
    EXPECT_FALSE(in.FirebaseAdStorageAllowed());

    // These two resets must also clear the stored answers, not just the completed marks: both
    // answers were true before and have to read false afterwards.
    PrivacyStartupState::ResetAgeGate();
    PrivacyStartupState::ResetATT();
    EXPECT_FALSE(PrivacyStartupState::HasCompletedAgeGate());
    EXPECT_FALSE(PrivacyStartupState::AgeAllowsPersonalizedSystems());
    EXPECT_FALSE(PrivacyStartupState::HasResolvedATT());
    EXPECT_FALSE(PrivacyStartupState::ATTAllowsTracking());
}

// Each of the four characters is resolved separately: 1 grants, 2 denies, 3 takes the acceptance,
// and 4 counts as no value given. With no value, analytics follows the acceptance, while the three
// ad settings need both the acceptance and the not-required flag.
TEST_F(PrivacyStartupStateTest, ConsentModeValuesResolvePerPosition) {
    struct Case {
        const char* values;  // null: none given
        bool acceptance;
        bool notRequired;
        // storage, user data, personalisation, analytics
        bool want[4];
    };
    // A string that is not exactly four characters long is treated as absent, so "111" with both
    // flags set grants everything. An unknown character is stricter than a missing one: "0000"
    // with the same flags denies the ad settings, and analytics alone falls back to the
    // acceptance. In "12x4", accepted but not marked not-required, storage is granted by 1, user
    // data denied by 2, personalisation denied by x, and analytics granted through the acceptance.
    const Case cases[] = {
        {"1111", false, false, {true, true, true, true}},
        {"2222", true, true, {false, false, false, false}},
        {"3333", true, false, {true, true, true, true}},
        {"3333", false, true, {false, false, false, false}},
        {"4444", true, false, {false, false, false, true}},
        {"4444", true, true, {true, true, true, true}},
        {nullptr, true, false, {false, false, false, true}},
        {nullptr, true, true, {true, true, true, true}},
        {nullptr, false, true, {false, false, false, false}},
        {"", true, false, {false, false, false, true}},
        {"11111", true, false, {false, false, false, true}},
        {"111", true, true, {true, true, true, true}},
        {"0000", true, true, {false, false, false, true}},
        {"12x4", true, false, {true, false, false, true}},
        {"1x1x", true, true, {true, false, true, true}},
    };
    for (const Case& c : cases) {
        // The null check matters because building a std::string from a null pointer is undefined
        // behaviour.
        SCOPED_TRACE(std::string(c.values ? c.values : "(none)") + (c.acceptance ? " accepted" : "") +
                     (c.notRequired ? " not-required" : ""));
        // There is no reset between cases, so each call has to replace the previous values,
        // including with nullopt. Null and "" are passed as different inputs but must resolve
        // alike.
        PrivacyStartupState::CompleteCMP(
            false, false, c.values ? std::optional<std::string>(c.values) : std::nullopt, c.notRequired);
        const PrivacyVendorPolicyInput in = PrivacyStartupState::CreatePolicyInput(false, c.acceptance);
        EXPECT_EQ(in.FirebaseAdStorageAllowed(), c.want[0]);
        EXPECT_EQ(in.FirebaseAdUserDataAllowed(), c.want[1]);
        EXPECT_EQ(in.FirebaseAdPersonalizationAllowed(), c.want[2]);
        EXPECT_EQ(in.AnalyticsConsentAllowed(), c.want[3]);
    }
}

TEST_F(PrivacyStartupStateTest, PolicyInputCarriesTheStateAndTheStoredConsent) {
    PrivacyStartupState::CompleteAgeGate(false);
    PrivacyStartupState::CompleteCMP(true, false, "1111", false);
    const PrivacyVendorPolicyInput in = PrivacyStartupState::CreatePolicyInput(true, false);
    // Acceptance is false here, so the four trailing trues can only come from "1111". The two
    // falses before them are the ATT answers, which this test never completes.
    EXPECT_EQ(in,
              PrivacyVendorPolicyInput(true, false, true, true, true, false, false, true, true, true, true));
}

// Order of the wanted flags: resolved, effective sharing, analytics, crash, ad storage, ad user data,
// ad personalisation, ads, ads sharing, ads user id, social, social advertiser id, attribution,
// attribution tracking, analytics user id, force sharing off, analytics-or-attribution user id.
struct PolicyCase {
    // Printed through SCOPED_TRACE, so a failing flag can be traced to its row.
    const char* name;
    PrivacyVendorPolicyInput input;
    bool want[17];
};

// The order must match the wanted flags in PolicyCase. Every entry is a bool, so swapping two
// would still compile and only shift the meaning of the indices.
std::array<bool, 17> flags(const PrivacyVendorPolicy& p) {
    return {p.StartupPrivacyResolved(),
            p.EffectiveDataSharing(),
            p.AllowFirebaseAnalyticsCollection(),
            p.AllowCrashlyticsCollection(),
            p.AllowFirebaseAdStorage(),
            p.AllowFirebaseAdUserData(),
            p.AllowFirebaseAdPersonalization(),
            p.ShouldInitialiseAds(),
            p.AllowAdsDataSharing(),
            p.AttachAdsUserId(),
            p.ShouldInitialiseFacebook(),
            p.AllowFacebookAdvertiserIdCollection(),
            p.ShouldInitialiseSingular(),
            p.AllowSingularTracking(),
            p.AttachAnalyticsUserId(),
            p.ShouldForceStoredDataSharingOff(),
            p.AttachAnalyticsOrAttributionUserId()};
}

// Rows are best read against their neighbours. Between tracking unresolved and refused, only the
// resolved flag and the two attribution flags turn on, so attribution waits for an answer rather
// than a yes. Force sharing off needs a passed age gate, a restricted player and stored sharing;
// it holds even while the consent update is unfinished, but not before the gate is passed. Refused
// user data also turns ad personalisation off, although personalisation consent itself is true.
TEST_F(PrivacyStartupStateTest, VendorPolicyTable) {
    //                                   play  pers  share update ads   att   track anal  stor  user  pers
    const PolicyCase cases[] = {
        {"everything allowed",
         PrivacyVendorPolicyInput(true, true, true, true, true, true, true, true, true, true, true),
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
        {"tracking unresolved",
         PrivacyVendorPolicyInput(true, true, true, true, true, false, false, true, true, true, true),
         {0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"tracking refused",
         PrivacyVendorPolicyInput(true, true, true, true, true, true, false, true, true, true, true),
         {1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0}},
        {"restricted player with stored consent",
         PrivacyVendorPolicyInput(true, false, true, true, true, true, true, true, true, true, true),
         {1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
        {"consent update unfinished",
         PrivacyVendorPolicyInput(true, true, true, false, true, true, true, true, true, true, true),
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"unfinished, restricted, stored consent: only the force-off",
         PrivacyVendorPolicyInput(true, false, true, false, true, true, true, true, true, true, true),
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"age gate not passed",
         PrivacyVendorPolicyInput(false, false, true, true, true, true, true, true, true, true, true),
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no analytics consent",
         PrivacyVendorPolicyInput(true, true, true, true, false, true, true, false, true, true, true),
         {1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0}},
        {"no stored sharing",
         PrivacyVendorPolicyInput(true, true, false, true, true, true, true, true, true, true, true),
         {1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"user data refused keeps personalisation off",
         PrivacyVendorPolicyInput(true, true, true, true, true, true, true, true, true, false, true),
         {1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
    };
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<bool, 17> got = flags(PrivacyVendorPolicy::Evaluate(c.input));
        // EXPECT rather than ASSERT lets one run report each wrong flag in a row; the printed
        // index counts from 0 in the wanted order.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.want[i]) << "flag " << i;
    }
}

TEST_F(PrivacyStartupStateTest, InputFromAnAgeGateResult) {
    using Quorrel::AgeGating::AgeGateDecision;
    using Quorrel::AgeGating::AgeGateRecoveryAction;
    const Quorrel::AgeGating::AgeGateResult minor(AgeGateDecision::AllowMinorRestricted, nullptr,
                                                  AgeGateRecoveryAction::None, "");
    // The five flags after the result reappear in the same order as the third to seventh input
    // values. Create takes no consent values, and the input expected here has analytics consent
    // allowed and the three ad consents denied.
    EXPECT_EQ(
        Privacy::AgeGatePrivacyPolicyInputFactory::Create(minor, true, true, false, true, false),
        PrivacyVendorPolicyInput(true, false, true, true, false, true, false, true, false, false, false));
    const Quorrel::AgeGating::AgeGateResult blocked(AgeGateDecision::BlockBelowMinimumAge, nullptr,
                                                    AgeGateRecoveryAction::None, "");
    EXPECT_FALSE(Privacy::AgeGatePrivacyPolicyInputFactory::Create(blocked, false, false, false, false, false)
                     .AgeGateAllowsPlay());
    const Quorrel::AgeGating::AgeGateResult notRequired(AgeGateDecision::AllowNotRequired, nullptr,
                                                        AgeGateRecoveryAction::None, "");
    // An age gate that was not required leaves personalised systems allowed, unlike the restricted
    // minor above.
    EXPECT_TRUE(
        Privacy::AgeGatePrivacyPolicyInputFactory::Create(notRequired, false, false, false, false, false)
            .AgeGateAllowsPersonalizedSystems());
}

TEST_F(PrivacyStartupStateTest, PrivacyOptionsFormOnlyWhenAnEntryPointIsRequired) {
    auto fake = std::make_unique<Quorrel::CMP::FakeConsentSdk>();
    // Ownership moves into setConsentSdk below, so this raw pointer is kept to steer the fake and
    // is valid only while that SDK stays installed.
    auto* sdk = fake.get();
    Quorrel::CMP::setConsentSdk(std::move(fake));
    std::vector<std::pair<bool, std::string>> outcomes;
    auto record = [&](bool success, const std::string& message) { outcomes.emplace_back(success, message); };

    // With no entry point required there is nothing to show, so the callback gets success and an
    // empty message at once, even without a provider in the scene.
    PrivacyStartupState::ShowPrivacyOptionsFormIfRequired(record);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], std::make_pair(true, std::string()));

    // Requiring an entry point while no provider exists forces the failure path.
    PrivacyStartupState::CompleteCMP(false, true, "", false);
    PrivacyStartupState::ShowPrivacyOptionsFormIfRequired(record);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1], std::make_pair(false, std::string("CMP provider is unavailable.")));
    // A null callback must be tolerated on that same failure path; the count of two outcomes
    // checked further down confirms that nothing was recorded for it.
    PrivacyStartupState::ShowPrivacyOptionsFormIfRequired(nullptr);

    engine.createObject("CMP").addComponent<Quorrel::CMP::QuorrelCMPProvider>();
    PrivacyStartupState::ShowPrivacyOptionsFormIfRequired(record);
    // Exactly one form shows that the earlier calls opened none. The outcome count stays at two
    // because the callback is held until the form closes.
    EXPECT_EQ(sdk->PrivacyOptionsFormsShown, 1);
    EXPECT_EQ(outcomes.size(), 2u);
    // The player changes the choice in the form: the new answers are recorded when it closes.
    sdk->CanRequestAdsAnswer = true;
    sdk->PrivacyOptions = Quorrel::CMP::PrivacyOptionsRequirementStatus::NotRequired;
    // The first string comes back as the success message, and the second supplies the consent
    // values.
    Quorrel::CMP::FakeConsentSdk::StoreStrings("1", "1111");
    sdk->CompletePrivacyOptionsForm();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[2], std::make_pair(true, std::string("1")));
    EXPECT_TRUE(PrivacyStartupState::CanRequestAds());
    EXPECT_FALSE(PrivacyStartupState::RequiresPrivacyOptionsEntryPoint());
    // Acceptance is false, so no fallback could grant ad storage. It is allowed only because the
    // new "1111" replaced the empty string stored earlier.
    EXPECT_TRUE(PrivacyStartupState::CreatePolicyInput(false, false).FirebaseAdStorageAllowed());
}

}  // namespace
}  // namespace Gatewise::Managers
