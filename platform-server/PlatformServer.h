#pragma once
// The platform server client typed by the game's save data (TGameData: default-constructible, an
// IServerGameData) and public profile (TPublicData: an IServerPublicData with a JSON member table).
// It adds to PlatformServerBase the calls whose records carry those types: the user download and its
// offline twin, the three uploads, the backup save, the account recovery and the friends list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform-server/FriendsData.h"
#include "platform-server/PlatformServerBase.h"
#include "platform-server/RecoveredUserData.h"
#include "platform-server/ReturnedUserData.h"

namespace Stagehold {

template <class TGameData, class TPublicData>
class PlatformServer : public PlatformServerBase {
public:
    using UserDataResponse = ReturnedUserData<TGameData, TPublicData>;
    using ProcessUserDelegate = typename UserDataResponse::ProcessUserDelegate;

    using PlatformServerBase::PlatformServerBase;

    // The download: the server's copy or the local one, whichever has the higher save_seq.
    void GetUser(ProcessUserDelegate callback);
    // The bucket object written as JSON (not-a-number and infinities as 0), then the third form.
    void SaveUser(const User* user, UserGame<TPublicData>* userGame, const TGameData* userGameBuckets,
                  bool returnUser, ProcessUserDelegate callback);
    void SaveUser(const User* user, UserGame<TPublicData>* userGame,
                  const std::optional<std::string>& userGameBucketsJson, bool returnUser,
                  ProcessUserDelegate callback);
    // A null userGame raises eng::ArgumentNullException; id 0 raises PlayerIDInvalidException. Online:
    // the upload with save_seq + 1; offline: the local copy with the offline period's sequence.
    void SaveUser(const User* user, UserGame<TPublicData>* userGame,
                  const std::optional<std::string>& userGameBucketsJson, ProcessUserDelegate callback);
    void SaveUserBackup(const User* user, const UserGame<TPublicData>* userGame,
                        const std::optional<std::string>& userGameBucketsJson);

    void RecoverUser(const std::string& deviceId, ProcessRecoveredUsersDelegate callback) override;
    void GetFriends(ProcessFriendsDelegate callback) override;

private:
    void GetUserOffline(ProcessUserDelegate callback);
    std::shared_ptr<UserDataResponse> GetLocalUserData() const;
    std::shared_ptr<UserDataResponse> PrepSaveData(
        const User* user, const UserGame<TPublicData>* userGame,
        const std::optional<std::string>& userGameBucketsJson) const;
    void SaveUserToServer(std::uint32_t saveSequence, const User* user, UserGame<TPublicData>& userGame,
                          const std::optional<std::string>& userGameBucketsJson,
                          ProcessUserDelegate callback);
    void SaveUserLocally(std::uint32_t saveSequence, const User* user, UserGame<TPublicData>& userGame,
                         const std::optional<std::string>& userGameBucketsJson, ProcessUserDelegate callback);
    std::string WriteUserJson(const User* user, const UserGame<TPublicData>* userGame,
                              const std::optional<std::string>& userGameBucketsJson, bool cachedJson) const;
};

}  // namespace Stagehold
