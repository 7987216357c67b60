/*
 * Starts the client's logout with the settings kept, and passes no response handler.
 */
#include "Gatewise/ServerCommandSystem/Commands/Logout.h"

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

void Logout::DoExecute() {
    Server().Logout(KeepSettings());
}

}  // namespace Stagehold::ServerCommands
