#pragma once
// Logs the client out: it deletes its cache files, keeping the settings. The client's logout answers
// nothing, so the command stays Executing (and listened until the listener interrupts all).
#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class Logout : public ServerCommand {
public:
    using ServerCommand::ServerCommand;

    bool KeepSettings() const { return true; }

protected:
    void DoExecute() override;
};

}  // namespace Stagehold::ServerCommands
