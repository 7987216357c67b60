/*
 * Takes over a list of mail ids and sends it whole in one MarkListAsRead call to the client.
 */
#include "Gatewise/ServerCommandSystem/Commands/MarkListAsRead.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

MarkListAsRead::MarkListAsRead(std::vector<std::int32_t> ids, CommandCallback onSuccess,
                               CommandCallback onFail, IPlatformServer& platformServer,
                               const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _iDs(std::move(ids)) {}

void MarkListAsRead::DoExecute() {
    // The list goes out as it was given: an empty one still makes the call, and duplicates such as
    // 7, 7 are not removed.
    Server().MarkListAsRead(_iDs, ResponseHandler<EmptyData>());
}

}  // namespace Stagehold::ServerCommands
