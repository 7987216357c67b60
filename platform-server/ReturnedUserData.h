#pragma once
// The answer of a user download or upload, and the cached form of the local copy ("USER_DATA"): the
// user, the user game with its save sequence, and the game's save data ("userGameBucket"), both as an
// object and as JSON text. A download chooses between this answer and the local copy by save_seq.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Json/Fwd.h"
#include "platform-server/JsonDeserialisationErrorHandling.h"
#include "platform-server/ReturnedData.h"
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

    explicit ReturnedUserData(ProcessUserDelegate callback = {});

    TGameData& userGameBucket() { return *userGameBuckets; }
    void SetLocalCacheVersion(std::shared_ptr<ReturnedUserData> copy) {
        _localCacheVersion = std::move(copy);
    }
    const std::shared_ptr<ReturnedUserData>& LocalCacheVersion() const { return _localCacheVersion; }

    // A download's answer (text body): parses, caches and delivers the copy with the higher save_seq.
    void ProcessStringResponse(const eng::HttpResponse& response);
    // An upload's answer (byte body).
    void ProcessBytesResponse(const eng::HttpResponse& response);
    void CacheDataAsJson();

    static void describe(eng::json::Members<ReturnedUserData>& m);

private:
    void Deliver(ReturnedUserData& chosen);

    std::shared_ptr<ReturnedUserData> _localCacheVersion;
};

}  // namespace Stagehold
