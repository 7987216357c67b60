/*
 * Hands a stored user account to the platform server and registers the error codes that may still
 * complete the command as Success.
 */
#include "Gatewise/ServerCommandSystem/Commands/AddAccount.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

AddAccount::AddAccount(Stagehold::UserAccountStruct userAccount, CommandCallback onSuccess,
                       CommandCallback onFail, IPlatformServer& platformServer,
                       const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _userAccount(std::move(userAccount)) {
    // Done in the constructor, so codes 36 and 54 are already permissible before any answer
    // arrives.
    AddPermissibleErrors({ADD_ACCOUNT_STATUS_CODES.begin(), ADD_ACCOUNT_STATUS_CODES.end()});
}

void AddAccount::DoExecute() {
    Server().AddAccount(_userAccount, ResponseHandler<EmptyData>());
}

}  // namespace Stagehold::ServerCommands
