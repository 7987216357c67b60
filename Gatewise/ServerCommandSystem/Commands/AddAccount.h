#pragma once
// Adds a social or maker account to the logged-in user.
#include <array>
#include <cstdint>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "platform-server/UserAccountStruct.h"

namespace Stagehold::ServerCommands {

class AddAccount : public ServerCommand {
public:
    // Answers with only these codes and a success status complete as Success:
    // ERROR_SOCIAL_ACCOUNT_EXISTS_UNMOVABLE, ERROR_DUPLICATE_SOCIAL_ACCOUNT_TYPE.
    static constexpr std::array<std::int32_t, 2> ADD_ACCOUNT_STATUS_CODES{36, 54};

    AddAccount(Stagehold::UserAccountStruct userAccount, CommandCallback onSuccess, CommandCallback onFail,
               IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration);

    const Stagehold::UserAccountStruct& UserAccount() const { return _userAccount; }

protected:
    void DoExecute() override;

private:
    Stagehold::UserAccountStruct _userAccount;
};

}  // namespace Stagehold::ServerCommands
