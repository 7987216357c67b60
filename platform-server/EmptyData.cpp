/*
 * Handles an answer of which only the outcome and errors matter, then reports to the callback
 * given at construction.
 */
#include "platform-server/EmptyData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "platform-server/Populate.h"

namespace Stagehold {

EmptyData::EmptyData(EmptyDataDelegate callback) : _callback(std::move(callback)) {}

void EmptyData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) Populate(*this, BodyText(response), "EmptyData");
    // Runs after success and failure alike, once the outcome is copied; an empty callback is
    // skipped.
    if (_callback) _callback(*this);
}

void EmptyData::describe(eng::json::Members<EmptyData>& m) {
    m.base<ReturnedData>();
}

}  // namespace Stagehold
