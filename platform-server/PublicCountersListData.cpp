/*
 * Reads an answer holding several counters into a map and answers lookups by key. ProcessResponse
 * fills the map from a successful body before the callback runs, so GetCounterValue is of use from
 * the callback onwards.
 */
#include "platform-server/PublicCountersListData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/Populate.h"

namespace Stagehold {

PublicCountersListData::PublicCountersListData(ProcessPublicCountersListDelegate callback)
    : _callback(std::move(callback)) {}

void PublicCountersListData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "PublicCountersListData");
    if (_callback) _callback(*this);
}

std::int32_t PublicCountersListData::GetCounterValue(const std::string& key) const {
    // find leaves the map unchanged on a miss. A stored value of 0 and a missing key give the same
    // result, so callers that must tell them apart have to look in counters.
    auto found = counters.find(key);
    return found == counters.end() ? 0 : found->second.counter_value;
}

void PublicCountersListData::describe(eng::json::Members<PublicCountersListData>& m) {
    m.base<ReturnedData>()
        .member("success", &PublicCountersListData::success)
        .member("message", &PublicCountersListData::message)
        .member("counters", &PublicCountersListData::counters);
}

}  // namespace Stagehold
