#pragma once
// Condition "email is pending confirmation": an e-mail awaits maker-account confirmation. Each test
// logs its answer.
#include "Gatewise/FlowGraph/ConditionTask.h"

namespace Gatewise::Nodes {

class HasPendingEmailConfirmation : public FlowGraph::ConditionTask {
protected:
    bool OnCheck() override;
};

}  // namespace Gatewise::Nodes
