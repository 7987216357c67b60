/*
 * Receives a hard-currency answer and reads the transaction id and current amount from a
 * successful body before handing itself to the callback.
 */
#include "platform-server/HCTransactionData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/Populate.h"

namespace Stagehold {

HCTransactionData::HCTransactionData(HCTransactionDelegate callback) : _callback(std::move(callback)) {}

void HCTransactionData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "HCTransactionData");
    // Also called when the request failed, in which case nothing was read from the body; the
    // receiver must check the outcome first.
    if (_callback) _callback(*this);
}

void HCTransactionData::describe(eng::json::Members<HCTransactionData>& m) {
    m.base<ReturnedData>()
        .member("hc_transaction_id", &HCTransactionData::hc_transaction_id)
        .member("current_hc", &HCTransactionData::current_hc);
}

}  // namespace Stagehold
