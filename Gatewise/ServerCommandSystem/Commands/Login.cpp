/*
 * Builds the login command and sends its account details to the platform server client. The
 * constructor hands the callbacks, client and build configuration to ServerCommand and keeps the
 * account details for DoExecute.
 */
#include "Gatewise/ServerCommandSystem/Commands/Login.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

Login::Login(std::string deviceID, std::optional<std::string> userID, std::optional<std::string> storeUserID,
             std::int32_t socialType, std::optional<std::string> accessToken, std::optional<std::string> name,
             std::optional<std::string> email, CommandCallback onSuccess, CommandCallback onFail,
             IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _deviceID(std::move(deviceID)),
      _userID(std::move(userID)),
      _storeUserID(std::move(storeUserID)),
      _socialType(socialType),
      _accessToken(std::move(accessToken)),
      _name(std::move(name)),
      _email(std::move(email)) {}

void Login::DoExecute() {
    // The fields are passed without std::move, so another attempt sends the same details. An
    // absent optional goes on as absent and is not turned into an empty string.
    Server().Login(_deviceID, _userID, _storeUserID, _socialType, _accessToken, _name, _email,
                   ResponseHandler<LoginData>());
}

}  // namespace Stagehold::ServerCommands
