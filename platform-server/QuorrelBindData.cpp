/*
 * Reads the account id and language from a bind answer and passes the object to the callback,
 * whether the request succeeded or not.
 */
#include "platform-server/QuorrelBindData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/HttpStatusText.h"
#include "platform-server/Populate.h"

namespace Stagehold {

QuorrelBindData::QuorrelBindData(ProcessQuorrelBindDelegate callback) : _callback(std::move(callback)) {}

void QuorrelBindData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    // Logged before the success test, so failed requests leave a trace too. The transport name is
    // added only when WebException is set, which also guards the dereference.
    eng::logInfo("QuorrelBind response:" + std::to_string(StatusCode) + " " + ReasonPhrase +
                 (WebException ? " " + HttpStatusText::TransportName(*WebException) : std::string()));
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "QuorrelBindData");
    if (_callback) _callback(*this);
}

void QuorrelBindData::describe(eng::json::Members<QuorrelBindData>& m) {
    m.base<ReturnedData>()
        .member("account_id", &QuorrelBindData::account_id)
        .member("language", &QuorrelBindData::language);
}

}  // namespace Stagehold
