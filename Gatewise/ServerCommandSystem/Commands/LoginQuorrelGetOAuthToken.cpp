/*
 * Carries the four text values of a token request from construction to the client's
 * LoginQuorrelGetOAuthToken call. The values are neither checked nor combined here, so the caller
 * must supply a set that fits the grant type.
 */
#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrelGetOAuthToken.h"

#include <utility>

#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

LoginQuorrelGetOAuthToken::LoginQuorrelGetOAuthToken(std::string userID, std::string code,
                                                     std::string redirectUri, std::string grantType,
                                                     CommandCallback onSuccess, CommandCallback onFail,
                                                     IPlatformServer& platformServer,
                                                     const BuildConfiguration& buildConfiguration)
    : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
      _userID(std::move(userID)),
      _code(std::move(code)),
      _redirectUri(std::move(redirectUri)),
      _grantType(std::move(grantType)) {}

void LoginQuorrelGetOAuthToken::DoExecute() {
    // All four arguments are strings, so the compiler does not notice two swapped ones; keep the
    // order user id, code, redirect URI, grant type.
    Server().LoginQuorrelGetOAuthToken(_userID, _code, _redirectUri, _grantType,
                                       ResponseHandler<QuorrelLoginGetOAuthTokenData>());
}

}  // namespace Stagehold::ServerCommands
