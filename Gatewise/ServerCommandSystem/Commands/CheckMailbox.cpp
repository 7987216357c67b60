/*
 * Requests the mailbox through the platform server and routes the MailboxData answer into the base
 * command's handling.
 */
#include "Gatewise/ServerCommandSystem/Commands/CheckMailbox.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

CheckMailbox::CheckMailbox(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                           const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration) {}

// Returns no result itself; the outcome reaches the caller through the callbacks given at
// construction.
void CheckMailbox::DoExecute() {
    Server().CheckMailbox(ResponseHandler<MailboxData>());
}

}  // namespace Stagehold::ServerCommands
