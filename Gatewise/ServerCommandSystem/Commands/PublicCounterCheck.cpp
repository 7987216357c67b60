/*
 * Asks the client for the counter under the stored key and takes the answer as PublicCounterData.
 */
#include "Gatewise/ServerCommandSystem/Commands/PublicCounterCheck.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

PublicCounterCheck::PublicCounterCheck(std::string counterKey, CommandCallback onSuccess,
                                       CommandCallback onFail, IPlatformServer& platformServer,
                                       const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _counterKey(std::move(counterKey)) {}

void PublicCounterCheck::DoExecute() {
    // The key is sent unchecked, even when empty. PublicCounterIncrement uses the same answer
    // type, so both results can be read the same way.
    Server().PublicCounterCheck(_counterKey, ResponseHandler<PublicCounterData>());
}

}  // namespace Stagehold::ServerCommands
