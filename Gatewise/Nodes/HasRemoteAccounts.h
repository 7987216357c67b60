#pragma once
// Condition "There are remote accounts for this device": the account recovery found at least one.
#include "Gatewise/FlowGraph/ConditionTask.h"

namespace Gatewise::Nodes {

class HasRemoteAccounts : public FlowGraph::ConditionTask {
protected:
    bool OnCheck() override;
};

}  // namespace Gatewise::Nodes
