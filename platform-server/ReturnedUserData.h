#pragma once
// The answer of a user download or upload, and the cached form of the local copy ("USER_DATA"): the
// user, the user game with its save sequence, and the game's save data ("userGameBucket"), both as an
// object and as JSON text. A download chooses between this answer and the local copy by save_seq (the
// user record, the profile, is the answer's either way), and only the server's copy, when it wins,
// replaces the local one on disk: the local copy that won stays there until an upload of it succeeds.
// An answer that does not read (its save data not an object, a cut text) is no save to install: the
// local copy is used when there is one, delivered with the answer's errors, 40 among them.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Json/RawJson.h"
#include "engine/Logging/Log.h"
#include "platform-server/Constants.h"
#include "platform-server/JsonDeserialisationErrorHandling.h"
#include "platform-server/JsonErrorHandler.h"
#include "platform-server/ReturnedData.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/User.h"
#include "platform-server/UserGame.h"

namespace Stagehold {

template <class TGameData, class TPublicData>
class ReturnedUserData : public ReturnedData {
public:
    using ProcessUserDelegate = std::function<void(ReturnedUserData&)>;

    std::uint32_t time = 0;
    std::shared_ptr<TGameData> userGameBuckets = std::make_shared<TGameData>();
    std::string userGameBucketsJson;
    std::string userGamePublicJson;
    std::string rawResponseJson;
    User user;
    UserGame<TPublicData> userGame;
    std::int32_t serverVersion = 0;
    ProcessUserDelegate userDelegate;
    JsonDeserialisationErrorHandling JsonErrorHandling = JsonDeserialisationErrorHandling::SwallowAllErrors;
    // Read from the local copy on disk rather than from a server's answer; never written or read as JSON.
    bool localCopy = false;

    explicit ReturnedUserData(ProcessUserDelegate callback = {});

    TGameData& userGameBucket() { return *userGameBuckets; }
    void SetLocalCacheVersion(std::shared_ptr<ReturnedUserData> copy) {
        _localCacheVersion = std::move(copy);
    }
    const std::shared_ptr<ReturnedUserData>& LocalCacheVersion() const { return _localCacheVersion; }
    // Why the last read's save data did not read as the game's save; empty when it did (or had none).
    const std::string& BucketReadError() const { return _bucketReadError; }

    // A download's answer (text body): parses, caches and delivers the copy with the higher save_seq.
    void ProcessStringResponse(const eng::HttpResponse& response);
    // An upload's answer (byte body).
    void ProcessBytesResponse(const eng::HttpResponse& response);
    void CacheDataAsJson();
    // Reads an answer's text over this record. The save bucket inside is read as the save file is and
    // throws when it does not read; that is a failed read of the answer, reported as one.
    eng::json::ReadResult ReadAnswer(std::string_view text, const eng::json::ReadOptions& options = {});

    static void describe(eng::json::Members<ReturnedUserData>& m);

private:
    void Deliver(ReturnedUserData& chosen);
    // The text read into this object; an error message when it, or its save data, did not read.
    std::string ReadFrom(std::string_view text, const eng::json::ReadOptions& options);

