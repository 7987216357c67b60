#pragma once
// A command that sends nothing: executing it calls the success callback at once. No answer ever
// arrives, so it stays Executing. Nothing makes one; the factory does not offer it.
#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class EmptyCommand : public ServerCommand {
public:
    using ServerCommand::ServerCommand;

protected:
    void DoExecute() override { CallSuccess(); }
};

}  // namespace Stagehold::ServerCommands
