#pragma once
// The headless consent SDK: records every call and keeps each callback until the test answers it
// (CompleteUpdate, CompleteForm, CompletePrivacyOptionsForm), or answers at once with success when
// AutoAnswer is set. A form that completes may first store what the player chose (SetChoice). Its
// answers are plain fields a test sets. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/CMP/ConsentSdk.h"

namespace Quorrel::CMP {

class FakeConsentSdk : public ConsentSdk {
public:
    static constexpr const char* PurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr const char* ConsentModeValuesKey = "UMP_consentModeValues";

    ConsentStatus Status = ConsentStatus::Unknown;
    bool CanRequestAdsAnswer = false;
    PrivacyOptionsRequirementStatus PrivacyOptions = PrivacyOptionsRequirementStatus::Unknown;
    // Whether the consent form needs showing; when not, LoadAndShowConsentFormIfRequired completes at once.
    bool FormRequired = true;
    bool AutoAnswer = false;

    std::vector<ConsentRequestParameters> UpdateRequests;
    int FormsShown = 0;
    int PrivacyOptionsFormsShown = 0;
    int Resets = 0;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion done) override;
    void LoadAndShowConsentFormIfRequired(Completion dismissed) override;
    void ShowPrivacyOptionsForm(Completion dismissed) override;
    ConsentStatus GetConsentStatus() const override { return Status; }
    bool CanRequestAds() const override { return CanRequestAdsAnswer; }
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override {
        return PrivacyOptions;
    }
    void Reset() override;

    // An SDK that answers at once with consent obtained and ads allowed, needing no form.
    static std::unique_ptr<FakeConsentSdk> ConsentedWithoutForm();

    // Stores the SDK's strings in the default preferences, as the SDK does after a choice.
    static void StoreStrings(const std::string& purposeConsents, const std::string& consentModeValues);

    bool HasPendingUpdate() const { return static_cast<bool>(_update); }
    bool HasPendingForm() const { return static_cast<bool>(_form); }
    bool HasPendingPrivacyOptionsForm() const { return static_cast<bool>(_privacyForm); }
    // Each answers the pending callback (none: success); false when nothing was pending.
    bool CompleteUpdate(const std::optional<FormError>& error = std::nullopt);
    bool CompleteForm(const std::optional<FormError>& error = std::nullopt);
    bool CompletePrivacyOptionsForm(const std::optional<FormError>& error = std::nullopt);

private:
    static bool complete(Completion& pending, const std::optional<FormError>& error);

    Completion _update;
    Completion _form;
    Completion _privacyForm;
};

}  // namespace Quorrel::CMP
