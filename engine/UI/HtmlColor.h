#pragma once
// HTML colour notation for colours with alpha: "#RRGGBB" (opaque) and "#RRGGBBAA", hex digits of either
// case, each channel n / 255; and the digits back (upper case, without "#"), each channel rounded to the
// nearest of the 256 steps and clamped to 0..1 first. Plain functions of values.
#include <string>
#include <string_view>

#include "engine/UI/Color.h"

namespace eng {

// The colour of "#RRGGBB" or "#RRGGBBAA"; anything else (no "#", another length, a non-hex digit) is
// refused and leaves outColor as it was.
bool tryParseHtmlColor(std::string_view text, Color& outColor);

// Six digits RRGGBB (alpha left out) and eight digits RRGGBBAA.
std::string toHtmlStringRGB(const Color& color);
std::string toHtmlStringRGBA(const Color& color);

}  // namespace eng
