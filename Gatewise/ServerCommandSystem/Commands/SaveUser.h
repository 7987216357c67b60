#pragma once
// Uploads the user, the user game and its buckets, given as JSON text or as the bucket object. Each
// attempt carries its number in the user game's attempt_times. An answer from a server whose server
// version differs from the one the platform settings announced ends the command with Restart.
//
// The user, the user game and the bucket object are not owned: they are the account provider's
// records, read when each attempt is sent (the client raises the user game's save_seq through it), and
// outlive the command's attempts.
#include <cstdint>
#include <optional>
#include <string>

#include "Gatewise/ServerCommandSystem/Commands/PersistenceCommand.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"

namespace Stagehold::ServerCommands {

template <class TGameData, class TPublicData>
class SaveUser : public PersistenceCommand<TGameData, TPublicData> {
public:
    using Base = PersistenceCommand<TGameData, TPublicData>;
    using typename Base::TypedClient;
    using CommandCallback = ServerCommand::CommandCallback;
    using BuildConfiguration = ServerCommand::BuildConfiguration;
    using Base::HasError;

    SaveUser(const Stagehold::User* user, Stagehold::UserGame<TPublicData>* userGame,
             std::optional<std::string> userGameBucketsJson, std::int32_t expectedServerVersion,
             CommandCallback onSuccess, CommandCallback onFail, TypedClient& platformServer,
             const BuildConfiguration& buildConfiguration)
        : Base(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
          _user(user),
          _userGame(userGame),
          _userGameBucketsJson(std::move(userGameBucketsJson)),
          _expectedServerVersion(expectedServerVersion) {}

    SaveUser(const Stagehold::User* user, Stagehold::UserGame<TPublicData>* userGame,
             const TGameData* userGameBuckets, bool returnUser, std::int32_t expectedServerVersion,
             CommandCallback onSuccess, CommandCallback onFail, TypedClient& platformServer,
             const BuildConfiguration& buildConfiguration)
        : Base(std::move(onSuccess), std::move(onFail), platformServer, buildConfiguration),
          _user(user),
          _userGame(userGame),
          _userGameBuckets(userGameBuckets),
          _expectedServerVersion(expectedServerVersion),
          _returnUser(returnUser) {}

    bool IsServerVersionValid() const { return _isServerVersionValid; }
    const Stagehold::User* User() const { return _user; }
    Stagehold::UserGame<TPublicData>* UserGame() const { return _userGame; }
    const std::optional<std::string>& UserGameBucketsJson() const { return _userGameBucketsJson; }
    const TGameData* UserGameBuckets() const { return _userGameBuckets; }
    std::int32_t ExpectedServerVersion() const { return _expectedServerVersion; }
    bool ReturnUser() const { return _returnUser; }

protected:
    void DoExecute() override {
        if (_userGame != nullptr) _userGame->attempt_times = this->Attempts();
        auto handler = this->template ResponseHandler<typename Base::UserDataResponse>();
        if (_userGameBuckets != nullptr) {
            this->Client().SaveUser(_user, _userGame, _userGameBuckets, _returnUser, std::move(handler));
        } else {
            this->Client().SaveUser(_user, _userGame, _userGameBucketsJson, std::move(handler));
        }
    }

    void CacheStatus(const std::shared_ptr<ReturnedData>& response) override {
        Base::CacheStatus(response);
        _isServerVersionValid = CheckServerVersionValid(response.get());
    }
    bool ContainsRestartWorthyError(const ReturnedData* response) const override {
        return Base::ContainsRestartWorthyError(response) || !_isServerVersionValid;
    }
    bool HasError(const ReturnedData* response) const override {
        return Base::HasError(response) || !_isServerVersionValid;
    }

private:
    bool CheckServerVersionValid(const ReturnedData* response) const {
        const auto* data = dynamic_cast<const typename Base::UserDataResponse*>(response);
        if (data == nullptr) return true;
        const bool expected = _expectedServerVersion > 0;
        eng::logInfo(eng::format(
            "UserData ServerVersion = {0} <==> PlatformSettings ServerVersion = {1} && PlatformSettings "
            "ServerVersionHasValue == {2}",
            data->serverVersion, _expectedServerVersion, expected ? "True" : "False"));
        return !(data->serverVersion > 0 && expected && data->serverVersion != _expectedServerVersion);
    }

    const Stagehold::User* _user;
    Stagehold::UserGame<TPublicData>* _userGame;
    std::optional<std::string> _userGameBucketsJson;
    const TGameData* _userGameBuckets = nullptr;
    std::int32_t _expectedServerVersion;
    bool _returnUser = false;
    bool _isServerVersionValid = true;
};

}  // namespace Stagehold::ServerCommands
