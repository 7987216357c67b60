#pragma once
// Appending plain decimal digits, the building block of every number and date text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Appends `value` in decimal, with leading zeros up to `minDigits` digits.
void appendDecimal(std::string& out, std::uint64_t value, int minDigits = 1);

// Appends the literal text of a custom date or time pattern between quotes, starting at `ioPos` (on the
// quote) and leaving it past the closing quote; a backslash escapes one character. An unclosed quote
// throws FormatException.
void appendQuoted(std::string& out, std::string_view format, std::size_t& ioPos);

}  // namespace eng
