#pragma once
// Asks the auth server to mail a sign-in link for a maker account.
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class LoginQuorrel : public ServerCommand {
public:
    LoginQuorrel(std::string userID, CommandCallback onSuccess, CommandCallback onFail,
                 IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    const std::string& UserID() const { return _userID; }

protected:
    void DoExecute() override;

private:
    std::string _userID;
};

}  // namespace Stagehold::ServerCommands
