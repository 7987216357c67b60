#include "Gatewise/Nodes/RefreshToken.h"

#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrelGetOAuthToken.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/QuorrelLoginGetOAuthTokenData.h"

namespace Gatewise::Nodes {

void RefreshToken::OnExecute() {
    auto* server = Service<Stagehold::IPlatformServer>("IPlatformServer");
    if (server && !server->IsOnline()) {
        EndActionWithMessage(true, "Game is offline - SKIP refresh OAuth token");
        return;
    }
    ServerCommandNode::OnExecute();
}

std::shared_ptr<ServerCommandNode::ServerCommand> RefreshToken::CreateCommand() {
    auto* factory = Factory();
    IAccountProvider* provider = Service<IAccountProvider>("IAccountProvider");
    if (!factory || !provider) return nullptr;
    return factory->LoginQuorrelGetOAuthToken(
        provider->GetEmail().value_or(std::string()), provider->RefreshToken(), "", GrantType,
        Guard([this, provider](ServerCommand& command) {
            auto answer = command.DataAs<Stagehold::QuorrelLoginGetOAuthTokenData>();
            const std::string error = answer ? answer->error : std::string();
            if (error == "invalid_grant" || error == "invalid_request") {
                provider->Invalidate();
                EndActionWithMessage(false, "Refresh token invalid - invalidating saved account details");
                return;
            }
            // Storing an empty token would leave the account unable to sign in while the step reports
            // success; the details stay as they were, for a later try.
            if (!answer || !error.empty() || answer->access_token.empty()) {
                EndActionWithMessage(false, "Refresh answer carried no token" +
                                                (error.empty() ? std::string() : " (" + error + ")") +
                                                " - saved account details kept");
                return;
            }
            provider->SetAccessToken(answer->access_token);
            if (!answer->refresh_token.empty()) provider->SetRefreshToken(answer->refresh_token);
            provider->SetTokenExpireTimestamp(Stagehold::PlatformSettingsManager::NowUnixSeconds() +
                                              answer->expires_in);
            EndActionWithMessage(true, "Quorrel token refreshed");
        }),
        Guard([this, provider](ServerCommand&) {
            provider->Invalidate();
            EndActionWithMessage(false, "Quorrel token refresh failure - invalidating saved account details");
        }));
}

}  // namespace Gatewise::Nodes
