#pragma once
// The error policy of a read of a server answer: every error message is recorded in
// ServerConstants::deserialisationErrors(), logged without the answer's text, and handled (the member
// skipped) or not by the mode. A mode outside 1 to 3 acts as SwallowAllErrors. The options it gives
// hold a copy of the handler's settings, not the handler.
#include <string>

#include "engine/Json/ReadOptions.h"
#include "platform-server/JsonDeserialisationErrorHandling.h"

namespace Stagehold {

class JsonErrorHandler {
public:
    JsonErrorHandler(std::string responseJson, JsonDeserialisationErrorHandling mode);

    eng::json::ReadOptions JsonSettings() const;
    // What the error callback answers for one error message: whether it is handled.
    static bool HandleError(const std::string& message, JsonDeserialisationErrorHandling mode);

private:
    std::string _responseJson;
    JsonDeserialisationErrorHandling _mode;
};

}  // namespace Stagehold
