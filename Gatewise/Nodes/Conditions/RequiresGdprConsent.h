#pragma once
// Condition "requires GDPR consent": moves the loading bar on and answers true while the account has not
// accepted the privacy policy (or no consent manager is published).
#include "Gatewise/FlowGraph/ConditionTask.h"

namespace Quorrel::Gatewise::Scripts::Nodes::Conditions {

class RequiresGdprConsent : public ::Gatewise::FlowGraph::ConditionTask {
protected:
    bool OnCheck() override;
};

}  // namespace Quorrel::Gatewise::Scripts::Nodes::Conditions
