/*
 * Keeps the age-gate, consent and tracking answers in one State held by the engine, and turns them
 * into the input for the vendor policy. Each of the three groups has a Reset that clears it and a
 * Complete that stores its answers together with its completion flag. CreatePolicyInput reads
 * whatever is stored at that moment, so a group that has not finished goes in with its flag still
 * false.
 */
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "services/CMP/QuorrelCMPProvider.h"

namespace Gatewise::Managers {

namespace {

// Each flag starts false, so a step that has not run yet reads as not completed and not allowed.
struct State {
    bool HasCompletedAgeGate = false;
    bool AgeAllowsPersonalizedSystems = false;
    bool HasCompletedCMPUpdate = false;
    bool CanRequestAds = false;
    bool RequiresPrivacyOptionsEntryPoint = false;
    // One character per purpose, indexed 0 to 3; a string of another length is treated as giving
    // no answer.
    std::string firebaseConsentValues;
    bool consentNotRequired = false;
    bool HasResolvedATT = false;
    bool ATTAllowsTracking = false;
};

State& state() {
    return eng::engine().state().get<State>();
}

}  // namespace

bool PrivacyStartupState::HasCompletedAgeGate() {
    return state().HasCompletedAgeGate;
}
// The single setters change one field and leave the rest of the group alone; use the Complete
// methods to keep an answer and its flag in step.
void PrivacyStartupState::SetHasCompletedAgeGate(bool value) {
    state().HasCompletedAgeGate = value;
}
bool PrivacyStartupState::AgeAllowsPersonalizedSystems() {
    return state().AgeAllowsPersonalizedSystems;
}
void PrivacyStartupState::SetAgeAllowsPersonalizedSystems(bool value) {
    state().AgeAllowsPersonalizedSystems = value;
}
bool PrivacyStartupState::HasCompletedCMPUpdate() {
    return state().HasCompletedCMPUpdate;
}
void PrivacyStartupState::SetHasCompletedCMPUpdate(bool value) {
    state().HasCompletedCMPUpdate = value;
}
bool PrivacyStartupState::CanRequestAds() {
    return state().CanRequestAds;
}
void PrivacyStartupState::SetCanRequestAds(bool value) {
    state().CanRequestAds = value;
}
bool PrivacyStartupState::RequiresPrivacyOptionsEntryPoint() {
    return state().RequiresPrivacyOptionsEntryPoint;
}
void PrivacyStartupState::SetRequiresPrivacyOptionsEntryPoint(bool value) {
    state().RequiresPrivacyOptionsEntryPoint = value;
}
bool PrivacyStartupState::HasResolvedATT() {
    return state().HasResolvedATT;
}
void PrivacyStartupState::SetHasResolvedATT(bool value) {
    state().HasResolvedATT = value;
}
bool PrivacyStartupState::ATTAllowsTracking() {
    return state().ATTAllowsTracking;
}
void PrivacyStartupState::SetATTAllowsTracking(bool value) {
    state().ATTAllowsTracking = value;
}

void PrivacyStartupState::ResetAgeGate() {
    State& s = state();
    s.HasCompletedAgeGate = false;
    s.AgeAllowsPersonalizedSystems = false;
}

// The answer is written before the flag, so the flag is never true beside an answer left from an
// earlier run.
void PrivacyStartupState::CompleteAgeGate(bool allowsPersonalizedSystems) {
    State& s = state();
    s.AgeAllowsPersonalizedSystems = allowsPersonalizedSystems;
    s.HasCompletedAgeGate = true;
}

// With the values cleared and consentNotRequired false, purposes 0 to 2 resolve to refused, and
// purpose 3 follows the caller's ordinaryUseAllowed.
void PrivacyStartupState::ResetCMP() {
    State& s = state();
    s.HasCompletedCMPUpdate = false;
    s.CanRequestAds = false;
    s.RequiresPrivacyOptionsEntryPoint = false;
    s.firebaseConsentValues.clear();
    s.consentNotRequired = false;
}

void PrivacyStartupState::CompleteCMP(bool canRequestAds, bool requiresPrivacyOptionsEntryPoint,
                                      const std::optional<std::string>& firebaseConsentValues,
                                      bool consentNotRequired) {
    State& s = state();
    s.firebaseConsentValues = firebaseConsentValues.value_or("");
    s.consentNotRequired = consentNotRequired;
    s.CanRequestAds = canRequestAds;
    s.RequiresPrivacyOptionsEntryPoint = requiresPrivacyOptionsEntryPoint;
    s.HasCompletedCMPUpdate = true;
}

void PrivacyStartupState::ResetATT() {
    State& s = state();
    s.HasResolvedATT = false;
    s.ATTAllowsTracking = false;
}

void PrivacyStartupState::CompleteATT(bool allowsTracking) {
    State& s = state();
    s.ATTAllowsTracking = allowsTracking;
    s.HasResolvedATT = true;
}

// Decides one purpose from its character. With values "1243" and baselineAllowed true, index 0 is
// allowed, 1 is refused, 2 takes the fallback and 3 takes the baseline. The fallback for index 2
// is true only if consentNotRequired is set, while for index 3 the baseline alone is enough.
bool PrivacyStartupState::ResolveFirebasePurpose(const std::string& values, int index, bool baselineAllowed,
                                                 bool consentNotRequired) {
    if (index > 3) return false;
    const bool fallback = baselineAllowed && (consentNotRequired || index == 3);
    // This check must stay ahead of the subscript below, which needs a full string and an index
    // that is not negative.
    if (values.size() != 4 || index < 0) return fallback;
    switch (values[static_cast<std::size_t>(index)]) {
        case '1':
            return true;
        case '2':
            return false;
        case '3':
            return baselineAllowed;
        case '4':
            return fallback;
        // An unknown character is stricter than the fallback: consentNotRequired does not help
        // here, so indexes 0 to 2 are refused.
        default:
            return baselineAllowed && index == 3;
    }
}

Privacy::PrivacyVendorPolicyInput PrivacyStartupState::CreatePolicyInput(bool sharing,
                                                                         bool ordinaryUseAllowed) {
    const State& s = state();
    auto purpose = [&](int index) {
        return ResolveFirebasePurpose(s.firebaseConsentValues, index, ordinaryUseAllowed,
                                      s.consentNotRequired);
    };
    // The arguments are mostly bools matched by position, so a swap would compile unnoticed.
    // Purpose 3 goes first, in the place where AgeGatePrivacyPolicyInputFactory passes true,
    // followed by 0, 1 and 2.
    return Privacy::PrivacyVendorPolicyInput(s.HasCompletedAgeGate, s.AgeAllowsPersonalizedSystems, sharing,
                                             s.HasCompletedCMPUpdate, s.CanRequestAds, s.HasResolvedATT,
                                             s.ATTAllowsTracking, purpose(3), purpose(0), purpose(1),
                                             purpose(2));
}

void PrivacyStartupState::ShowPrivacyOptionsFormIfRequired(FormCompleted onCompleted) {
    // Having no form to show counts as success, and the callback then runs before this method
    // returns.
    if (!RequiresPrivacyOptionsEntryPoint()) {
        if (onCompleted) onCompleted(true, "");
        return;
    }
    Quorrel::CMP::QuorrelCMPProvider* provider = Quorrel::CMP::QuorrelCMPProvider::Instance();
    if (!provider) {
        if (onCompleted) onCompleted(false, "CMP provider is unavailable.");
        return;
    }
    // The stored answers are refreshed before onCompleted runs, so the callback already reads the
    // new choice. The refresh does not depend on the success value; if the provider has gone, the
    // earlier answers stay.
    provider->ShowPrivacyOptionsForm(
        [onCompleted = std::move(onCompleted)](bool success, const std::string& message) {
            // Read when the form closes; the provider may have gone since it opened.
            if (Quorrel::CMP::QuorrelCMPProvider* current = Quorrel::CMP::QuorrelCMPProvider::Instance())
                CompleteCMP(current->CanRequestAds(), current->RequiresPrivacyOptionsEntryPoint(),
                            current->GetConsentModeValues(), current->IsConsentNotRequired());
            if (onCompleted) onCompleted(success, message);
        });
}

}  // namespace Gatewise::Managers
