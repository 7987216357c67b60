/*
 * Holds an access token and passes it to the platform server's BindQuorrel call, with the answer
 * taken as QuorrelBindData.
 */
#include "Gatewise/ServerCommandSystem/Commands/BindQuorrel.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

BindQuorrel::BindQuorrel(std::string accessToken, CommandCallback onSuccess, CommandCallback onFail,
                         IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _accessToken(std::move(accessToken)) {}

void BindQuorrel::DoExecute() {
    // The token is passed without a move, so the member stays available to AccessToken().
    Server().BindQuorrel(_accessToken, ResponseHandler<QuorrelBindData>());
}

}  // namespace Stagehold::ServerCommands
