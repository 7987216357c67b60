#pragma once
// Fetches the news shared by every game.

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class CheckGlobalNews : public ServerCommand {
public:
    CheckGlobalNews(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                    const BuildConfiguration& buildConfiguration);

protected:
    void DoExecute() override;
};

}  // namespace Stagehold::ServerCommands
