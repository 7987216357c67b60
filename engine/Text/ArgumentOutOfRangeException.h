#pragma once
// Thrown when an argument lies outside the range its operation accepts (a date past 9999-12-31, a
// negative file time, a text index past the end).
#include <string>

#include "engine/Text/ArgumentException.h"

namespace eng {

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(const std::string& message) : ArgumentException(message) {}
};

}  // namespace eng
