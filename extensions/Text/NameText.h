#pragma once
// The rules a typed name is held to, shared by the name editors and the local server: emoji removal,
// the length in UTF-16 units, and the markup-tag test. Typed names are outside input: any bytes are
// taken, a malformed sequence (a lone surrogate among them) is treated as an unpaired surrogate.
#include <cstddef>
#include <string>
#include <string_view>

namespace Quorrel::Extensions {

class NameText {
public:
    // The display name's limits: a name must be longer than MinDisplayNameLength and may be
    // MaxDisplayNameLength long.
    static constexpr std::size_t MinDisplayNameLength = 2;
    static constexpr std::size_t MaxDisplayNameLength = 15;

    // The text without characters outside the basic multilingual plane, without U+2600 to U+27BF and
    // without unpaired surrogates (every malformed byte); empty text comes back as it is.
    static std::string RemoveEmojis(std::string_view text);
    // The UTF-16 units of the text.
    static std::size_t Length(std::string_view text);
    // Whether the text holds something shaped like a markup tag: "<", an optional "/", one or more word
    // characters, anything but ">", then ">". One compiled pattern serves every call.
    static bool HasMarkupTag(std::string_view text);
};

}  // namespace Quorrel::Extensions
