#pragma once
// Reads the maker account behind a maker-account token, to bind it to this user.
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class BindQuorrel : public ServerCommand {
public:
    BindQuorrel(std::string accessToken, CommandCallback onSuccess, CommandCallback onFail,
                IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    const std::string& AccessToken() const { return _accessToken; }

protected:
    void DoExecute() override;

private:
    std::string _accessToken;
};

}  // namespace Stagehold::ServerCommands
