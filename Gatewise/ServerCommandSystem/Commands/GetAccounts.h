#pragma once
// Lists the accounts of the logged-in user.

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class GetAccounts : public ServerCommand {
public:
    GetAccounts(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                const BuildConfiguration& buildConfiguration);

protected:
    void DoExecute() override;
};

}  // namespace Stagehold::ServerCommands
