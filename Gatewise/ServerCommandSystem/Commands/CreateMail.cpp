/*
 * Sends a prepared mail text to the platform server and expects an answer that is handled as
 * EmptyData.
 */
#include "Gatewise/ServerCommandSystem/Commands/CreateMail.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

CreateMail::CreateMail(std::string mailBody, CommandCallback onSuccess, CommandCallback onFail,
                       IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _mailBody(std::move(mailBody)) {}

// The text goes out as it was given to the constructor; nothing here parses or checks it.
void CreateMail::DoExecute() {
    Server().CreateMail(_mailBody, ResponseHandler<EmptyData>());
}

}  // namespace Stagehold::ServerCommands
