/*
 * Loads and saves a player's record, choosing at each call between a server request and the cached
 * copy. GetUser either turns to GetUserOffline or hands the local copy to the response that takes
 * the server's answer. The SaveUser forms end in one that branches to SaveUserToServer or
 * SaveUserLocally, and both build their text with WriteUserJson, which fills gaps through
 * PrepSaveData. FORCE_LOAD_LOCAL is shared state: while it is set, GetLocalUserData reads
 * BACKUP_SAVE instead of USER_DATA. Offline answers reach the callback before the call returns;
 * online ones come through a response object held by the request's handler function.
 */
#pragma once
// The platform server client typed by the game's save data (TGameData: default-constructible, an
// IServerGameData) and public profile (TPublicData: an IServerPublicData with a JSON member table).
// It adds to PlatformServerBase the calls whose records carry those types: the user download and its
// offline twin, the three uploads, the backup save, the account recovery and the friends list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Text/ArgumentException.h"
#include "platform-server/FriendsData.h"
#include "platform-server/PlatformServerBase.h"
#include "platform-server/PlayerIDInvalidException.h"
#include "platform-server/RecoveredUserData.h"
#include "platform-server/RequestHandler.h"
#include "platform-server/ReturnedUserData.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"

namespace Stagehold {

// Has no data members of its own and inherits the base's constructors. What lasts between calls
// lives in the base, in ServerConstants and in the cache files.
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
    // Leaves save_seq as it is and writes to a cache entry apart from USER_DATA, so ordinary saves
    // do not replace the backup.
    void SaveUserBackup(const User* user, const UserGame<TPublicData>* userGame,
                        const std::optional<std::string>& userGameBucketsJson);

    // Offline, the callback gets an answer with error 43 and no recovered users added, before the
    // call returns.
    void RecoverUser(const std::string& deviceId, ProcessRecoveredUsersDelegate callback) override;
    void GetFriends(ProcessFriendsDelegate callback) override;

private:
    void GetUserOffline(ProcessUserDelegate callback);
    // Null when there is no cached text or its save data does not read; callers must be ready for
    // that.
    std::shared_ptr<UserDataResponse> GetLocalUserData() const;
    std::shared_ptr<UserDataResponse> PrepSaveData(
        const User* user, const UserGame<TPublicData>* userGame,
        const std::optional<std::string>& userGameBucketsJson) const;
    // Like SaveUserLocally, this changes save_seq in the caller's own userGame, which is why it
    // takes a reference that is not const.
    void SaveUserToServer(std::uint32_t saveSequence, const User* user, UserGame<TPublicData>& userGame,
                          const std::optional<std::string>& userGameBucketsJson,
                          ProcessUserDelegate callback);
    void SaveUserLocally(std::uint32_t saveSequence, const User* user, UserGame<TPublicData>& userGame,
                         const std::optional<std::string>& userGameBucketsJson, ProcessUserDelegate callback);
    // With cachedJson the text is a full record for a cache file, its gaps filled from USER_DATA.
    // Without it the text holds only what the caller gave, for the upload.
    std::string WriteUserJson(const User* user, const UserGame<TPublicData>* userGame,
                              const std::optional<std::string>& userGameBucketsJson, bool cachedJson) const;
};

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::GetUser(ProcessUserDelegate callback) {
    // Read once and captured by value, so the handler acts on the choice made when the request was
    // built, even if the flag changes in between.
    const bool forcedBackupLoad = ServerConstants::FORCE_LOAD_LOCAL();
    if (!TryOnline() || LoadLocalGameFirst()) {
        GetUserOffline(std::move(callback));
        return;
    }
    RequestHandler handler(Url("GETUSER"));
    Credentials().ApplyCredentials(handler, true, true);
    std::shared_ptr<UserDataResponse> local = GetLocalUserData();
    auto response = std::make_shared<UserDataResponse>(std::move(callback));
    // May be null, when no local copy exists or it does not read; the server's answer then has
    // nothing to compete with.
    response->SetLocalCacheVersion(std::move(local));
    if (!forcedBackupLoad) response->JsonErrorHandling = JsonDeserialisationErrorHandling::AllowSchemaChanges;
    handler.PerformGet([response, forcedBackupLoad](const eng::HttpResponse& answer) {
        response->ProcessStringResponse(answer);
        if (forcedBackupLoad) {
            eng::logInfo("[backup save] applying backup save");
            // Cleared only after the answer has been processed, so the backup is applied by one
            // download and the next one reads USER_DATA again.
            ServerConstants::FORCE_LOAD_LOCAL() = false;
        }
    });
}

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::GetUserOffline(ProcessUserDelegate callback) {
    if (CacheFileExists("USER_DATA")) {
        if (std::shared_ptr<UserDataResponse> local = GetLocalUserData()) {
            // Error 41 goes with an answer built from the local copy, here and in SaveUserLocally;
            // 42 goes with one that carries no data. Both are marked successful, so a callback has
            // to look at errors to tell them from a server answer.
            local->errors.push_back(41);
            ClearLoadLocalGameFirst();
            local->IsSuccessStatusCode = true;
            // The local record was made without a callback of its own, so the caller's is run
            // directly.
            if (callback) callback(*local);
            return;
        }
    }
    // Reached when the local copy was wanted first but could not be used. The flag must be cleared
    // before GetUser runs again: with it still set, GetUser would come straight back here without
    // end. The second pass either asks the server or, when offline, ends in the empty answer
    // below.
    if (LoadLocalGameFirst()) {
        ClearLoadLocalGameFirst();
        GetUser(std::move(callback));
        return;
    }
    UserDataResponse response;
    response.errors.push_back(42);
    response.IsSuccessStatusCode = true;
    if (callback) callback(response);
}

