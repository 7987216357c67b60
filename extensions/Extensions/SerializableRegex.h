#pragma once
// A regular expression stored as its pattern and option bits, {"_pattern": text, "_options": int}, and
// compiled again after loading. A plain value; copies share the compiled form.
#include <optional>
#include <string>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Regex/Regex.h"

namespace VerrinGamePlatform::Extensions {

class SerializableRegex {
public:
    // No pattern and nothing compiled, as the loader makes one before filling it.
    SerializableRegex() = default;
    explicit SerializableRegex(eng::Regex regex);

    // The compiled expression; none until one is given or loaded.
    const std::optional<eng::Regex>& Value() const { return _compiled; }
    operator const std::optional<eng::Regex>&() const { return _compiled; }

    void OnBeforeSerialize() {}
    // Compiles the stored pattern; an empty pattern leaves the compiled expression as it was, and one
    // that does not compile throws eng::RegexError (an argument error) and leaves it as well.
    void OnAfterDeserialize();

    template <class = void>
    static void describe(eng::json::Members<SerializableRegex>& m) {
        m.member("_pattern", &SerializableRegex::_pattern).member("_options", &SerializableRegex::_options);
    }

private:
    std::string _pattern;
    int _options = 0;
    std::optional<eng::Regex> _compiled;
};

}  // namespace VerrinGamePlatform::Extensions
