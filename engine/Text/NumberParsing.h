#pragma once
// Reading numbers and booleans from text, by the runtime's rules, in the invariant culture unless told
// otherwise. Integers take surrounding white space and a leading sign by default; floating-point values
// also take a decimal point, an exponent and group separators ("1,5" reads as 15).
//
// The parse... forms throw FormatException for a text that does not read and OverflowException for an
// integer out of range (also for a fraction that is not zero when a decimal point is allowed). The
// tryParse... forms return nothing instead. Floating-point values too large for the type read as an
// infinity, too small as zero, as on the runtime; "NaN", "Infinity" and "-Infinity" (any case) read as
// such. A float is read directly at float precision, never through a double.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Text/Culture.h"
#include "engine/Text/NumberStyles.h"

namespace eng {

inline constexpr NumberStyles kFloatStyles = NumberStyles::Float | NumberStyles::AllowThousands;

std::int32_t parseInt(std::string_view text, NumberStyles styles = NumberStyles::Integer,
                      const Culture& culture = Culture::invariant());
std::int64_t parseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer,
                        const Culture& culture = Culture::invariant());
float parseFloat(std::string_view text, NumberStyles styles = kFloatStyles,
                 const Culture& culture = Culture::invariant());
double parseDouble(std::string_view text, NumberStyles styles = kFloatStyles,
                   const Culture& culture = Culture::invariant());

std::optional<std::int32_t> tryParseInt(std::string_view text, NumberStyles styles = NumberStyles::Integer,
                                        const Culture& culture = Culture::invariant());
std::optional<std::int64_t> tryParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer,
                                          const Culture& culture = Culture::invariant());
std::optional<float> tryParseFloat(std::string_view text, NumberStyles styles = kFloatStyles,
                                   const Culture& culture = Culture::invariant());
std::optional<double> tryParseDouble(std::string_view text, NumberStyles styles = kFloatStyles,
                                     const Culture& culture = Culture::invariant());

// "True" or "False" in any case, with white space around allowed.
bool parseBool(std::string_view text);
std::optional<bool> tryParseBool(std::string_view text);

}  // namespace eng
