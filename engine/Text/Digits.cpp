#include "engine/Text/Digits.h"

#include <fmt/format.h>

namespace eng {

void appendDecimal(std::string& out, std::uint64_t value, int minDigits) {
    const fmt::format_int digits(value);
    const auto length = static_cast<int>(digits.size());
    if (minDigits > length) out.append(static_cast<std::size_t>(minDigits - length), '0');
    out.append(digits.data(), digits.size());
}

}  // namespace eng
