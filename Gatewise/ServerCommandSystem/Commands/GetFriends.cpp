/*
 * Requests the friends list from the platform server and has the base class handle the typed
 * answer.
 */
#include "Gatewise/ServerCommandSystem/Commands/GetFriends.h"

#include <utility>

#include "platform-server/FriendsData.h"
#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

GetFriends::GetFriends(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                       const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration) {}

void GetFriends::DoExecute() {
    // A caller that casts the answer must name this same instantiation, FriendsData of
    // IServerPublicData.
    Server().GetFriends(ResponseHandler<FriendsData<IServerPublicData>>());
}

}  // namespace Stagehold::ServerCommands
