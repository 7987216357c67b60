#pragma once
// The advertising-consent provider over the consent SDK: updates the consent information, shows the
// consent form when the SDK needs it, and answers whether ads may be requested, whether consent was
// obtained or is not required, and whether a privacy-options entry point must be offered. A component;
// the first one made is the instance (per engine), kept across scene loads when it starts, and any
// later one destroys its object when it starts. The SDK's callbacks hold a handle to the provider, so
// one that arrives after the provider went is dropped. Main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "services/CMP/ConsentSdk.h"

namespace Quorrel::CMP {

class QuorrelCMPProvider : public eng::Component {
public:
    // (success, text): the purpose-consent string on success, the SDK's error message on failure.
    using OnConsentReceivedHandler = std::function<void(bool success, const std::string& consentString)>;

    static QuorrelCMPProvider* Instance();
    // The debug test-device list shared by every provider of the engine.
    static std::vector<std::string>& TestDeviceIDs();

    void SetDebugOptions(const std::vector<std::string>& testDeviceIDs, DebugGeography debugGeography);
    // The callback is called exactly once per sequence; a second request before the first finished
    // replaces it, so the first sequence's outcome reaches the second callback.
    void RequestConsent(OnConsentReceivedHandler onConsentReceived);
    // May be null.
    void ShowPrivacyOptionsForm(OnConsentReceivedHandler onCompleted);

    // The SDK's strings in the default preferences (empty when absent).
    std::string GetPurposeConsents() const;
    std::string GetConsentModeValues() const;
    bool IsConsentNotRequired() const;
    bool IsConsentGiven() const;
    bool CanRequestAds() const;
    bool RequiresPrivacyOptionsEntryPoint() const;
    void DebugResetConsent();

    DebugGeography OverrideRegion() const { return _overrideRegion; }
    bool HasDebugOptions() const { return _hasDebugOptions; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void HandleUpdated(const std::optional<FormError>& error);
    void HandleFormDismissed(const std::optional<FormError>& error);
    // Takes the pending callback (once) and calls it.
    void Deliver(bool success, const std::string& text);

    OnConsentReceivedHandler _onConsentReceived;
    DebugGeography _overrideRegion = DebugGeography::Disabled;
    bool _hasDebugOptions = false;
};

}  // namespace Quorrel::CMP
