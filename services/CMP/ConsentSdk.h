#pragma once
// The user-consent SDK as the game sees it: update the consent information with request parameters,
// load and show the consent form when the SDK says it is needed, show the privacy-options form, and
// answer the consent status, whether ads may be requested and whether a privacy-options entry point is
// required. Callbacks come later, on the SDK's thread (main thread here). The SDK keeps its state across
// launches and writes its strings ("IABTCF_PurposeConsents", "UMP_consentModeValues") to the default
// preferences. One per engine (consentSdk()); headless, its default is the scriptable FakeConsentSdk.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorrel::CMP {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    // None: no debug settings.
    std::optional<ConsentDebugSettings> DebugSettings;
};

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

class ConsentSdk {
public:
    // An error, or none for success.
    using Completion = std::function<void(const std::optional<FormError>&)>;

    virtual ~ConsentSdk() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Completion dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion dismissed) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    virtual void Reset() = 0;
};

// The current engine's consent SDK (a FakeConsentSdk unless one was set).
ConsentSdk& consentSdk();
void setConsentSdk(std::unique_ptr<ConsentSdk> sdk);

}  // namespace Quorrel::CMP
