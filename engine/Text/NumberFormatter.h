#pragma once
// Writes numbers by the runtime's standard and custom numeric format strings.
//
// Standard formats are a letter with an optional precision of 0 to 1000: C, D, E, F, G, N, P, R,
// X (and B for integers); letters are case-insensitive except where the case shows in the output (the
// exponent letter, hexadecimal digits). Anything else is a custom pattern ("0", "#,##0", "0.##", "0:00",
// "0.0E+00", sections split by ";", quoted literals, backslash escapes, "%" and per mille).
//
// Rounding is half away from zero on the decimal digits. Floating-point values are rounded from their
// exact binary value for the standard formats; custom patterns first take 15 significant digits of a
// double (7 of a float), then round those. The default text of a double or float is the shortest one
// that reads back to the same value, at the type's own precision. NaN and the infinities print the
// culture's symbols whatever the format. A bad format throws FormatException.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Culture;

class NumberFormatter {
public:
    // `byteWidth` (1, 2, 4 or 8) is the size of the original type; "X" and "B" show its two's complement.
    static void appendSigned(std::string& out, std::int64_t value, int byteWidth, std::string_view format,
                             const Culture& culture);
    static void appendUnsigned(std::string& out, std::uint64_t value, int byteWidth, std::string_view format,
                               const Culture& culture);
    static void appendDouble(std::string& out, double value, std::string_view format, const Culture& culture);
    static void appendFloat(std::string& out, float value, std::string_view format, const Culture& culture);
};

}  // namespace eng
