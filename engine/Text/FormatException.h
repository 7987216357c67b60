#pragma once
// Thrown when a format string or a text to parse is malformed (a bad composite item, an unknown format
// specifier, a missing argument, a number text that does not read).
#include <stdexcept>
#include <string>

namespace eng {

class FormatException : public std::runtime_error {
public:
    FormatException() : std::runtime_error("Input string was not in a correct format.") {}
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace eng
