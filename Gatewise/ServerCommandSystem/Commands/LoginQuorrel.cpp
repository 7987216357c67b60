/*
 * Sends the user id kept by the constructor to the client's LoginQuorrel call, with a handler for
 * a QuorrelLoginData answer.
 */
#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrel.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

LoginQuorrel::LoginQuorrel(std::string userID, CommandCallback onSuccess, CommandCallback onFail,
                           IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _userID(std::move(userID)) {}

void LoginQuorrel::DoExecute() {
    // The id is passed without std::move and stays in place for another attempt.
    Server().LoginQuorrel(_userID, ResponseHandler<QuorrelLoginData>());
}

}  // namespace Stagehold::ServerCommands
