/*
 * Declares the token request, one command for the several kinds of grant, told apart by the grant
 * type text.
 */
#pragma once
// Trades a code, a password or a refresh token for maker-account tokens.
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class LoginQuorrelGetOAuthToken : public ServerCommand {
public:
    LoginQuorrelGetOAuthToken(std::string userID, std::string code, std::string redirectUri,
                              std::string grantType, CommandCallback onSuccess, CommandCallback onFail,
                              IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    const std::string& UserID() const { return _userID; }
    // What this text holds depends on the grant type, since there is no separate field for a
    // password or a refresh token.
    const std::string& Code() const { return _code; }
    const std::string& RedirectUri() const { return _redirectUri; }
    const std::string& GrantType() const { return _grantType; }

protected:
    void DoExecute() override;

private:
    // Set in the constructor and not changed afterwards.
    std::string _userID;
    std::string _code;
    std::string _redirectUri;
    std::string _grantType;
};

}  // namespace Stagehold::ServerCommands
