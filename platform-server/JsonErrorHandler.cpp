/*
 * Decides, by the chosen mode, whether an error met while reading a server answer is tolerated or
 * stops the read. JsonSettings hands the JSON reader a callback that passes each error message to
 * HandleError, which records it, logs it and returns true for a tolerated error. The decision
 * rests on the wording of the message, so the phrases matched here must agree with those the
 * reader produces.
 */
#include "platform-server/JsonErrorHandler.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "engine/Logging/Log.h"
#include "platform-server/ServerConstants.h"

namespace Stagehold {

namespace {

bool startsWithIgnoreCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values, which bytes
        // outside ASCII can be.
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

bool containsIgnoreCase(const std::string& text, std::string_view part) {
    // Adding on the left avoids unsigned wrap-around: with a text of 3 characters and a part of 5,
    // 0 + 5 <= 3 fails at once and the answer is false.
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        if (startsWithIgnoreCase(text.substr(at, part.size()), part)) return true;
    }
    return false;
}

void warnHandled(const std::string& message) {
    eng::logInfo("Deserialization Warning:\n" + message);
    eng::logError("Returned data deserialization error");
}

}  // namespace

JsonErrorHandler::JsonErrorHandler(std::string responseJson, JsonDeserialisationErrorHandling mode)
    : _responseJson(std::move(responseJson)), _mode(mode) {}

eng::json::ReadOptions JsonErrorHandler::JsonSettings() const {
    eng::json::ReadOptions options;
    // The mode is copied into the callback, so the options stay usable after this handler is gone.
    options.onError = [mode = _mode](const eng::json::ReadError& error) {
        return HandleError(error.message, mode);
    };
    return options;
}

bool JsonErrorHandler::HandleError(const std::string& message, JsonDeserialisationErrorHandling mode) {
    // Recorded before the mode is looked at, so tolerated errors are kept as well; a repeated
    // message shares one entry.
    ServerConstants::deserialisationErrors()[message] = true;
    switch (mode) {
        case JsonDeserialisationErrorHandling::AlwaysError:
            eng::logInfo("Returned data deserialization error: " + message);
            eng::logError("Returned data deserialization error");
            return false;
        case JsonDeserialisationErrorHandling::ErrorWhenTruncated:
            // Only a message that begins with one of these phrases counts as a cut-off answer;
            // other errors are logged as handled and tolerated.
            if (startsWithIgnoreCase(message, "Unexpected end when deserializing object") ||
                startsWithIgnoreCase(message, "Unterminated string")) {
                eng::logError("Returned data deserialization error: " + message);
                return false;
            }
            warnHandled(message);
            return true;
        case JsonDeserialisationErrorHandling::AllowSchemaChanges:
            // The phrases may stand anywhere in the message and mark a value of an unexpected
            // type; here, unlike in the truncation mode, whatever does not match is refused.
            if (containsIgnoreCase(message, "Cannot deserialize the current JSON object") ||
                containsIgnoreCase(message, "Cannot deserialize the current JSON array") ||
                containsIgnoreCase(message, "Error converting value")) {
                warnHandled(message);
                return true;
            }
            eng::logError("Returned data deserialization error: " + message);
            return false;
        // SwallowAllErrors lands here, as would a value outside the enum: the error is logged but
        // still tolerated.
        default:
            eng::logInfo("Returned data deserialization error: " + message);
            eng::logError("Returned data deserialization error");
            return true;
    }
}

}  // namespace Stagehold