template <class TGameData, class TPublicData>
std::shared_ptr<ReturnedUserData<TGameData, TPublicData>>
PlatformServer<TGameData, TPublicData>::GetLocalUserData() const {
    const bool backup = ServerConstants::FORCE_LOAD_LOCAL();
    const std::string key = backup ? "BACKUP_SAVE" : "USER_DATA";
    // Only USER_DATA is checked for existence first; a backup that gives no text is caught by the
    // test after the read.
    if (!backup && !CacheFileExists(key)) return nullptr;
    std::optional<std::string> text = ReadCacheText(key);
    if (!text) return nullptr;
    eng::logInfo("PlatformServer.GetLocalUserData - cached_json: (" + std::to_string(text->size()) +
                 " chars)");
    auto local = std::make_shared<UserDataResponse>();
    // Fills the fresh record in place. Unreadable buckets do not stop this call; they show up in
    // BucketReadError, which therefore has to be checked before the record is used.
    eng::json::fromJsonOverwrite(*text, *local, JsonErrorHandlerSettings());
    if (!local->BucketReadError().empty()) {
        // Its buckets would read as the default state: no copy to choose, rather than a blank one.
        eng::logWarning("PlatformServer.GetLocalUserData - the local copy's save data does not read: " +
                        local->BucketReadError());
        return nullptr;
    }
    local->CacheDataAsJson();
    // No HTTP answer sets the status of a record read from the cache, so it is set by hand, and
    // localCopy marks where the record came from.
    local->IsSuccessStatusCode = true;
    local->localCopy = true;
    return local;
}

template <class TGameData, class TPublicData>
std::shared_ptr<ReturnedUserData<TGameData, TPublicData>>
PlatformServer<TGameData, TPublicData>::PrepSaveData(
    const User* user, const UserGame<TPublicData>* userGame,
    const std::optional<std::string>& userGameBucketsJson) const {
    auto prep = std::make_shared<UserDataResponse>();
    // The local copy fills only what the caller did not give: with the user, the user game and the
    // buckets all given, nothing of it is kept, and reading it (the whole save, twice) cost more than
    // the save's own writing. A missing or unreadable local copy starts from an empty record rather
    // than failing the save.
    const bool allGiven = user != nullptr && userGame != nullptr && userGameBucketsJson.has_value();
    if (!allGiven && CacheFileExists("USER_DATA")) {
        if (std::optional<std::string> text = ReadCacheText("USER_DATA")) {
            eng::json::fromJsonOverwrite(*text, *prep, JsonErrorHandlerSettings());
        }
    }
    // The caller's values go on after the cached ones, so they win. With a null user and a given
    // userGame, the result has the cached user and the new userGame.
    if (user != nullptr) prep->user = *user;
    if (userGame != nullptr) prep->userGame = *userGame;
    if (userGameBucketsJson) {
        prep->userGameBucketsJson = *userGameBucketsJson;
    } else {
        // Runs after the user and the user game are in place, because WriteUserJson takes the
        // bucket text from the prepared record and the caller supplied none.
        prep->CacheDataAsJson();
    }
    return prep;
}

