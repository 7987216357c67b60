/*
 * Keeps a friend code and sends it to the platform server on execution, tolerating the listed
 * friend errors.
 */
#include "Gatewise/ServerCommandSystem/Commands/AddFriend.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

AddFriend::AddFriend(std::string friendCode, CommandCallback onSuccess, CommandCallback onFail,
                     IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _friendCode(std::move(friendCode)) {
    // Registering at construction puts the five codes in place before DoExecute can produce an
    // answer.
    AddPermissibleErrors({FRIEND_STATUS_CODES.begin(), FRIEND_STATUS_CODES.end()});
}

void AddFriend::DoExecute() {
    Server().AddFriend(_friendCode, ResponseHandler<EmptyData>());
}

}  // namespace Stagehold::ServerCommands
