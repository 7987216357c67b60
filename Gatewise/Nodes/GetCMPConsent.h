#pragma once
// Login step "Get CMP Consent": runs the advertising-consent update through the consent provider and
// records what it answered in the start-up privacy state. Consent never stops start-up: the step ends
// with success whatever the SDK said, and without a provider ads stay disabled. The provider's answer
// reaches the step only while the step lives.
#include "Gatewise/Nodes/BaseNode.h"

namespace Gatewise::Nodes {

class GetCMPConsent : public BaseNode {
protected:
    void OnExecute() override;
};

}  // namespace Gatewise::Nodes
