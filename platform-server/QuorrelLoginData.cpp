/*
 * Reads a login answer into its fields and hands the object to the callback. The outcome is stored
 * first, then logged, and the body is read only on a success status, so after a failed request the
 * fields bound here keep their defaults.
 */
#include "platform-server/QuorrelLoginData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/HttpStatusText.h"
#include "platform-server/Populate.h"

namespace Stagehold {

QuorrelLoginData::QuorrelLoginData(ProcessQuorrelLoginDelegate callback) : _callback(std::move(callback)) {}

void QuorrelLoginData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    eng::logInfo("QuorrelLogin response:" + std::to_string(StatusCode) + " " + ReasonPhrase +
                 (WebException ? " " + HttpStatusText::TransportName(*WebException) : std::string()));
    // A body that does not read puts code 0 in errors but leaves the status as it was, so the
    // callback has to look at errors as well as IsSuccessStatusCode.
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "QuorrelLoginData");
    if (_callback) _callback(*this);
}

void QuorrelLoginData::describe(eng::json::Members<QuorrelLoginData>& m) {
    m.base<ReturnedData>()
        .member("client_id", &QuorrelLoginData::client_id)
        .member("player_id", &QuorrelLoginData::player_id)
        .member("email_sent", &QuorrelLoginData::email_sent)
        .member("error", &QuorrelLoginData::error)
        .member("msg", &QuorrelLoginData::msg);
}

}  // namespace Stagehold
