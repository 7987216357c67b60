/*
 * Receives the friend-code answer: the outcome is stored first, a successful body is logged and
 * read into the object's own fields, and the callback then gets the object itself.
 */
#include "platform-server/FriendCodeData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/Populate.h"

namespace Stagehold {

FriendCodeData::FriendCodeData(ProcessFriendCodeDelegate callback) : _callback(std::move(callback)) {}

void FriendCodeData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) {
        const std::string body = BodyText(response);
        eng::logInfo("FriendCodeData:" + body);
        Populate(*this, body, "FriendCodeData");
    }
    // Runs after failures too, so the receiver has to check the outcome before using code,
    // num_uses or expires.
    if (_callback) _callback(*this);
}

void FriendCodeData::describe(eng::json::Members<FriendCodeData>& m) {
    m.base<ReturnedData>()
        .member("code", &FriendCodeData::code)
        .member("num_uses", &FriendCodeData::num_uses)
        .member("expires", &FriendCodeData::expires);
}

}  // namespace Stagehold
