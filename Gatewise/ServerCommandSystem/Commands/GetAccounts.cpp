/*
 * Asks the platform server for the account list and has the answer handled as GetAccountsData.
 */
#include "Gatewise/ServerCommandSystem/Commands/GetAccounts.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

GetAccounts::GetAccounts(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                         const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration) {}

// Takes no user argument: the request carries nothing but the handler that receives the answer.
void GetAccounts::DoExecute() {
    Server().GetAccounts(ResponseHandler<GetAccountsData>());
}

}  // namespace Stagehold::ServerCommands
