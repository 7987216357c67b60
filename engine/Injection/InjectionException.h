#pragma once
// Thrown for configuration faults of the container: an unbound type, a dependency cycle, a second
// binding of one type, a binding made after the container was built.
#include <stdexcept>
#include <string>

namespace eng {

class InjectionException : public std::runtime_error {
public:
    explicit InjectionException(const std::string& message);
    ~InjectionException() override;
};

}  // namespace eng
