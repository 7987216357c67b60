#include "Gatewise/Nodes/RecoverUser.h"

#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "engine/Text/Format.h"
#include "platform-server/RecoveredUserData.h"

namespace Gatewise::Nodes {

std::shared_ptr<ServerCommandNode::ServerCommand> RecoverUser::CreateCommand() {
    auto* factory = Factory();
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    if (!factory || !provider) return nullptr;
    return factory->RecoverUser(
        provider->GetDeviceID(), Guard([this, provider](ServerCommand& command) {
            using Response = Stagehold::RecoveredUserData<Stagehold::IServerPublicData>;
            if (auto recovered = command.DataAs<Response>()) provider->LoadRecoveredAccounts(*recovered);
            const auto& accounts = provider->ExistingAccounts();
            if (!accounts || accounts->empty()) {
                EndActionWithMessage(false, "GetRemoteAccounts found no accounts.");
                return;
            }
            EndActionWithMessage(true,
                                 eng::format("GetRemoteAccounts found {0} accounts.", accounts->size()));
        }),
        Guard([this](ServerCommand&) {
            EndActionWithMessage(false,
                                 "GetRemoteAccounts node failed because RecoverUser server command failed.");
        }));
}

}  // namespace Gatewise::Nodes
