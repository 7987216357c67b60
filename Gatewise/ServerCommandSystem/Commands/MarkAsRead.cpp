/*
 * Sends the stored mail id to the client's MarkAsRead call.
 */
#include "Gatewise/ServerCommandSystem/Commands/MarkAsRead.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

MarkAsRead::MarkAsRead(std::int32_t id, CommandCallback onSuccess, CommandCallback onFail,
                       IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration), _iD(id) {}

void MarkAsRead::DoExecute() {
    // EmptyData is the answer type because the caller needs no content back, just success or
    // failure through the callbacks given at construction.
    Server().MarkAsRead(_iD, ResponseHandler<EmptyData>());
}

}  // namespace Stagehold::ServerCommands
