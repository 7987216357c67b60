/*
 * Declares a command that names the friend to remove by a text id, which it owns for its whole
 * life.
 */
#pragma once
// Removes a friend by user id.
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class RemoveFriend : public ServerCommand {
public:
    RemoveFriend(std::string friendUserID, CommandCallback onSuccess, CommandCallback onFail,
                 IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    // This is the friend's id, not that of the player who sends the request.
    const std::string& FriendUserID() const { return _friendUserID; }

protected:
    void DoExecute() override;

private:
    std::string _friendUserID;
};

}  // namespace Stagehold::ServerCommands
