#pragma once
// Thrown when a value does not fit its type: a parsed integer out of range, a time span too long.
#include <stdexcept>
#include <string>

namespace eng {

class OverflowException : public std::overflow_error {
public:
    OverflowException() : std::overflow_error("Arithmetic operation resulted in an overflow.") {}
    explicit OverflowException(const std::string& message) : std::overflow_error(message) {}
};

}  // namespace eng
