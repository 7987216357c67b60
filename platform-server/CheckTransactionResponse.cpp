/*
 * Turns the answer to a transaction check into data and error codes. ProcessResponse copies the
 * outcome first, because the success flag it then tests decides whether ReadBody runs.
 */
#include "platform-server/CheckTransactionResponse.h"

#include "engine/Http/HttpResponse.h"
#include "platform-server/Populate.h"

namespace Stagehold {

void CheckTransactionResponse::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    eng::logInfo("CheckTransactionResponse.ProcessResponse: " + std::to_string(StatusCode));
    if (IsSuccessStatusCode) ReadBody(BodyText(response));
}

void CheckTransactionResponse::ReadBody(std::string_view body) {
    data.reset();
    errors.clear();
    // A failed read leaves data empty, whatever Populate had filled in before it failed.
    if (!Populate(*this, body, "CheckTransactionResponse")) data.reset();
}

void CheckTransactionResponse::describe(eng::json::Members<CheckTransactionResponse>& m) {
    m.base<ReturnedData>().member("data", &CheckTransactionResponse::data);
}

}  // namespace Stagehold
