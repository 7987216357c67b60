#pragma once
// A call made at a time the object cannot take it: a second start while a run is under way, a setting
// that is still missing, an asset that could not be loaded. The caller's mistake, not the environment's.
#include <stdexcept>
#include <string>

namespace eng {

class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace eng