    std::shared_ptr<ReturnedUserData> _localCacheVersion;
    std::string _bucketReadError;
};

template <class TGameData, class TPublicData>
ReturnedUserData<TGameData, TPublicData>::ReturnedUserData(ProcessUserDelegate callback)
    : userDelegate(std::move(callback)) {
    cacheFileName = Constants::CacheFileNames().at("USER_DATA");
}

template <class TGameData, class TPublicData>
void ReturnedUserData<TGameData, TPublicData>::CacheDataAsJson() {
    userGameBucketsJson = userGameBuckets->ToJson();
    userGamePublicJson = userGame.public_ ? eng::json::toJson(*userGame.public_) : std::string("null");
}

template <class TGameData, class TPublicData>
eng::json::ReadResult ReturnedUserData<TGameData, TPublicData>::ReadAnswer(
    std::string_view text, const eng::json::ReadOptions& options) {
    try {
        return eng::json::fromJsonOverwrite(text, *this, options);
    } catch (const std::exception& e) {
        eng::json::ReadError error;
        error.kind = eng::json::ErrorKind::Conversion;
        error.message = std::string("userGameBucket: ") + e.what();
        eng::json::ReadResult failed;
        failed.error = std::move(error);
        return failed;
    }
}

template <class TGameData, class TPublicData>
void ReturnedUserData<TGameData, TPublicData>::Deliver(ReturnedUserData& chosen) {
    if (userDelegate) userDelegate(chosen);
}

template <class TGameData, class TPublicData>
std::string ReturnedUserData<TGameData, TPublicData>::ReadFrom(std::string_view text,
                                                              const eng::json::ReadOptions& options) {
    _bucketReadError.clear();
    const eng::json::ReadResult read = ReadAnswer(text, options);
    if (!read.ok()) return read.message();
    return _bucketReadError;
}

template <class TGameData, class TPublicData>
void ReturnedUserData<TGameData, TPublicData>::ProcessStringResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) {
        eng::logInfo("ProcessStringResponse StatusCode" + std::to_string(StatusCode) +
                     ", IsSuccessStatusCode" + (IsSuccessStatusCode ? "True" : "False"));
        rawResponseJson = BodyText(response);
        const std::string unreadable =
            ReadFrom(rawResponseJson, JsonErrorHandler(rawResponseJson, JsonErrorHandling).JsonSettings());
        if (!unreadable.empty()) {
            // An answer that does not read is no save to install, and never replaces the local copy.
            // With a local copy the game goes on with it, as after a failed download; without one the
            // command sees the error and retries.
            MarkUnreadable("ReturnedUserData", unreadable);
            if (_localCacheVersion) {
                eng::logInfo("Loading local save with save_seq: " +
                             std::to_string(_localCacheVersion->userGame.save_seq) +
                             " - the server's answer could not be read");
                // The caller sees the refusal (40) beside the copy it is given.
                _localCacheVersion->errors = errors;
                Deliver(*_localCacheVersion);
            } else {
                Deliver(*this);
            }
            return;
        }
        CacheDataAsJson();
    }
    // Sizes only: a save is the player's data and stays out of the log.
    eng::logInfo("Server save data: (" + std::to_string(userGameBucketsJson.size()) + " chars)");
    eng::logInfo("Local save data: (" +
                 std::to_string(_localCacheVersion ? _localCacheVersion->userGameBucketsJson.size() : 0) +
                 " chars)");
    // The server's copy goes to disk only when it is the one delivered.
    auto keepServerCopy = [this] {
        if (IsSuccessStatusCode) ReturnedDataSerialiser().Serialise(rawResponseJson, cacheFileName);
    };
    if (_localCacheVersion) {
        const std::uint32_t local = _localCacheVersion->userGame.save_seq;
        const std::uint32_t server = userGame.save_seq;
        if (local < server) {
            eng::logInfo("Loading server save with save_seq: " + std::to_string(server) +
                         " - local save save_seq was: " + std::to_string(local));
            keepServerCopy();
            Deliver(*this);
        } else {
            _localCacheVersion->errors = errors;
            // The save sequence orders saves only: the profile (name, picture) the server answered is
            // newer than the copy's, which was cached before any change made since.
            if (IsSuccessStatusCode && !user.id.empty()) _localCacheVersion->user = user;
            eng::logInfo("Loading local save with save_seq: " + std::to_string(local) +
                         " - server save save_seq was: " + std::to_string(server));
            Deliver(*_localCacheVersion);
        }
        return;
    }
    eng::logInfo("Loading server save with save_seq: " + std::to_string(userGame.save_seq) +
                 " - there was no local save data to compare.");
    keepServerCopy();
    Deliver(*this);
}

template <class TGameData, class TPublicData>
void ReturnedUserData<TGameData, TPublicData>::ProcessBytesResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    const std::string body = BodyText(response);
    if (IsSuccessStatusCode && !body.empty()) {
        _bucketReadError.clear();
        const eng::json::ReadResult read = ReadAnswer(body);
        if (!read.ok()) {
            eng::logWarning(std::string(read.error->endsRead() ? "JsonReaderException: "
                                                               : "JsonSerializationException: ") +
                            read.message());
            errors.push_back(40);
        } else if (!_bucketReadError.empty()) {
            eng::logWarning("JsonSerializationException: " + _bucketReadError);
            errors.push_back(40);
        } else {
            CacheDataAsJson();
        }
    }
    if (body.empty()) errors.push_back(40);
    if (userDelegate) userDelegate(*this);
}

template <class TGameData, class TPublicData>
void ReturnedUserData<TGameData, TPublicData>::describe(eng::json::Members<ReturnedUserData>& m) {
    m.member("serverVersion", &ReturnedUserData::serverVersion)
        .template base<ReturnedData>()
        .member("time", &ReturnedUserData::time)
        .member("user", &ReturnedUserData::user)
        .member("userGame", &ReturnedUserData::userGame)
        .property(
            "userGameBucket",
            [](const ReturnedUserData& d) { return eng::json::RawJson{d.userGameBuckets->ToJson()}; },
            // Taken as the text it came in and read once, into the game's save: a save of a large
            // garden is not built into a tree only to be written out again for that read.
            [](ReturnedUserData& d, eng::json::RawJson bucket) {
                if (bucket.isNull()) return;
                // Save data that is not an object, or does not read as the game's save, is noted for
                // the reader of the whole answer rather than thrown through it.
                if (!bucket.isObject()) {
                    d._bucketReadError = "userGameBucket is not an object";
                    return;
                }
                try {
                    d.userGameBuckets->FromJsonOverwrite(bucket.text);
                } catch (const std::exception& e) {
                    d._bucketReadError = std::string("userGameBucket does not read: ") + e.what();
                }
            });
}

}  // namespace Stagehold
