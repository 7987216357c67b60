/*
 * Builds short number texts and does small string work on UTF-8. CreateBuffedValue formats through
 * CreateMinifiedValue or AddCommasToNumber, so both prices in its text share one form. The
 * functions that classify or change letters decode whole code points, while copied text keeps its
 * original bytes.
 */
#include "extensions/Extensions/StringExtensions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "engine/Text/Unicode.h"

namespace Quorrel::Extensions {

namespace {

struct Unit {
    std::int64_t size;
    const char* letter;
};
// Largest first, because the loop in CreateMinifiedValue takes the first unit the value reaches.
constexpr Unit kUnits[] = {{1000000000, "B"}, {1000000, "M"}, {1000, "K"}};

// Rounds to `digits` decimals with halves to even, by scaling as the runtime does. Past 15 decimals a
// double has no digits left to round, and large values have no fraction to round.
double roundHalfEven(double value, int digits) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits > 15 || std::fabs(value) >= 1e16) return value;
    const double power = kPowers[digits];
    // nearbyint follows the current rounding mode, which by default takes halves to even: 1.125
    // with two digits becomes 112.5, then 112, giving 1.12.
    return std::nearbyint(value * power) / power;
}

bool isUpper(char32_t c) {
    // The letters the invariant case tables cover that have a lower-case form.
    return eng::toLowerInvariant(c) != c;
}

}  // namespace

std::string StringExtensions::CreateMinifiedValue(int value, int maxNumericChars) {
    // Widened before taking the magnitude, since the lowest int has no positive counterpart in 32
    // bits.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
    for (const Unit& unit : kUnits) {
        if (magnitude < unit.size) continue;
        const double q = static_cast<double>(value) / static_cast<double>(unit.size);
        double r = roundHalfEven(q, 2);
        if (maxNumericChars > 0) {
            // r has at most two decimals, so r * 100 is meant to be whole; fifteen significant digits keep
            // binary noise (1.15 * 100 = 114.99999999999999) from counting as digits.
            const std::string digits = eng::toString(r * 100, "G15", eng::Culture::invariant());
            // The two decimals are part of the counted digits, hence the + 2. For 123456 with a
            // cap of 3, r is 123.46, the digits are 12346 and d is 3 + 2 - 5 = 0, giving 123K.
            int d = maxNumericChars + 2 - static_cast<int>(digits.size());
            // Digits before the decimal point are not cut: a cap of 1 makes d -2 for 123456, and
            // the result is still 123K. A negative d would also index before the table of powers.
            if (d < 0) d = 0;
            // Rounds q again and not r, to avoid rounding twice: 1349900 with a cap of 2 gives
            // 1.3M from 1.3499, where 1.35 would have become 1.4M.
            r = roundHalfEven(q, d);
        }
        return eng::toString(r, "") + unit.letter;
    }
    // Below 1000 the cap has no effect.
    return eng::toString(value, "");
}

std::string StringExtensions::AddCommasToNumber(long value) {
    // The pattern writes nothing at all for zero.
    if (value == 0) return "0";
    return eng::toString(value, "#,###");
}

std::string StringExtensions::CreateBuffedValue(int originalValue, int buffedValue, bool minified,
                                                int maxNumericChars) {
    auto text = [&](int v) {
        return minified ? CreateMinifiedValue(v, maxNumericChars) : AddCommasToNumber(v);
    };
    if (buffedValue < 0 || buffedValue == originalValue) return text(originalValue);
    // For 1000 and 1500, minified, this gives 1K struck through and 1.5K on the next line.
    return "<s>" + text(originalValue) + "</s>\n" + text(buffedValue);
}

bool StringExtensions::CaseInsensitiveContains(std::string_view text, std::string_view value,
                                               eng::StringComparison stringComparison) {
    return eng::contains(text, value, stringComparison);
}

std::string StringExtensions::AddSpacesToSentence(std::string_view text, bool /*preserveAcronyms*/) {
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t pos = 0;
    bool first = true;
    char32_t previous = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = eng::decodeUtf8(text, pos);
        // A run of capitals stays together, so myHTTPServer becomes my HTTPServer; the first flag
        // keeps a leading capital from gaining a space.
        if (!first && isUpper(c) && previous != U' ' && !isUpper(previous)) out += ' ';
        out.append(text.substr(start, pos - start));
        previous = c;
        first = false;
    }
    return out;
}

std::string StringExtensions::RemoveWhitespace(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    std::size_t pos = 0;
    while (pos < input.size()) {
        const std::size_t start = pos;
        if (!eng::isWhiteSpace(eng::decodeUtf8(input, pos))) out.append(input.substr(start, pos - start));
    }
    return out;
}

std::string StringExtensions::FirstLetterToUpperCase(std::string_view s) {
    if (s.empty()) return {};
    std::size_t pos = 0;
    const char32_t c = eng::decodeUtf8(s, pos);
    const char32_t upper = eng::toUpperInvariant(c);
    if (upper == c) return std::string(s);  // also keeps a malformed first byte as it was
    std::string out;
    eng::appendUtf8(out, upper);
    // pos is now past the whole first character, which may take several bytes and need not match
    // the length of its upper-case form.
    out.append(s.substr(pos));
    return out;
}

int StringExtensions::IndexOfCaseInsensitive(std::span<const std::string> array, std::string_view value) {
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (eng::equalsOrdinalIgnoreCase(array[i], value)) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> StringExtensions::NullIfEmpty(const std::optional<std::string>& s) {
    if (!s || s->empty()) return std::nullopt;
    return s;
}

std::string StringExtensions::ReplaceAll(std::string_view text, std::string_view mark,
                                         std::string_view with) {
    std::string result(text);
    // An empty mark would be found at every position, so the loop below would never end.
    if (mark.empty()) return result;
    // The search resumes after the inserted text, so a replacement that contains the mark is not
    // replaced again: a to aa turns aba into aabaa.
    for (std::size_t at = result.find(mark); at != std::string::npos;
         at = result.find(mark, at + with.size()))
        result.replace(at, mark.size(), with);
    return result;
}

}  // namespace Quorrel::Extensions
