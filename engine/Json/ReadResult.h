#pragma once
// The outcome of a read: success, or the error that stopped it. Errors that the error callback handled
// do not appear here.
#include <optional>
#include <string>

#include "engine/Json/ReadError.h"

namespace eng::json {

struct ReadResult {
    std::optional<ReadError> error;

    bool ok() const { return !error.has_value(); }
    explicit operator bool() const { return ok(); }
    // The error's text, or empty on success.
    std::string message() const { return error ? error->message : std::string(); }
};

}  // namespace eng::json