template <class TGameData, class TPublicData>
std::string PlatformServer<TGameData, TPublicData>::WriteUserJson(
    const User* user, const UserGame<TPublicData>* userGame,
    const std::optional<std::string>& userGameBucketsJson, bool cachedJson) const {
    // These stay without a value for a null part in the uncached form, so WriteUserJsonText can
    // tell a part that was not given from one that was.
    std::optional<std::string> userJson;
    std::optional<std::string> userGameJson;
    std::string buckets = userGameBucketsJson.value_or(std::string());
    if (cachedJson) {
        std::shared_ptr<UserDataResponse> prep = PrepSaveData(user, userGame, userGameBucketsJson);
        userJson = eng::json::toJson(prep->user);
        userGameJson = eng::json::toJson(prep->userGame);
        buckets = prep->userGameBucketsJson;
    } else {
        if (user != nullptr) userJson = eng::json::toJson(*user);
        if (userGame != nullptr) userGameJson = eng::json::toJson(*userGame);
    }
    return WriteUserJsonText(userJson, userGameJson, buckets, cachedJson);
}

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::SaveUser(const User* user, UserGame<TPublicData>* userGame,
                                                      const TGameData* userGameBuckets, bool,
                                                      ProcessUserDelegate callback) {
    std::optional<std::string> json;
    // A null pointer leaves json without a value, which later lets PrepSaveData keep the cached
    // buckets; an empty text would overwrite them.
    if (userGameBuckets != nullptr) json = userGameBuckets->ToJson();
    SaveUser(user, userGame, json, std::move(callback));
}

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::SaveUser(const User* user, UserGame<TPublicData>* userGame,
                                                      const std::optional<std::string>& userGameBucketsJson,
                                                      bool, ProcessUserDelegate callback) {
    SaveUser(user, userGame, userGameBucketsJson, std::move(callback));
}

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::SaveUser(const User* user, UserGame<TPublicData>* userGame,
                                                      const std::optional<std::string>& userGameBucketsJson,
                                                      ProcessUserDelegate callback) {
    // Both checks come before anything is changed, so a rejected save leaves save_seq and the
    // cache untouched.
    if (userGame == nullptr) throw eng::ArgumentException("Value cannot be null. (Parameter 'userGame')");
    if (userGame->id == 0) throw PlayerIDInvalidException("userGame id is 0");
    // Copied now because both branches overwrite userGame->save_seq with a number worked out from
    // this one.
    const std::uint32_t saveSequence = userGame->save_seq;
    // Matters only offline. Online, a save without buckets is still posted, while the cached copy
    // is left as it was.
    const bool hasBuckets = userGameBucketsJson && !userGameBucketsJson->empty();
    if (TryOnline()) {
        SaveUserToServer(saveSequence, user, *userGame, userGameBucketsJson, std::move(callback));
    } else if (hasBuckets) {
        SaveUserLocally(saveSequence, user, *userGame, userGameBucketsJson, std::move(callback));
    } else {
        // Nothing to keep: answered as an offline failure, never as a success that would install an
        // empty user game.
        eng::logWarning("PlatformServer.SaveUser: offline without save data; nothing saved");
        UserDataResponse response;
        response.errors.push_back(42);
        response.IsSuccessStatusCode = true;
        if (callback) callback(response);
    }
}

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::SaveUserToServer(
    std::uint32_t saveSequence, const User* user, UserGame<TPublicData>& userGame,
    const std::optional<std::string>& userGameBucketsJson, ProcessUserDelegate callback) {
    // Raised before either text is written, so cache and upload agree: from a save_seq of 7, both
    // carry 8 and PostSaveUser is given 8 as well.
    userGame.save_seq = saveSequence + 1;
    if (userGameBucketsJson && !userGameBucketsJson->empty()) {
        // Written before the request goes out. Should the upload fail, the device holds the copy
        // with sequence 8 against the server's 7, and the next GetUser prefers the higher one.
        WriteCacheText("USER_DATA", WriteUserJson(user, &userGame, userGameBucketsJson, true));
        OnUserSaveWritten(*userGameBucketsJson);
    }
    auto response = std::make_shared<UserDataResponse>(std::move(callback));
    PostSaveUser(saveSequence + 1, userGame.attempt_times,
                 WriteUserJson(user, &userGame, userGameBucketsJson, false),
                 [response](const eng::HttpResponse& answer) { response->ProcessBytesResponse(answer); });
}

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::SaveUserLocally(
    std::uint32_t saveSequence, const User* user, UserGame<TPublicData>& userGame,
    const std::optional<std::string>& userGameBucketsJson, ProcessUserDelegate callback) {
    // Must come before WriteUserJson, which copies save_seq into the cached text.
    userGame.save_seq = OfflineSaveSequence(saveSequence);
    const std::string cached = WriteUserJson(user, &userGame, userGameBucketsJson, true);
    WriteCacheText("USER_DATA", cached);
    if (userGameBucketsJson) OnUserSaveWritten(*userGameBucketsJson);
    UserDataResponse response;
    // The answer is read back from the text just cached, so it also shows the parts PrepSaveData
    // took from the earlier copy, such as the user when the caller gave none.
    eng::json::fromJsonOverwrite(cached, response, JsonErrorHandlerSettings());
    // The callback gets the answer without the raw bucket text, which the caller passed in itself.
    response.userGameBucketsJson.clear();
    response.IsSuccessStatusCode = true;
    response.errors.push_back(41);
    if (callback) callback(response);
}

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::SaveUserBackup(
    const User* user, const UserGame<TPublicData>* userGame,
    const std::optional<std::string>& userGameBucketsJson) {
    eng::logInfo("[backup save] backup save created");
    // The cached form fills any part the caller left null from USER_DATA, so the backup can stand
    // as a full record.
    WriteCacheText("BACKUP_SAVE", WriteUserJson(user, userGame, userGameBucketsJson, true));
}

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::RecoverUser(const std::string& deviceId,
                                                         ProcessRecoveredUsersDelegate callback) {
    if (!TryOnline()) {
        eng::logInfo("RECOVER USER OFFLINE");
        // The callback is copied here, not moved, because it is called directly a few lines down.
        // The interface type is enough, since there are no profiles to parse.
        RecoveredUserData<IServerPublicData> response(callback);
        response.errors.push_back(43);
        response.IsSuccessStatusCode = true;
        if (callback) callback(response);
        return;
    }
    eng::logInfo("RECOVER USER ONLINE");
    RequestHandler handler(Url("RECOVER_USER"));
    handler.SetHeader("device-id", deviceId);
    // The game's own profile type is needed here, because this object parses the server's records.
    auto response = std::make_shared<RecoveredUserData<TPublicData>>(std::move(callback));
    handler.PerformGet([response](const eng::HttpResponse& answer) { response->ProcessResponse(answer); });
}

template <class TGameData, class TPublicData>
void PlatformServer<TGameData, TPublicData>::GetFriends(ProcessFriendsDelegate callback) {
    if (!TryOnline()) {
        FriendsData<TPublicData> empty(callback);
        empty.errors.push_back(43);
        empty.IsSuccessStatusCode = true;
        // Error and status are set on the typed list before the conversion; nothing is added to
        // the generic one afterwards, so the callback sees what AsGeneric makes of it.
        FriendsData<IServerPublicData> generic = empty.AsGeneric();
        if (callback) callback(generic);
        return;
    }
    // Online the callback can be moved, since only the response calls it; the handler below keeps
    // that response alive until the answer comes.
    auto response = std::make_shared<FriendsData<TPublicData>>(std::move(callback));
    Get("FRIENDS_GET", [response](const eng::HttpResponse& answer) { response->ProcessResponse(answer); });
}

}  // namespace Stagehold
