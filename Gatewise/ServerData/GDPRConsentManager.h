#pragma once
// The game's own acceptance of its privacy policy, kept on the player's account record: read, stored,
// and asked for through OnGDPRConsentRequired, which the login screens answer with the consent view.
// One instance, made by the login library's installer; the account provider is injected and outlives
// it. Main thread only.
#include "Gatewise/Core/Privacy/IGDPRConsentSession.h"
#include "engine/Injection/Deps.h"
#include "engine/Signals/Multicast.h"

namespace Gatewise {

class IAccountGDPRProvider;

class GDPRConsentManager : public IGDPRConsentSession {
public:
    using Inject = eng::Deps<IAccountGDPRProvider&>;

    eng::Multicast<> OnGDPRConsentRequired;
    eng::Multicast<> OnGDPRConsentNewlyGiven;

    GDPRConsentManager() = default;
    explicit GDPRConsentManager(IAccountGDPRProvider& accountProvider) { Init(accountProvider); }
    GDPRConsentManager(const GDPRConsentManager&) = delete;
    GDPRConsentManager& operator=(const GDPRConsentManager&) = delete;

    void Init(IAccountGDPRProvider& accountProvider) { _accountProvider = &accountProvider; }

    // Cleared when the login flow starts; the user-data step reads it.
    bool ConsentConfirmedThisSession() const override { return _consentConfirmedThisSession; }
    void SetConsentConfirmedThisSession(bool value) override { _consentConfirmedThisSession = value; }

    bool IsConsentGiven() const;
    // True when accepted; otherwise raises OnGDPRConsentRequired and gives false.
    bool GetConsent();
    // Stores the value on the account (the local record is written at once).
    void GiveConsent(bool consent);
    void ConfirmStoredConsentForSession();
    void ResetSessionState() { _consentConfirmedThisSession = false; }

private:
    IAccountGDPRProvider* _accountProvider = nullptr;
    bool _consentConfirmedThisSession = false;
};

}  // namespace Gatewise
