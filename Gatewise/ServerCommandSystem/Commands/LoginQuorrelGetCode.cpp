/*
 * Asks the client for the sign-in code of the stored user id; the answer is taken as
 * QuorrelLoginGetCodeData.
 */
#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrelGetCode.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

LoginQuorrelGetCode::LoginQuorrelGetCode(std::string userID, CommandCallback onSuccess,
                                         CommandCallback onFail, IPlatformServer& platformServer,
                                         const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _userID(std::move(userID)) {}

void LoginQuorrelGetCode::DoExecute() {
    // One run makes one request; there is no loop or wait here, so repeated polling has to come
    // from outside this method.
    Server().LoginQuorrelGetCode(_userID, ResponseHandler<QuorrelLoginGetCodeData>());
}

}  // namespace Stagehold::ServerCommands
