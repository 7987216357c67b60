/*
 * Runs consent as a sequence: an information update, then the form if the SDK needs one, then one
 * delivery to the stored callback. An error at either step is logged and ends the sequence with
 * its message. The instance and the test-device list live in the engine's state, while the debug
 * region and the waiting callback belong to a single provider.
 */
#include "services/CMP/QuorrelCMPProvider.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Files/Prefs.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::CMP {

using Quorrel::Groundwell::Log::CLog;

namespace {

// The design's statics, held per engine.
struct ProviderSlot {
    eng::Ref<QuorrelCMPProvider> instance;
    std::vector<std::string> testDeviceIds;
};

constexpr const char* PurposeConsentsKey = "IABTCF_PurposeConsents";
constexpr const char* ConsentModeValuesKey = "UMP_consentModeValues";

}  // namespace

QuorrelCMPProvider* QuorrelCMPProvider::Instance() {
    auto* slot = eng::engine().state().find<ProviderSlot>();
    return slot ? slot->instance.get() : nullptr;
}

std::vector<std::string>& QuorrelCMPProvider::TestDeviceIDs() {
    return eng::engine().state().get<ProviderSlot>().testDeviceIds;
}

void QuorrelCMPProvider::onCreate() {
    auto& slot = eng::engine().state().get<ProviderSlot>();
    if (!slot.instance) slot.instance = this;
}

void QuorrelCMPProvider::onStart() {
    if (Instance() == this) {
        // The climb ends at the topmost ancestor, so for a provider on C, under B, under A, it is
        // A that is kept.
        eng::SceneObject* root = &sceneObject();
        while (root->parent()) root = root->parent();
        eng::engine().sceneDirector().keepAcrossLoads(*root);
    } else {
        sceneObject().destroy();
    }
}

void QuorrelCMPProvider::SetDebugOptions(const std::vector<std::string>& testDeviceIDs,
                                         DebugGeography debugGeography) {
    _hasDebugOptions = true;
    // This replaces the list for every provider of the engine, whereas the region set below
    // affects this one only.
    TestDeviceIDs() = testDeviceIDs;
    _overrideRegion = debugGeography;
}

void QuorrelCMPProvider::RequestConsent(OnConsentReceivedHandler onConsentReceived) {
    // Stored before the SDK is called, since an SDK that answers at once runs the whole sequence,
    // Deliver included, inside this call.
    _onConsentReceived = std::move(onConsentReceived);
    ConsentRequestParameters parameters;
    // The device list is read at request time, so later changes to it count, but only for a
    // provider that has had SetDebugOptions called.
    if (_hasDebugOptions) parameters.DebugSettings = ConsentDebugSettings{_overrideRegion, TestDeviceIDs()};
    eng::Ref<QuorrelCMPProvider> self(this);
    consentSdk().RequestConsentInfoUpdate(parameters, [self](const std::optional<FormError>& error) {
        if (QuorrelCMPProvider* provider = self.get()) provider->HandleUpdated(error);
    });
}

void QuorrelCMPProvider::HandleUpdated(const std::optional<FormError>& error) {
    if (error) {
        CLog::LogError(error->Message);
        Deliver(false, error->Message);
        return;
    }
    eng::Ref<QuorrelCMPProvider> self(this);
    // This step is taken even when no form is needed: the SDK decides, and its dismissal callback
    // is what ends the sequence.
    consentSdk().LoadAndShowConsentFormIfRequired([self](const std::optional<FormError>& formError) {
        if (QuorrelCMPProvider* provider = self.get()) provider->HandleFormDismissed(formError);
    });
}

void QuorrelCMPProvider::HandleFormDismissed(const std::optional<FormError>& error) {
    if (error) {
        CLog::LogError(error->Message);
        Deliver(false, error->Message);
        return;
    }
    CLog::Log(std::string("Can request ads: ") + (CanRequestAds() ? "True" : "False"));
    const std::string consents = GetPurposeConsents();
    CLog::Log("Consent received: " + consents);
    // Success means the sequence finished without an error, not that the player agreed; the string
    // may be empty.
    Deliver(true, consents);
}

void QuorrelCMPProvider::Deliver(bool success, const std::string& text) {
    // Taken out and cleared before the call, so the callback may itself call RequestConsent
    // without losing the new handler. If B replaces A while two sequences run, the first outcome
    // goes to B and the second finds nothing to call.
    OnConsentReceivedHandler callback = std::move(_onConsentReceived);
    _onConsentReceived = nullptr;
    if (callback) callback(success, text);
}

void QuorrelCMPProvider::ShowPrivacyOptionsForm(OnConsentReceivedHandler onCompleted) {
    CLog::Log("Showing privacy options form.");
    eng::Ref<QuorrelCMPProvider> self(this);
    // The handler travels inside the lambda and not in _onConsentReceived, so this form leaves a
    // running RequestConsent alone. The caller is answered even when the provider has gone, with
    // an empty string on success.
    consentSdk().ShowPrivacyOptionsForm(
        [self, onCompleted = std::move(onCompleted)](const std::optional<FormError>& error) {
            if (error) {
                CLog::LogError("Error showing privacy options form with error: " + error->Message);
                if (onCompleted) onCompleted(false, error->Message);
                return;
            }
            QuorrelCMPProvider* provider = self.get();
            if (onCompleted) onCompleted(true, provider ? provider->GetPurposeConsents() : std::string());
        });
}

std::string QuorrelCMPProvider::GetPurposeConsents() const {
    return eng::engine().prefs().getString(PurposeConsentsKey);
}

std::string QuorrelCMPProvider::GetConsentModeValues() const {
    return eng::engine().prefs().getString(ConsentModeValuesKey);
}

bool QuorrelCMPProvider::IsConsentNotRequired() const {
    return consentSdk().GetConsentStatus() == ConsentStatus::NotRequired;
}

bool QuorrelCMPProvider::IsConsentGiven() const {
    // NotRequired gives false here, so this alone does not settle whether ads may be requested;
    // CanRequestAds puts that question to the SDK.
    return consentSdk().GetConsentStatus() == ConsentStatus::Obtained;
}

bool QuorrelCMPProvider::CanRequestAds() const {
    return consentSdk().CanRequestAds();
}

bool QuorrelCMPProvider::RequiresPrivacyOptionsEntryPoint() const {
    return consentSdk().GetPrivacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
}

void QuorrelCMPProvider::DebugResetConsent() {
    CLog::Log("Resetting consent");
    consentSdk().Reset();
}

}  // namespace Quorrel::CMP
