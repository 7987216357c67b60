/*
 * Asks the platform server for global news; the command holds no data of its own beyond what the
 * base class keeps.
 */
#include "Gatewise/ServerCommandSystem/Commands/CheckGlobalNews.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

CheckGlobalNews::CheckGlobalNews(CommandCallback onSuccess, CommandCallback onFail,
                                 IPlatformServer& platformServer,
                                 const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration) {}

void CheckGlobalNews::DoExecute() {
    // The callbacks went to the base, so the handler is the link back to them.
    Server().CheckGlobalNews(ResponseHandler<GlobalNewsData>());
}

}  // namespace Stagehold::ServerCommands
