#pragma once
// Raised by toJson and toJsonField when the object cannot be written as text that reads back, such as a
// tree nested deeper than the reader takes. Nothing is stored when it is raised.
#include <stdexcept>
#include <string>

namespace eng::json {

class WriteException : public std::runtime_error {
public:
    explicit WriteException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace eng::json
