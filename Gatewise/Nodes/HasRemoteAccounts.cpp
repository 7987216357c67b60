#include "Gatewise/Nodes/HasRemoteAccounts.h"

#include "Gatewise/FlowGraph/Blackboard.h"
#include "Gatewise/ServerData/IAccountProvider.h"

namespace Gatewise::Nodes {

bool HasRemoteAccounts::OnCheck() {
    IAccountProvider* provider =
        blackboard() ? blackboard()->GetVariableValue<IAccountProvider*>("IAccountProvider") : nullptr;
    if (!provider) return false;
    const auto& accounts = provider->ExistingAccounts();
    return accounts && !accounts->empty();
}

}  // namespace Gatewise::Nodes
