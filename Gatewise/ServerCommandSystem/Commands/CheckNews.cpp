/*
 * Sends a news request that needs no arguments and leaves the NewsData answer to the base class.
 */
#include "Gatewise/ServerCommandSystem/Commands/CheckNews.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

CheckNews::CheckNews(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                     const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration) {}

// No permissible errors are registered in this class, so error handling is what the base provides.
void CheckNews::DoExecute() {
    Server().CheckNews(ResponseHandler<NewsData>());
}

}  // namespace Stagehold::ServerCommands
