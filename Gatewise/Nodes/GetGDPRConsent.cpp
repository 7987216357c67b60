/*
 * Ends from stored consent, or hands the question to the consent manager and finishes in
 * HandleOnGDPRConsentNewlyGiven. The handler asks the manager again, so a signal without stored
 * consent ends the step as failed.
 */
#include "Gatewise/Nodes/GetGDPRConsent.h"

#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Groundwell/Core/EventBus.h"

namespace Gatewise::Nodes {

using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

void GetGDPRConsent::OnExecute() {
    BaseNode::OnExecute();
    GDPRConsentManager* consent = Service<GDPRConsentManager>("GDPRConsentManager");
    if (!consent) {
        EndActionWithMessage(false, "No GDPRConsentManager");
        return;
    }
    if (consent->IsConsentGiven()) {
        // This road does not fire GDPRConsentGiven; the step fires it only for an acceptance given
        // while it waits.
        consent->ConfirmStoredConsentForSession();
        EndActionWithMessage(true, "Consent already provided for this account");
        return;
    }
    // Replacing the connection drops an earlier subscription, so the handler is never doubled.
    _consentGiven = consent->OnGDPRConsentNewlyGiven.connect([this] { HandleOnGDPRConsentNewlyGiven(); });
    // Called with the handler already connected, so an answer raised inside the call is not
    // missed.
    consent->GetConsent();
}

void GetGDPRConsent::HandleOnGDPRConsentNewlyGiven() {
    _consentGiven.disconnect();
    GDPRConsentManager* consent = Service<GDPRConsentManager>("GDPRConsentManager");
    const bool accepted = consent && consent->IsConsentGiven();
    EndActionWithMessage(accepted, "");
    if (accepted)
        if (EventBus* bus = Service<EventBus>("EventBus")) bus->FireEvent(GlobalEventType::GDPRConsentGiven);
}

void GetGDPRConsent::OnStop(bool interrupted) {
    // Once stopped, the step must not be ended by an answer that comes later.
    _consentGiven.disconnect();
    BaseNode::OnStop(interrupted);
}

}  // namespace Gatewise::Nodes
