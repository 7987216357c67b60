#pragma once
// A string literal usable as a template argument, so a dependency can carry its key in its type:
// Named<std::string, "serverUrl">.
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace eng {

template <std::size_t N>
struct FixedString {
    char chars[N] = {};

    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return std::string_view(chars, N - 1); }
};

}  // namespace eng
