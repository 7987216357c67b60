#pragma once
// A stored file that cannot be read as what it should hold.
#include <stdexcept>
#include <string>

namespace Stagehold {

class InvalidDataException : public std::runtime_error {
public:
    explicit InvalidDataException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Stagehold
