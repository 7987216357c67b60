/*
 * Requests the friend code from the platform server, with the answer handled as FriendCodeData by
 * the base class.
 */
#include "Gatewise/ServerCommandSystem/Commands/GetFriendCode.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

GetFriendCode::GetFriendCode(CommandCallback onSuccess, CommandCallback onFail,
                             IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration) {}

// The code is not stored in this class; it is part of the answer data.
void GetFriendCode::DoExecute() {
    Server().GetFriendCode(ResponseHandler<FriendCodeData>());
}

}  // namespace Stagehold::ServerCommands
