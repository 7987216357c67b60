#pragma once
// Thrown when an argument is not acceptable (an unknown culture name, a NaN duration).
#include <stdexcept>
#include <string>

namespace eng {

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace eng
