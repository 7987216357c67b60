#include "Gatewise/Nodes/Login.h"

#include "Gatewise/ServerCommandSystem/Commands/Login.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "engine/Logging/Log.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/LoginData.h"

namespace Gatewise::Nodes {

namespace {
constexpr std::int32_t FACEBOOK = 2;
}

std::shared_ptr<ServerCommandNode::ServerCommand> Login::CreateCommand() {
    auto* factory = Factory();
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    if (!factory || !provider) return nullptr;
    const std::string deviceId = provider->GetDeviceID();
    const std::string accountId = provider->GetLocalSaveAccountID();
    const std::int32_t accountType = provider->GetAccountType();
    std::optional<std::string> accessToken;
    if (!provider->AccessToken().empty()) accessToken = provider->AccessToken();
    if (accountType == FACEBOOK) {
        accessToken.reset();
        eng::logInfo("Removed access token to login with Facebook account type.");
    }
    const std::uint32_t userGameId = provider->GetLocalSaveUserGameID();
    return factory->Login(
        deviceId, accountId, deviceId, accountType, accessToken, provider->GetUserName(),
        provider->GetEmail(), Guard([this, provider, userGameId](ServerCommand& command) {
            auto login = command.DataAs<Stagehold::LoginData>();
            if (!login) {
                EndActionWithMessage(false, "Login answer missing");
                return;
            }
            // An online answer without a token leaves every later call refused: the login has not
            // happened. (Offline answers come from the cache and are judged by the command.)
            if (command.ExecutedOnline() && login->access_token.empty()) {
                EndActionWithMessage(false, "Login answer carried no access token");
                return;
            }
            if (auto* server = Service<Stagehold::IPlatformServer>("IPlatformServer"))
                server->SetAccessToken(login->access_token);
            provider->SetLocalSaveAccountID(login->userAccount.account_id, login->userAccount.account_type);
            provider->SetLocalSaveUserID(login->userAccount.user_id);
            if (auto* analytics = _analyticsManager()) analytics->SetUserID(login->userAccount.account_id);
            EndActionWithMessage(true, "Logged in account " + login->userAccount.account_id + ", user game " +
                                           std::to_string(userGameId) + ", user " +
                                           login->userAccount.user_id + ", account type " +
                                           std::to_string(login->userAccount.account_type));
        }),
        Guard([this](ServerCommand&) { EndActionWithMessage(false, ""); }));
}

}  // namespace Gatewise::Nodes
