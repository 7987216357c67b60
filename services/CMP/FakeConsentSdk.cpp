/*
 * Parks each callback in a slot of its own and answers it later through one shared routine, or at
 * once when AutoAnswer is set. Each request is recorded or counted before its callback can run, so
 * the callback already sees it. The consent strings go to the engine's preferences, where code
 * reading the same keys finds them.
 */
#include "services/CMP/FakeConsentSdk.h"

#include "engine/Files/Prefs.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::CMP {

std::unique_ptr<FakeConsentSdk> FakeConsentSdk::ConsentedWithoutForm() {
    auto sdk = std::make_unique<FakeConsentSdk>();
    sdk->AutoAnswer = true;
    sdk->FormRequired = false;
    sdk->Status = ConsentStatus::Obtained;
    sdk->CanRequestAdsAnswer = true;
    return sdk;
}

void FakeConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion done) {
    UpdateRequests.push_back(parameters);
    _update = std::move(done);
    if (AutoAnswer) CompleteUpdate();
}

void FakeConsentSdk::LoadAndShowConsentFormIfRequired(Completion dismissed) {
    if (!FormRequired) {
        if (dismissed) dismissed(std::nullopt);
        return;
    }
    ++FormsShown;
    // The slot must be filled before the AutoAnswer check, because CompleteForm answers only what
    // it finds there.
    _form = std::move(dismissed);
    if (AutoAnswer) CompleteForm();
}

void FakeConsentSdk::ShowPrivacyOptionsForm(Completion dismissed) {
    ++PrivacyOptionsFormsShown;
    _privacyForm = std::move(dismissed);
    if (AutoAnswer) CompletePrivacyOptionsForm();
}

void FakeConsentSdk::Reset() {
    ++Resets;
    // CanRequestAdsAnswer, PrivacyOptions and any waiting callbacks keep their values through a
    // reset.
    Status = ConsentStatus::Unknown;
    eng::Prefs& prefs = eng::engine().prefs();
    prefs.deleteKey(PurposeConsentsKey);
    prefs.deleteKey(ConsentModeValuesKey);
}

void FakeConsentSdk::StoreStrings(const std::string& purposeConsents, const std::string& consentModeValues) {
    eng::Prefs& prefs = eng::engine().prefs();
    prefs.setString(PurposeConsentsKey, purposeConsents);
    prefs.setString(ConsentModeValuesKey, consentModeValues);
}

bool FakeConsentSdk::complete(Completion& pending, const std::optional<FormError>& error) {
    if (!pending) return false;
    // The slot is emptied before the call, so a callback that starts a new request of the same
    // kind does not have its new entry wiped afterwards.
    Completion callback = std::move(pending);
    pending = nullptr;
    callback(error);
    return true;
}

bool FakeConsentSdk::CompleteUpdate(const std::optional<FormError>& error) {
    return complete(_update, error);
}

bool FakeConsentSdk::CompleteForm(const std::optional<FormError>& error) {
    return complete(_form, error);
}

bool FakeConsentSdk::CompletePrivacyOptionsForm(const std::optional<FormError>& error) {
    return complete(_privacyForm, error);
}

}  // namespace Quorrel::CMP
