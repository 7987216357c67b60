/*
 * Answers consent questions from the account provider and keeps a separate flag for consent
 * confirmed in this session.
 */
#include "Gatewise/ServerData/GDPRConsentManager.h"

#include "Gatewise/ServerData/IAccountGDPRProvider.h"

namespace Gatewise {

bool GDPRConsentManager::IsConsentGiven() const {
    return _accountProvider->GetGDPRConsent();
}

bool GDPRConsentManager::GetConsent() {
    if (IsConsentGiven()) return true;
    OnGDPRConsentRequired();
    return false;
}

void GDPRConsentManager::GiveConsent(bool consent) {
    _accountProvider->SetGDPRConsent(consent);
    if (!consent) return;
    // Set before the event, so a listener that reads the session flag already finds it true.
    _consentConfirmedThisSession = true;
    OnGDPRConsentNewlyGiven();
}

void GDPRConsentManager::ConfirmStoredConsentForSession() {
    _consentConfirmedThisSession = IsConsentGiven();
}

}  // namespace Gatewise
