#pragma once
// Thrown when the system's time-zone database has no zone of the name asked for.
#include <stdexcept>
#include <string>

namespace eng {

class TimeZoneNotFoundException : public std::runtime_error {
public:
    explicit TimeZoneNotFoundException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace eng
