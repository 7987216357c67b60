#pragma once
// The base of the commands that move the player's save: it reads the maintenance and reset flags of
// the user records in every user-data answer, and any of them ends the command with Restart at once.
// Generic in the game's save-data and public-data types, like the typed client it calls; the client is
// not owned and outlives the command's attempts.
//
// A record counts as present in an answer when it carries its id (a user's text id, a user game's
// number): an answer without one (an offline error, a failed exchange) leaves that record's flags as
// the previous answer set them.
#include <memory>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/ReturnedUserData.h"

namespace Stagehold::ServerCommands {

template <class TGameData, class TPublicData>
class PersistenceCommand : public ServerCommand {
public:
    using TypedClient = Stagehold::PlatformServer<TGameData, TPublicData>;
    using UserDataResponse = ReturnedUserData<TGameData, TPublicData>;
    using ServerCommand::HasError;

    PersistenceCommand(CommandCallback onSuccess, CommandCallback onFail, TypedClient& platformServer,
                       const BuildConfiguration& buildConfiguration)
        : ServerCommand(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
          _typedClient(&platformServer) {}

    bool UserMaintenance() const { return _userMaintenance; }
    bool UserGameMaintenance() const { return _userGameMaintenance; }
    bool UserGameReset() const { return _userGameReset; }
    // The last answer as a user-data answer; null without one.
    std::shared_ptr<UserDataResponse> UserData() const { return DataAs<UserDataResponse>(); }

protected:
    TypedClient& Client() const { return *_typedClient; }

    void CacheStatus(const std::shared_ptr<ReturnedData>& response) override {
        ServerCommand::CacheStatus(response);
        CheckFlags(response.get());
    }
    bool ContainsRestartWorthyError(const ReturnedData* response) const override {
        return ServerCommand::ContainsRestartWorthyError(response) || AnyFlag();
    }
    bool HasError(const ReturnedData* response) const override {
        return ServerCommand::HasError(response) || AnyFlag();
    }

private:
    void CheckFlags(const ReturnedData* response) {
        const auto* data = dynamic_cast<const UserDataResponse*>(response);
        if (data == nullptr) return;
        if (!data->user.id.empty()) _userMaintenance = data->user.maintenance;
        if (data->userGame.id != 0) {
            _userGameMaintenance = data->userGame.maintenance;
            _userGameReset = data->userGame.reset;
        }
    }
    bool AnyFlag() const { return _userMaintenance || _userGameMaintenance || _userGameReset; }

    TypedClient* _typedClient;
    bool _userMaintenance = false;
    bool _userGameMaintenance = false;
    bool _userGameReset = false;
};

}  // namespace Stagehold::ServerCommands
