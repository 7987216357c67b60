/*
 * Reads the authorisation code and the values that come with it from a successful answer, then
 * passes the object to the callback.
 */
#include "platform-server/QuorrelLoginGetCodeData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/Populate.h"

namespace Stagehold {

QuorrelLoginGetCodeData::QuorrelLoginGetCodeData(ProcessQuorrelLoginGetCodeDelegate callback)
    : _callback(std::move(callback)) {}

void QuorrelLoginGetCodeData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    // On a failure status the body is not read, so code stays empty. The callback still runs below
    // and has to check the outcome before using it.
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "QuorrelLoginGetCodeData");
    if (_callback) _callback(*this);
}

void QuorrelLoginGetCodeData::describe(eng::json::Members<QuorrelLoginGetCodeData>& m) {
    m.base<ReturnedData>()
        .member("client_id", &QuorrelLoginGetCodeData::client_id)
        .member("player_id", &QuorrelLoginGetCodeData::player_id)
        .member("code", &QuorrelLoginGetCodeData::code)
        .member("redirect_uri", &QuorrelLoginGetCodeData::redirect_uri);
}

}  // namespace Stagehold
