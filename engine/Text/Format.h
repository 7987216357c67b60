#pragma once
// Composite formatting in the runtime's style: "{index[,alignment][:format]}" items filled from the
// arguments, "{{" and "}}" for literal braces.
//
//   eng::format("{0} has {1:N0} coins", name, coins);           // current culture
//   eng::format(Culture::invariant(), "{0,-8}|{1:0.00}", a, b);  // a given culture
//   eng::toString(1234.5, "N2", culture);                         // one value
//
// Alignment pads with spaces to a width counted in UTF-16 code units: positive widths align right,
// negative left. A malformed item, an unmatched brace or an index past the last argument throws
// FormatException. What each argument type accepts is listed in FormatArg.h.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/Text/Culture.h"
#include "engine/Text/FormatArg.h"
#include "engine/Text/FormatException.h"

namespace eng {

// Appends the formatted text to `out`.
void appendFormat(std::string& out, const Culture& culture, std::string_view format,
                  std::span<const FormatArg> args);
std::string formatArgs(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <Formattable... Args>
std::string format(const Culture& culture, std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return formatArgs(culture, pattern, list);
}

template <Formattable... Args>
std::string format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return formatArgs(Culture::current(), pattern, list);
}

// The text of one value by a format string ("" for its default text).
std::string toString(const FormatArg& value, std::string_view format,
                     const Culture& culture = Culture::current());

}  // namespace eng
