#pragma once
// A JSON number's text to float or double, rounded to nearest as std::from_chars rounds. The short
// forms saves are full of (a few digits, a small exponent) take an exact shortcut; the rest go through
// std::from_chars.
#include <string_view>

namespace eng::json::detail {

// `text` is a number the reader accepted. Too small a value reads as zero (or the nearest subnormal);
// too large a one is refused: false, and `out` is left as it was.
bool floatFromText(std::string_view text, float& out);
bool floatFromText(std::string_view text, double& out);

}  // namespace eng::json::detail
