#pragma once
// Raised by the save upload when the user game has no id.
#include <stdexcept>
#include <string>

namespace Stagehold {

class PlayerIDInvalidException : public std::runtime_error {
public:
    PlayerIDInvalidException() : std::runtime_error("The player id is invalid.") {}
    explicit PlayerIDInvalidException(const std::string& message) : std::runtime_error(message) {}
    PlayerIDInvalidException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message + " (" + inner.what() + ")") {}
};

}  // namespace Stagehold
