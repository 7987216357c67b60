/*
 * Declares a command with no state of its own; it adds to the base just the server call made in
 * DoExecute.
 */
#pragma once
// Fetches the game's news.

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class CheckNews : public ServerCommand {
public:
    CheckNews(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
              const BuildConfiguration& buildConfiguration);

protected:
    void DoExecute() override;
};

}  // namespace Stagehold::ServerCommands
