/*
 * Turns the answer to a purchase confirmation into data and error codes, copying the outcome
 * before the status is tested and the body read.
 */
#include "platform-server/ConfirmIAPResponse.h"

#include "engine/Http/HttpResponse.h"
#include "platform-server/Populate.h"

namespace Stagehold {

void ConfirmIAPResponse::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    eng::logInfo("ConfirmIAPResponse.ProcessResponse: " + std::to_string(StatusCode));
    if (!IsSuccessStatusCode) return;
    ReadBody(BodyText(response));
    // Even after a success status data can be empty, when the body did not read, so the product is
    // logged as empty text then.
    eng::logInfo("ConfirmIAPResponse.sku: " + (data ? data->sku : std::string()));
}

void ConfirmIAPResponse::ReadBody(std::string_view body) {
    data.reset();
    errors.clear();
    if (!Populate(*this, body, "ConfirmIAPResponse")) data.reset();
}

void ConfirmIAPResponse::describe(eng::json::Members<ConfirmIAPResponse>& m) {
    m.base<ReturnedData>().member("data", &ConfirmIAPResponse::data);
}

}  // namespace Stagehold
