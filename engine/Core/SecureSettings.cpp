/*
 * Keeps named strings in the current engine's state, so each engine has its own set; current()
 * throws when no engine exists.
 */
#include "engine/Core/SecureSettings.h"

#include <utility>

#include "engine/Core/Engine.h"
#include "engine/Core/StateSlots.h"

namespace eng {

SecureSettings& SecureSettings::current() {
    return engine().state().get<SecureSettings>();
}

// A missing name reads the same as a stored empty value.
std::string SecureSettings::get(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
}

void SecureSettings::set(std::string name, std::string value) {
    values_[std::move(name)] = std::move(value);
}

}  // namespace eng
