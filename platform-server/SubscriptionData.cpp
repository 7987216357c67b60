/*
 * Turns a newsletter response into fields and hands the object to its callback.
 */
#include "platform-server/SubscriptionData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/Populate.h"

namespace Stagehold {

SubscriptionData::SubscriptionData(SubscriptionDelegate callback) : _callback(std::move(callback)) {}

void SubscriptionData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    // A failed status skips the body, so a fresh object keeps success false and an empty message;
    // the callback below still runs and can read the status.
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "SubscriptionData");
    if (_callback) _callback(*this);
}

void SubscriptionData::describe(eng::json::Members<SubscriptionData>& m) {
    m.base<ReturnedData>()
        .member("success", &SubscriptionData::success)
        .member("message", &SubscriptionData::message);
}

}  // namespace Stagehold
