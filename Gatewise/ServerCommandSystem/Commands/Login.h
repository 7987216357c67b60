/*
 * Declares a login request that carries a device id, a social type and up to five optional account
 * details. The command owns copies of them, so the caller's strings may go away while it waits for
 * an answer; the accessors let other code read what was asked.
 */
#pragma once
// Logs the device in with its account (the token goes to the client afterwards, from the login step).
#include <cstdint>
#include <optional>
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class Login : public ServerCommand {
public:
    Login(std::string deviceID, std::optional<std::string> userID, std::optional<std::string> storeUserID,
          std::int32_t socialType, std::optional<std::string> accessToken, std::optional<std::string> name,
          std::optional<std::string> email, CommandCallback onSuccess, CommandCallback onFail,
          IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    // The accessors for text return references into the command, which are valid no longer than
    // the command itself.
    const std::string& DeviceID() const { return _deviceID; }
    const std::optional<std::string>& UserID() const { return _userID; }
    const std::optional<std::string>& StoreUserID() const { return _storeUserID; }
    std::int32_t SocialType() const { return _socialType; }
    const std::optional<std::string>& AccessToken() const { return _accessToken; }
    const std::optional<std::string>& Name() const { return _name; }
    const std::optional<std::string>& Email() const { return _email; }

protected:
    void DoExecute() override;

private:
    std::string _deviceID;
    // An empty optional means the detail was not given, which differs from a given but empty
    // string.
    std::optional<std::string> _userID;
    std::optional<std::string> _storeUserID;
    std::int32_t _socialType;
    std::optional<std::string> _accessToken;
    std::optional<std::string> _name;
    std::optional<std::string> _email;
};

}  // namespace Stagehold::ServerCommands
