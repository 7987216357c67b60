#pragma once
// Condition "requires CMP consent": true while the consent provider has not obtained consent, and when
// there is no provider at all, so the consent step still runs and records that ads stay disabled.
#include "Gatewise/FlowGraph/ConditionTask.h"

namespace Quorrel::Gatewise::Scripts::Nodes::Conditions {

class RequiresCmpConsent : public ::Gatewise::FlowGraph::ConditionTask {
protected:
    bool OnCheck() override;
};

}  // namespace Quorrel::Gatewise::Scripts::Nodes::Conditions
