/*
 * Hands the message to std::runtime_error, which keeps a copy for what().
 */
#include "engine/Injection/InjectionException.h"

namespace eng {

InjectionException::InjectionException(const std::string& message) : std::runtime_error(message) {}

InjectionException::~InjectionException() = default;

}  // namespace eng
