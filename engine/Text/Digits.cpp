/*
 * Writes padded decimal numbers and copies quoted text out of date and time patterns, both by
 * appending to the caller's string.
 */
#include "engine/Text/Digits.h"

#include <fmt/format.h>

#include "engine/Text/FormatException.h"

namespace eng {

void appendDecimal(std::string& out, std::uint64_t value, int minDigits) {
    const fmt::format_int digits(value);
    const auto length = static_cast<int>(digits.size());
    // Pads but never cuts: with minDigits 2, 7 becomes "07" and 2024 stays "2024".
    if (minDigits > length) out.append(static_cast<std::size_t>(minDigits - length), '0');
    out.append(digits.data(), digits.size());
}

void appendQuoted(std::string& out, std::string_view format, std::size_t& ioPos) {
    const char quote = format[ioPos++];
    while (ioPos < format.size()) {
        const char ch = format[ioPos++];
        if (ch == quote) return;
        if (ch == '\\') {
            // A backslash at the very end escapes nothing and counts as an unclosed quote.
            if (ioPos >= format.size()) break;
            out.push_back(format[ioPos++]);
        } else {
            out.push_back(ch);
        }
    }
    throw FormatException(std::string("Cannot find a matching quote character for the character '") + quote +
                          "'.");
}

}  // namespace eng
