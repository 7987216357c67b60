#pragma once
// Fills a response object from an answer's body with the general JSON reader (members by their JSON
// keys, "errors" into errors, unknown keys ignored). A body that does not read leaves the single code
// 0 (ERROR_UNKNOWN) in errors and logs the reader's message, never the body, so the caller still sees a
// failure and its callback still runs once. For .cpp files: it includes the JSON binder.
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"

namespace Stagehold {

template <class T>
bool Populate(T& response, std::string_view body, const char* className) {
    eng::json::ReadResult result = eng::json::fromJsonOverwrite(body, response);
    if (result.ok()) return true;
    response.errors.assign(1, 0);
    eng::logWarning(std::string(className) + " could not read the answer (" + std::to_string(body.size()) +
                    " bytes): " + result.message());
    return false;
}

}  // namespace Stagehold
