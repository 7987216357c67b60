/*
 * Sends the stored friend's user id to the client's RemoveFriend call.
 */
#include "Gatewise/ServerCommandSystem/Commands/RemoveFriend.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

RemoveFriend::RemoveFriend(std::string friendUserID, CommandCallback onSuccess, CommandCallback onFail,
                           IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _friendUserID(std::move(friendUserID)) {}

void RemoveFriend::DoExecute() {
    // The answer carries no data to read, so a caller that shows a friend list has to update it
    // from the success callback.
    Server().RemoveFriend(_friendUserID, ResponseHandler<EmptyData>());
}

}  // namespace Stagehold::ServerCommands
