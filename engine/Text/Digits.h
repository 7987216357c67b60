#pragma once
// Appending plain decimal digits, the building block of every number and date text.
#include <cstdint>
#include <string>

namespace eng {

// Appends `value` in decimal, with leading zeros up to `minDigits` digits.
void appendDecimal(std::string& out, std::uint64_t value, int minDigits = 1);

}  // namespace eng
