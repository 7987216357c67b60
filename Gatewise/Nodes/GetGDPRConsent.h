#pragma once
// Login step "Get GDPR Consent": obtains the acceptance of the game's privacy policy. An account that
// accepted before ends at once; otherwise the step asks the consent manager, whose request the login
// screens answer, and ends when the answer arrives, with the stored acceptance as its result. Its one
// subscription is a scoped connection, so a step entered twice ends once and a step that goes is never
// called.
#include "Gatewise/Nodes/BaseNode.h"
#include "engine/Signals/Connection.h"

namespace Gatewise::Nodes {

class GetGDPRConsent : public BaseNode {
public:
    void HandleOnGDPRConsentNewlyGiven();

protected:
    void OnExecute() override;
    void OnStop(bool interrupted) override;

private:
    eng::Connection _consentGiven;
};

}  // namespace Gatewise::Nodes
