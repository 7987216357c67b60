/*
 * Declares a command that takes no friend code as input; its constructor needs just the callbacks,
 * the server and the build configuration.
 */
#pragma once
// Fetches the player's own friend code.

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class GetFriendCode : public ServerCommand {
public:
    GetFriendCode(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                  const BuildConfiguration& buildConfiguration);

protected:
    void DoExecute() override;
};

}  // namespace Stagehold::ServerCommands
