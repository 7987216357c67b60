#pragma once
// Polls the auth server for the code of a confirmed sign-in link.
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class LoginQuorrelGetCode : public ServerCommand {
public:
    LoginQuorrelGetCode(std::string userID, CommandCallback onSuccess, CommandCallback onFail,
                        IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    const std::string& UserID() const { return _userID; }

protected:
    void DoExecute() override;

private:
    std::string _userID;
};

}  // namespace Stagehold::ServerCommands
