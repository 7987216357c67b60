/*
 * Declares a request without parameters: construction supplies the base with its callbacks and
 * server, and the DoExecute override sends the call.
 */
#pragma once
// Fetches the mailbox.

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class CheckMailbox : public ServerCommand {
public:
    CheckMailbox(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                 const BuildConfiguration& buildConfiguration);

protected:
    void DoExecute() override;
};

}  // namespace Stagehold::ServerCommands
