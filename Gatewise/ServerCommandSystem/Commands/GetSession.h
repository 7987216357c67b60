#pragma once
// Opens or refreshes the play session.

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class GetSession : public ServerCommand {
public:
    GetSession(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
               const BuildConfiguration& buildConfiguration);

protected:
    void DoExecute() override;
};

}  // namespace Stagehold::ServerCommands
