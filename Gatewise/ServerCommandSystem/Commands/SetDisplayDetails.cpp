/*
 * Keeps a display name and picture and sends both in a single SetDisplayDetails call to the
 * client.
 */
#include "Gatewise/ServerCommandSystem/Commands/SetDisplayDetails.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

SetDisplayDetails::SetDisplayDetails(std::string displayName, std::string displayPicture,
                                     CommandCallback onSuccess, CommandCallback onFail,
                                     IPlatformServer& platformServer,
                                     const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _displayName(std::move(displayName)),
      _displayPicture(std::move(displayPicture)) {}

void SetDisplayDetails::DoExecute() {
    // Both values go out on every run, so a caller changing just one must pass the current value
    // of the other. Neither is checked for length or emptiness here.
    Server().SetDisplayDetails(_displayName, _displayPicture, ResponseHandler<EmptyData>());
}

}  // namespace Stagehold::ServerCommands
