/*
 * Turns a session response into fields and hands the object to its callback.
 */
#include "platform-server/SessionData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/Populate.h"

namespace Stagehold {

SessionData::SessionData(SessionDelegate callback) : _callback(std::move(callback)) {}

void SessionData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "SessionData");
    // Runs for failed responses too, where time and version were not filled, so the callback
    // should test IsSuccessStatusCode before using them.
    if (_callback) _callback(*this);
}

void SessionData::describe(eng::json::Members<SessionData>& m) {
    m.base<ReturnedData>().member("time", &SessionData::time).member("version", &SessionData::version);
}

}  // namespace Stagehold
