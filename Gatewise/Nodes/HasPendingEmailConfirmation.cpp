#include "Gatewise/Nodes/HasPendingEmailConfirmation.h"

#include <typeinfo>

#include "Gatewise/FlowGraph/Blackboard.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/TypeName.h"

namespace Gatewise::Nodes {

bool HasPendingEmailConfirmation::OnCheck() {
    IAccountProvider* provider =
        blackboard() ? blackboard()->GetVariableValue<IAccountProvider*>("IAccountProvider") : nullptr;
    const std::optional<std::string> email = provider ? provider->GetUnconfirmedQuorrelEmail() : std::nullopt;
    const bool pending = email && !email->empty();
    const std::string name =
        Quorrel::Groundwell::Interfaces::ISceneLoader::ShortTypeName(eng::demangledTypeName(typeid(*this)));
    eng::logInfo(name + ": hasPendingEmailConfirmation: " + (pending ? "True" : "False"));
    return pending;
}

}  // namespace Gatewise::Nodes
