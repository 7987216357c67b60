/*
 * Reads and writes named strings in the current engine's own state; setting a name again replaces
 * its value, and lookups by view build no temporary key.
 */
#include "engine/Settings/SecureSettings.h"

#include <utility>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

SecureSettings& SecureSettings::current() {
    return engine().state().get<SecureSettings>();
}

std::string SecureSettings::get(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
}

void SecureSettings::set(std::string name, std::string value) {
    values_[std::move(name)] = std::move(value);
}

}  // namespace eng
