/*
 * Asks the platform server for a session and passes the SessionData answer to the base class's
 * handler.
 */
#include "Gatewise/ServerCommandSystem/Commands/GetSession.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

GetSession::GetSession(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                       const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration) {}

// The session is not kept in a member here; it travels in the answer.
void GetSession::DoExecute() {
    Server().GetSession(ResponseHandler<SessionData>());
}

}  // namespace Stagehold::ServerCommands
