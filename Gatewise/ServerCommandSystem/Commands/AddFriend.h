#pragma once
// Adds a friend by friend code.
#include <array>
#include <cstdint>
#include <string>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {

class AddFriend : public ServerCommand {
public:
    // Answers with only these codes and a success status complete as Success: ERROR_UPDATING_FRIENDS,
    // ERROR_FRIEND_LIMIT_EXCEEDED, ERROR_DUPLICATED_FRIEND, ERROR_INVALID_FRIEND_CODE,
    // ERROR_FRIEND_CODE_EXHAUSTED.
    static constexpr std::array<std::int32_t, 5> FRIEND_STATUS_CODES{21, 45, 46, 47, 48};

    AddFriend(std::string friendCode, CommandCallback onSuccess, CommandCallback onFail,
              IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    const std::string& FriendCode() const { return _friendCode; }

protected:
    void DoExecute() override;

private:
    std::string _friendCode;
};

}  // namespace Stagehold::ServerCommands
