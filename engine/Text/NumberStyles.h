#pragma once
// Which elements a number text may carry when parsed. The values are the runtime's.
#include "engine/Text/FlagEnum.h"

namespace eng {

enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    AllowHexSpecifier = 512,
    Integer = 7,
    HexNumber = 515,
    Number = 111,
    Float = 167,
    Currency = 383,
    Any = 511,
};

template <>
struct IsFlagEnum<NumberStyles> : std::true_type {};

}  // namespace eng
