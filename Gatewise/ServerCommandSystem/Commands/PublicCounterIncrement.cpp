/*
 * Sends a counter key and the amount to add to the client, which answers with PublicCounterData.
 * The command does no arithmetic itself and keeps no running value.
 */
#include "Gatewise/ServerCommandSystem/Commands/PublicCounterIncrement.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

PublicCounterIncrement::PublicCounterIncrement(std::string counterKey, std::int32_t increment,
                                               CommandCallback onSuccess, CommandCallback onFail,
                                               IPlatformServer& platformServer,
                                               const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _counterKey(std::move(counterKey)),
      _increment(increment) {}

void PublicCounterIncrement::DoExecute() {
    // The amount goes on unchanged, zero and negative values included; each run of this method
    // sends the full amount again.
    Server().PublicCounterIncrement(_counterKey, _increment, ResponseHandler<PublicCounterData>());
}

}  // namespace Stagehold::ServerCommands
