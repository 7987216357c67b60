/*
 * Asks the client which accounts belong to a device id, and receives them as the Response type.
 * The class is a template, so its code stays in the header.
 */
#pragma once
// Lists the accounts the server knows for a device, each with its user and user game.
#include <string>
#include <utility>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/RecoveredUserData.h"

namespace Stagehold::ServerCommands {

template <class TPublicData>
class RecoverUser : public ServerCommand {
public:
    using Response = RecoveredUserData<IServerPublicData>;

    // The id is taken by value and moved in, so the command has its own copy.
    RecoverUser(std::string deviceID, CommandCallback onSuccess, CommandCallback onFail,
                IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
        : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
          _deviceID(std::move(deviceID)) {}

    const std::string& DeviceID() const { return _deviceID; }

protected:
    // The body calls through the client here, which is why this header includes the full
    // IPlatformServer declaration.
    void DoExecute() override { Server().RecoverUser(_deviceID, ResponseHandler<Response>()); }

private:
    std::string _deviceID;
};

}  // namespace Stagehold::ServerCommands
