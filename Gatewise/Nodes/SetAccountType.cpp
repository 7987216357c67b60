#include "Gatewise/Nodes/SetAccountType.h"

#include "Gatewise/ServerData/IAccountProvider.h"
#include "engine/Text/Format.h"
#include "platform-server/Constants.h"

namespace Gatewise::Nodes {

void SetAccountType::OnExecute() {
    BaseNode::OnExecute();
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    if (!provider || !blackboard()) {
        EndActionWithMessage(false, "No IAccountProvider");
        return;
    }
    const std::int32_t kind = provider->GetAccountType();
    blackboard()->SetVariableValue(AccountTypeVariable,
                                   static_cast<Stagehold::Constants::AccountTypes>(kind));
    EndActionWithMessage(
        true, eng::format("Account type {0} ({1})", Stagehold::Constants::AccountTypeName(kind), kind));
}

}  // namespace Gatewise::Nodes
