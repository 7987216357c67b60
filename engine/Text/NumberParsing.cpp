/*
 * Turns text into integers, floating-point numbers and booleans under a culture's symbols and a
 * set of style flags. For numbers, scan splits the text into a sign, a digit string and a power of
 * ten, and toInteger or toFloating then builds the value from that Scanned. Both steps report an
 * Outcome instead of throwing, so the parse and tryParse forms share one path and differ only in
 * how they treat failure. Text that fails as a floating-point number gets a second try as an
 * infinity or NaN symbol. Booleans skip all this and are compared as words after trimming. Nothing
 * is kept between calls.
 */
#include "engine/Text/NumberParsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Text/FormatException.h"
#include "engine/Text/OverflowException.h"
#include "engine/Text/Strings.h"

namespace eng {

namespace {

// Integer parsing keeps BadFormat and Overflow apart because fail picks the exception from them;
// the tryParse forms turn both into an empty result.
enum class Outcome { Ok, BadFormat, Overflow };

// A number text broken into its parts: value = digits x 10^exponent.
struct Scanned {
    // scan only ever sets this to true and never clears it, and it appends to digits, so each scan
    // needs a freshly constructed Scanned.
    bool negative = false;
    // Empty means the value is zero, not that no digit was seen. When not empty, the first digit
    // is 1 to 9, which the size checks in toInteger and toFloating rely on.
    std::string digits;  // as written, leading zeros dropped
    std::int64_t exponent = 0;
    bool hex = false;
    std::uint64_t hexValue = 0;
    // Set when a significant hex digit was shifted out of hexValue, which then no longer holds the
    // number.
    bool hexOverflow = false;
};

// Stops exponent digits from accumulating without end. The last step starts below this limit, so
// the result stays under 10^10 and later sums with digit counts fit in 64 bits.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

// Space, or tab through carriage return. Other bytes, including those of multi-byte characters,
// are not white space.
bool isWhite(char c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}
bool isParsedDigit(char c) {
    return c >= '0' && c <= '9';
}

// An empty token never matches; otherwise an empty culture symbol would match everywhere and the
// scanning loops would not advance. pos may equal the text's size but must not exceed it, or
// substr throws.
bool matchAt(std::string_view text, std::size_t pos, std::string_view token) {
    return !token.empty() && text.substr(pos, token.size()) == token;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Trailing NULs are ignored, as the runtime does.
std::string_view withoutNuls(std::string_view text) {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    return text;
}

// Takes bare hex digits with optional white space around them. A sign or a "0x" prefix gives
// BadFormat: in "0x1F" the scan stops at the "x".
Outcome scanHex(std::string_view text, NumberStyles styles, Scanned& out) {
    std::size_t pos = 0;
    if (hasStyle(styles, NumberStyles::AllowLeadingWhite)) {
        while (pos < text.size() && isWhite(text[pos])) ++pos;
    }
    const std::size_t first = pos;
    out.hex = true;
    for (int d = 0; pos < text.size() && (d = hexDigit(text[pos])) >= 0; ++pos) {
        // Tests the top four bits before the shift drops them. Sixteen F's fit and a seventeenth
        // digit sets the flag, while leading zeros never do. Reading goes on so that a later bad
        // character still yields BadFormat rather than Overflow.
        if (out.hexValue >> 60 != 0) out.hexOverflow = true;
        out.hexValue = (out.hexValue << 4) | static_cast<std::uint64_t>(d);
    }
    if (pos == first) return Outcome::BadFormat;
    if (hasStyle(styles, NumberStyles::AllowTrailingWhite)) {
        while (pos < text.size() && isWhite(text[pos])) ++pos;
    }
    return pos == text.size() ? Outcome::Ok : Outcome::BadFormat;
}

// Works left to right in four stages: prefix symbols, digits with separators, exponent, suffix
// symbols. Each stage stops at the first thing it can't take, and the text is good only if the
// last one reaches the end.
Outcome scan(std::string_view text, NumberStyles styles, const Culture::Data& c, Scanned& out) {
    text = withoutNuls(text);
    if (hasStyle(styles, NumberStyles::AllowHexSpecifier)) return scanHex(text, styles, out);
    const auto allows = [styles](NumberStyles flag) { return hasStyle(styles, flag); };
    std::size_t pos = 0;
    const auto skipWhite = [&] {
        while (pos < text.size() && isWhite(text[pos])) ++pos;
    };
    if (allows(NumberStyles::AllowLeadingWhite)) skipWhite();

    // One flag covers leading signs, trailing signs and parentheses, so a text can carry only one
    // of them: "(-5)" and "-5-" both fail.
    bool sign = false;
    bool parentheses = false;
    bool currency = false;
    // Sign and currency symbol may come in either order, as in "-$5" or "$-5". White space is
    // taken only before them or right after the currency symbol.
    while (pos < text.size()) {
        if (allows(NumberStyles::AllowLeadingSign) && !sign && matchAt(text, pos, c.negativeSign)) {
            sign = out.negative = true;
            pos += c.negativeSign.size();
        } else if (allows(NumberStyles::AllowLeadingSign) && !sign && matchAt(text, pos, c.positiveSign)) {
            sign = true;
            pos += c.positiveSign.size();
        } else if (allows(NumberStyles::AllowParentheses) && !sign && text[pos] == '(') {
            sign = parentheses = out.negative = true;
            ++pos;
        } else if (allows(NumberStyles::AllowCurrencySymbol) && !currency &&
                   matchAt(text, pos, c.currencySymbol)) {
            currency = true;
            pos += c.currencySymbol.size();
            if (allows(NumberStyles::AllowLeadingWhite)) skipWhite();
        } else {
            break;
        }
    }

    // Settled by a currency symbol in front of the number; one that follows the digits is met too
    // late to change the separators.
    const std::string& decimalSeparator = currency ? c.currencyDecimalSeparator : c.numberDecimalSeparator;
    const std::string& groupSeparator = currency ? c.currencyGroupSeparator : c.numberGroupSeparator;
    // Kept apart from digits being empty, because "0" is a valid number that leaves digits empty.
    bool anyDigit = false;
    bool point = false;
    std::int64_t fractionDigits = 0;
    while (pos < text.size()) {
        const char ch = text[pos];
        if (isParsedDigit(ch)) {
            anyDigit = true;
            // A dropped zero after the point still counts as a fraction digit: "0.05" gives digits
            // "5" with two fraction digits, so 5 x 10^-2.
            if (!(out.digits.empty() && ch == '0')) out.digits.push_back(ch);
            if (point) ++fractionDigits;
            ++pos;
        } else if (allows(NumberStyles::AllowDecimalPoint) && !point &&
                   matchAt(text, pos, decimalSeparator)) {
            point = true;
            // Group sizes are not checked: after the first digit and before the point, separators
            // are simply skipped, so "1,,5" reads as 15.
            pos += decimalSeparator.size();
        } else if (allows(NumberStyles::AllowThousands) && anyDigit && !point &&
                   matchAt(text, pos, groupSeparator)) {
            pos += groupSeparator.size();
        } else {
            break;
        }
    }
    if (!anyDigit) return Outcome::BadFormat;

    std::int64_t exponent = 0;
    if (allows(NumberStyles::AllowExponent) && pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        // Reads ahead with its own position and moves pos only once a digit has been found.
        std::size_t p = pos + 1;
        bool negativeExponent = false;
        if (matchAt(text, p, c.negativeSign)) {
            negativeExponent = true;
            p += c.negativeSign.size();
        } else if (matchAt(text, p, c.positiveSign)) {
            p += c.positiveSign.size();
        }
        if (p < text.size() && isParsedDigit(text[p])) {
            for (; p < text.size() && isParsedDigit(text[p]); ++p) {
                if (exponent < kExponentLimit) exponent = exponent * 10 + (text[p] - '0');
            }
            if (negativeExponent) exponent = -exponent;
            pos = p;
        }
        // Without digits the "e" is not an exponent and is left for the checks below.
    }
    // Moves the point to the end of the digits: "1.25e3" has digits "125", exponent 3 and two
    // fraction digits, giving 125 x 10^1.
    out.exponent = exponent - fractionDigits;

    bool closed = false;
    // Suffix parts may come in any order with white space between them, but sign, closing
    // parenthesis and currency symbol are each taken at most once.
    while (pos < text.size()) {
        if (allows(NumberStyles::AllowTrailingWhite) && isWhite(text[pos])) {
            ++pos;
        } else if (allows(NumberStyles::AllowTrailingSign) && !sign && matchAt(text, pos, c.negativeSign)) {
            sign = out.negative = true;
            pos += c.negativeSign.size();
        } else if (allows(NumberStyles::AllowTrailingSign) && !sign && matchAt(text, pos, c.positiveSign)) {
            sign = true;
            pos += c.positiveSign.size();
        } else if (parentheses && !closed && text[pos] == ')') {
            closed = true;
            ++pos;
        } else if (allows(NumberStyles::AllowCurrencySymbol) && !currency &&
                   matchAt(text, pos, c.currencySymbol)) {
            currency = true;
            pos += c.currencySymbol.size();
        } else {
            break;
        }
    }
    if (parentheses && !closed) return Outcome::BadFormat;
    return pos == text.size() ? Outcome::Ok : Outcome::BadFormat;
}

template <class I>
Outcome toInteger(const Scanned& s, I& out) {
    using Unsigned = std::make_unsigned_t<I>;
    // Hex digits are the bit pattern at the type's width, so "FFFFFFFF" as a 32-bit integer is -1,
    // and only more bits than the type has is an overflow.
    if (s.hex) {
        if (s.hexOverflow || s.hexValue > std::numeric_limits<Unsigned>::max()) return Outcome::Overflow;
        out = static_cast<I>(static_cast<Unsigned>(s.hexValue));
        return Outcome::Ok;
    }
    // Must come before the size check, so that "0e999" is zero and not an overflow.
    if (s.digits.empty()) {
        out = 0;
        return Outcome::Ok;
    }
    const auto length = static_cast<std::int64_t>(s.digits.size());
    // The number of digits before the point once the exponent is applied; zero or negative for a
    // pure fraction. As the first digit is not zero, more than 20 means at least 10^20, beyond 64
    // bits.
    const std::int64_t integerDigits = length + s.exponent;
    if (integerDigits > 20) return Outcome::Overflow;
    // Digits after the point must all be zero.
    for (std::int64_t i = std::max<std::int64_t>(integerDigits, 0); i < length; ++i) {
        // "1.50" has digits "150" and exponent -2, so one integer digit; the "5" at index 1 makes
        // it an Overflow, while "1.00" passes as 1.
        if (s.digits[static_cast<std::size_t>(i)] != '0') return Outcome::Overflow;
    }
    std::uint64_t magnitude = 0;
    for (std::int64_t i = 0; i < integerDigits; ++i) {
        // Positions past the written digits are zeros from the exponent: "12e2" runs four rounds
        // and gives 1200.
        const int digit = i < length ? s.digits[static_cast<std::size_t>(i)] - '0' : 0;
        // Twenty digits can still exceed 64 bits, so each step is checked.
        if (__builtin_mul_overflow(magnitude, 10u, &magnitude) ||
            __builtin_add_overflow(magnitude, static_cast<std::uint64_t>(digit), &magnitude))
            return Outcome::Overflow;
    }
    const auto max = static_cast<std::uint64_t>(std::numeric_limits<I>::max());
    if (s.negative) {
        // The negative side reaches one further than the positive: for 32 bits, 2147483648 is
        // accepted only with a minus sign. Negating in unsigned arithmetic avoids signed overflow
        // at that minimum.
        if (magnitude > max + 1) return Outcome::Overflow;
        out = static_cast<I>(0 - magnitude);
    } else {
        if (magnitude > max) return Outcome::Overflow;
        out = static_cast<I>(magnitude);
    }
    return Outcome::Ok;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return equalsOrdinalIgnoreCase(a, b);
}

// "NaN", "Infinity", "-Infinity" and their signed forms, in the culture's symbols.
template <class F>
std::optional<F> parseSymbol(std::string_view text, NumberStyles styles, const Culture::Data& c) {
    // Starts again from the whole text, since the failed scan leaves nothing usable here.
    text = withoutNuls(text);
    if (hasStyle(styles, NumberStyles::AllowLeadingWhite)) {
        while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    }
    if (hasStyle(styles, NumberStyles::AllowTrailingWhite)) {
        while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    }
    constexpr F inf = std::numeric_limits<F>::infinity();
    constexpr F nan = std::numeric_limits<F>::quiet_NaN();
    if (equalsIgnoreCase(text, c.positiveInfinitySymbol)) return inf;
    if (equalsIgnoreCase(text, c.negativeInfinitySymbol)) return -inf;
    if (equalsIgnoreCase(text, c.nanSymbol)) return nan;
    if (startsWith(text, c.positiveSign)) {
        const std::string_view rest = text.substr(c.positiveSign.size());
        if (equalsIgnoreCase(rest, c.positiveInfinitySymbol)) return inf;
        if (equalsIgnoreCase(rest, c.nanSymbol)) return nan;
    }
    // The sign of a NaN is accepted but dropped.
    if (startsWith(text, c.negativeSign) && equalsIgnoreCase(text.substr(c.negativeSign.size()), c.nanSymbol))
        return nan;
    return std::nullopt;
}

template <class F>
Outcome toFloating(const Scanned& s, F& out) {
    // Keeps the sign of zero, so "-0" and tiny negative values give negative zero.
    const F zero = s.negative ? -F(0) : F(0);
    const F inf = s.negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    if (s.hex || s.digits.empty()) {
        out = s.hex ? static_cast<F>(s.hexValue) : zero;
        return Outcome::Ok;
    }
    // length + exponent places the first digit: the magnitude is below ten to that power and at
    // least a tenth of it.
    const auto length = static_cast<std::int64_t>(s.digits.size());
    // Far outside any float's range: decide without reading.
    if (length + s.exponent > 400) {
        out = inf;
        return Outcome::Ok;
    }
    if (length + s.exponent < -400) {
        out = zero;
        return Outcome::Ok;
    }
    // Rebuilds the number in the fixed form from_chars reads whatever the culture: "-1,234.5"
    // becomes "-12345e-1". Parsing straight into F rounds only once.
    std::string text = s.negative ? "-" : "";
    text += s.digits;
    text += 'e';
    text += std::to_string(s.exponent);
    F value{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // The same error code covers too large and too small, so the place of the first digit
        // tells them apart: "1e309" as a double gives 310 and becomes infinity.
        value = length + s.exponent > 0 ? inf : zero;
    } else if (r.ec != std::errc()) {
        return Outcome::BadFormat;
    }
    out = value;
    return Outcome::Ok;
}

template <class I>
std::optional<I> tryInteger(std::string_view text, NumberStyles styles, const Culture& culture,
                            Outcome& outcome) {
    // Outcome carries the reason for an empty result back to parseInteger, which needs it to
    // choose the exception.
    Scanned s;
    outcome = scan(text, styles, culture.data(), s);
    I value{};
    if (outcome == Outcome::Ok) outcome = toInteger(s, value);
    if (outcome != Outcome::Ok) return std::nullopt;
    return value;
}

template <class F>
std::optional<F> tryFloating(std::string_view text, NumberStyles styles, const Culture& culture) {
    Scanned s;
    F value{};
    if (scan(text, styles, culture.data(), s) == Outcome::Ok && toFloating(s, value) == Outcome::Ok)
        return value;
    return parseSymbol<F>(text, styles, culture.data());
}

// Call only with a failed outcome; anything but Overflow ends as a FormatException. The type text
// includes its article, as in "an Int32".
[[noreturn]] void fail(Outcome outcome, const char* type) {
    if (outcome == Outcome::Overflow) {
        throw OverflowException(std::string("Value was either too large or too small for ") + type + ".");
    }
    throw FormatException();
}

template <class I>
I parseInteger(std::string_view text, NumberStyles styles, const Culture& culture, const char* type) {
    Outcome outcome = Outcome::Ok;
    const std::optional<I> value = tryInteger<I>(text, styles, culture, outcome);
    if (!value) fail(outcome, type);
    return *value;
}

// Strips white space and NULs in any mix from both ends, whereas numbers lose NULs only at the
// end.
std::string_view trimBool(std::string_view text) {
    while (!text.empty() && (isWhite(text.front()) || text.front() == '\0')) text.remove_prefix(1);
    while (!text.empty() && (isWhite(text.back()) || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::int32_t parseInt(std::string_view text, NumberStyles styles, const Culture& culture) {
    return parseInteger<std::int32_t>(text, styles, culture, "an Int32");
}

std::int64_t parseInt64(std::string_view text, NumberStyles styles, const Culture& culture) {
    return parseInteger<std::int64_t>(text, styles, culture, "an Int64");
}

float parseFloat(std::string_view text, NumberStyles styles, const Culture& culture) {
    if (const auto value = tryFloating<float>(text, styles, culture)) return *value;
    // The only failure here is a bad format, as out-of-range values have already become infinity
    // or zero.
    throw FormatException();
}

double parseDouble(std::string_view text, NumberStyles styles, const Culture& culture) {
    if (const auto value = tryFloating<double>(text, styles, culture)) return *value;
    throw FormatException();
}

std::optional<std::int32_t> tryParseInt(std::string_view text, NumberStyles styles, const Culture& culture) {
    // Required by tryInteger, but the reason for a failure is discarded here.
    Outcome outcome = Outcome::Ok;
    return tryInteger<std::int32_t>(text, styles, culture, outcome);
}

std::optional<std::int64_t> tryParseInt64(std::string_view text, NumberStyles styles,
                                          const Culture& culture) {
    Outcome outcome = Outcome::Ok;
    return tryInteger<std::int64_t>(text, styles, culture, outcome);
}

std::optional<float> tryParseFloat(std::string_view text, NumberStyles styles, const Culture& culture) {
    return tryFloating<float>(text, styles, culture);
}

std::optional<double> tryParseDouble(std::string_view text, NumberStyles styles, const Culture& culture) {
    return tryFloating<double>(text, styles, culture);
}

bool parseBool(std::string_view text) {
    if (const auto value = tryParseBool(text)) return *value;
    // Quotes the text as passed in, before trimming.
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

std::optional<bool> tryParseBool(std::string_view text) {
    text = trimBool(text);
    if (equalsOrdinalIgnoreCase(text, "True")) return true;
    if (equalsOrdinalIgnoreCase(text, "False")) return false;
    return std::nullopt;
}

}  // namespace eng
