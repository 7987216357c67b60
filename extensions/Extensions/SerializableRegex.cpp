/*
 * Takes a compiled expression apart into pattern and option bits, and rebuilds it from them after
 * loading.
 */
#include "extensions/Extensions/SerializableRegex.h"

#include <cstdint>

namespace VerrinGamePlatform::Extensions {

// Members initialise in declaration order, so both copies are made before regex is moved from.
SerializableRegex::SerializableRegex(eng::Regex regex)
    : _pattern(regex.pattern()),
      _options(static_cast<int>(static_cast<std::uint32_t>(regex.options()))),
      _compiled(std::move(regex)) {}

void SerializableRegex::OnAfterDeserialize() {
    if (_pattern.empty()) return;
    _compiled = eng::Regex(_pattern, static_cast<eng::RegexOptions>(static_cast<std::uint32_t>(_options)));
}

}  // namespace VerrinGamePlatform::Extensions
