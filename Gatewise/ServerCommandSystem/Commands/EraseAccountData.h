#pragma once
// Erases the player's account data on the server. Declared outside any namespace, as the rest of the
// game names it.
#include "Gatewise/ServerCommandSystem/ServerCommand.h"

class EraseAccountData : public Stagehold::ServerCommands::ServerCommand {
public:
    using ServerCommand::ServerCommand;

protected:
    void DoExecute() override;
};
