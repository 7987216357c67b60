#pragma once
// Option bits of a regular expression. The values are the ones stored in data files, so they must not
// change.
#include <cstdint>

namespace eng {

enum class RegexOptions : std::uint32_t {
    None = 0,
    IgnoreCase = 1,
    Multiline = 2,          // ^ and $ also match at line breaks
    ExplicitCapture = 4,    // plain (...) groups do not capture; only named groups do
    Compiled = 8,           // compile to machine code: slower to build, faster to match
    Singleline = 16,        // . also matches a line break
    IgnoreWhitespace = 32,  // unescaped white space in the pattern is ignored and # starts a comment
    RightToLeft = 64,       // not supported: building such an expression fails
    EcmaScript = 256,       // \d, \w and \s are ASCII only
    CultureInvariant = 512  // case folding is always culture-independent here, so this changes nothing
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RegexOptions operator&(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool hasOption(RegexOptions set, RegexOptions option) {
    return (set & option) != RegexOptions::None;
}

}  // namespace eng
