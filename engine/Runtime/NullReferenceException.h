#pragma once
// Something a call needs was not there: a reference left unset in a template, a camera that does not
// exist yet. The caller's mistake, not the environment's.
#include <stdexcept>
#include <string>

namespace eng {

class NullReferenceException : public std::logic_error {
public:
    explicit NullReferenceException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace eng
