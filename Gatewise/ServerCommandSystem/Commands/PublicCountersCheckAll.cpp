/*
 * Requests the whole set of public counters through the client, with a handler for a
 * PublicCountersListData answer.
 */
#include "Gatewise/ServerCommandSystem/Commands/PublicCountersCheckAll.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

PublicCountersCheckAll::PublicCountersCheckAll(CommandCallback onSuccess, CommandCallback onFail,
                                               IPlatformServer& platformServer,
                                               const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration) {}

void PublicCountersCheckAll::DoExecute() {
    // The answer is a list type, unlike the PublicCounterData of the single-counter commands, so
    // code reading the result must ask for that type.
    Server().PublicCountersCheckAll(ResponseHandler<PublicCountersListData>());
}

}  // namespace Stagehold::ServerCommands
