/*
 * Takes over the outcome of a close request, then reads the body on success only; the member table
 * adds nothing to the inherited ones.
 */
#include "platform-server/CloseIAPResponse.h"

#include "engine/Http/HttpResponse.h"
#include "platform-server/Populate.h"

namespace Stagehold {

void CloseIAPResponse::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "CloseIAPResponse");
}

void CloseIAPResponse::describe(eng::json::Members<CloseIAPResponse>& m) {
    m.base<ReturnedData>();
}

}  // namespace Stagehold
