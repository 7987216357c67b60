/*
 * Declares a command without request data; callbacks and server go to the base, which the
 * DoExecute override uses to send.
 */
#pragma once
// Fetches the friends list.

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class GetFriends : public ServerCommand {
public:
    GetFriends(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
               const BuildConfiguration& buildConfiguration);

protected:
    void DoExecute() override;
};

}  // namespace Stagehold::ServerCommands
