#include "engine/Text/NumberFormatter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "engine/Text/Culture.h"
#include "engine/Text/Digits.h"
#include "engine/Text/FormatException.h"

namespace eng {

namespace {

// The exact value of a double has at most 767 significant digits; rounding can add one.
constexpr int kMaxDigits = 800;
// Fraction digits past the last one a double can have (1074) change nothing.
constexpr int kMaxFixedDecimals = 1100;
// Group separators an integer part can need (a double has at most 309 integer digits).
constexpr int kMaxGroups = 400;

// The largest precision a standard format takes. Format strings come from downloaded string tables, and
// nine digits of precision would let one item ask for gigabytes.
constexpr int kMaxPrecision = 1000;

constexpr int kDoubleShortestWidth = 15;
constexpr int kFloatShortestWidth = 7;
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;

// A number as significant decimal digits: value = 0.d1d2d3... x 10^scale. No trailing zeros; zero has
// no digits and scale 0.
struct Digits {
    char digit[kMaxDigits + 2];
    int count = 0;
    int scale = 0;
    bool negative = false;
    // Floating-point numbers keep their sign when they round to zero ("-0"); integers do not.
    bool floating = false;

    bool isZero() const { return count == 0; }
    // The digit at position `index` from the left, '0' past the end.
    char at(int index) const { return index >= 0 && index < count ? digit[index] : '0'; }
};

// Loads digits written by to_chars (fixed or scientific, no sign) into `d`.
void load(Digits& d, const char* text, const char* end) {
    d.count = 0;
    int beforePoint = -1;
    int exponent = 0;
    int all = 0;  // digits seen, leading zeros included
    int leadingZeros = 0;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            beforePoint = all;
            continue;
        }
        if (d.count == 0 && *p == '0') {
            ++leadingZeros;
        } else if (d.count < kMaxDigits) {
            d.digit[d.count++] = *p;
        }
        ++all;
    }
    if (beforePoint < 0) beforePoint = all;
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    while (d.count > 0 && d.digit[d.count - 1] == '0') --d.count;
    d.scale = d.count == 0 ? 0 : beforePoint - leadingZeros + exponent;
    d.digit[d.count] = '\0';
}

// Keeps the digits left of position `pos` (counted from the first digit), rounding half up on the digit
// at `pos` unless the digits are already rounded there.
void round(Digits& d, int pos, bool alreadyRounded) {
    int i = std::clamp(pos, 0, d.count);
    if (i == pos && i < d.count && !alreadyRounded && d.digit[i] >= '5') {
        while (i > 0 && d.digit[i - 1] == '9') --i;
        if (i > 0) {
            ++d.digit[i - 1];
        } else {
            ++d.scale;
            d.digit[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d.digit[i - 1] == '0') --i;
    }
    if (i == 0) {
        if (!d.floating) d.negative = false;
        d.scale = 0;
    }
    d.count = i;
    d.digit[i] = '\0';
}

void loadInteger(Digits& d, std::uint64_t magnitude, bool negative) {
    const fmt::format_int text(magnitude);
    load(d, text.data(), text.data() + text.size());
    d.negative = negative;
    d.floating = false;
}

// Digits after the decimal point in the exact decimal expansion of `v` (0 for whole numbers).
int exactFractionDigits(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = 0;
    if (biased == 0) {
        exponent = -1074;
    } else {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (mantissa == 0) return 0;
    exponent += std::countr_zero(mantissa);
    return exponent < 0 ? -exponent : 0;
}

// Exact digits of |v| rounded to `decimals` places after the point, half away from zero. to_chars rounds
// the exact value correctly but breaks ties to even, so ties are found and rounded here.
void loadFixed(Digits& d, double v, int decimals) {
    decimals = std::min(decimals, kMaxFixedDecimals);
    char text[kMaxFixedDecimals + 340];
    const bool tie = exactFractionDigits(v) == decimals + 1;
    const auto r = std::to_chars(text, text + sizeof(text), std::fabs(v), std::chars_format::fixed,
                                 tie ? decimals + 1 : decimals);
    load(d, text, r.ptr);
    if (tie) round(d, d.scale + decimals, false);
}

// Digits of |v| rounded to `significant` digits, half away from zero.
void loadSignificant(Digits& d, double v, int significant) {
    significant = std::clamp(significant, 1, kMaxDigits - 1);
    char text[kMaxDigits + 40];
    const double magnitude = std::fabs(v);
    const auto r =
        std::to_chars(text, text + sizeof(text), magnitude, std::chars_format::scientific, significant - 1);
    load(d, text, r.ptr);
    if (d.isZero()) return;
    // Where the rounding happened, as places after the point (negative: left of it).
    const int decimals = significant - d.scale;
    const int fraction = exactFractionDigits(magnitude);
    if (decimals >= 0) {
        if (fraction == decimals + 1) loadFixed(d, magnitude, decimals);
        return;
    }
    if (fraction != 0) return;
    // A whole number rounded left of the point: a tie when the dropped digits read 5 then zeros.
    char whole[340];
    const auto w = std::to_chars(whole, whole + sizeof(whole), magnitude, std::chars_format::fixed, 0);
    const int length = static_cast<int>(w.ptr - whole);
    const int first = length + decimals;  // the first dropped digit
    if (first < 0 || whole[first] != '5') return;
    for (int i = first + 1; i < length; ++i) {
        if (whole[i] != '0') return;
    }
    load(d, whole, w.ptr);
    round(d, d.scale + decimals, false);
}

template <class F>
void loadShortest(Digits& d, F v) {
    char text[64];
    const auto r = std::to_chars(text, text + sizeof(text), std::fabs(v), std::chars_format::scientific);
    load(d, text, r.ptr);
}

// ---- Standard formats -------------------------------------------------------------------------------

// The parts of a standard format item: its letter and its precision.
struct FormatItem {
    char letter;    // '\0' for a custom pattern
    int precision;  // -1 when none is given
};

FormatItem parseFormatItem(std::string_view format) {
    if (format.empty()) return {'G', -1};
    const char c = format[0];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return {'\0', -1};
    if (format.size() == 1) return {c, -1};
    if (format.size() > 10) return {'\0', -1};
    int precision = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return {'\0', -1};
        precision = precision * 10 + (format[i] - '0');
    }
    if (precision > kMaxPrecision) throw FormatException("Precision specifier was too large.");
    return {c, precision};
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

void appendExponent(std::string& out, int value, char letter, int minDigits, bool showPlus,
                    const Culture::Data& c) {
    out.push_back(letter);
    if (value < 0) {
        out += c.negativeSign;
        value = -value;
    } else if (showPlus) {
        out += c.positiveSign;
    }
    appendDecimal(out, static_cast<std::uint64_t>(value), minDigits);
}

// Positions, counted from the decimal point leftwards, after which a group separator goes, for an
// integer part of `digits` digits. The last group size repeats; a size of 0 ends grouping.
int groupBoundaries(const std::vector<int>& sizes, int digits, int* outBoundaries, int capacity) {
    int n = 0;
    if (sizes.empty() || sizes[0] <= 0) return 0;
    std::size_t index = 0;
    int total = sizes[0];
    while (total < digits && n < capacity) {
        outBoundaries[n++] = total;
        if (index + 1 < sizes.size()) ++index;
        if (sizes[index] <= 0) break;
        total += sizes[index];
    }
    return n;
}

// Integer part, then `decimals` digits after `decimalSeparator`; grouped when a separator is given.
void appendFixed(std::string& out, const Digits& d, int decimals, const std::vector<int>* groupSizes,
                 std::string_view groupSeparator, std::string_view decimalSeparator) {
    int index = 0;
    int integerDigits = d.scale;
    if (integerDigits > 0) {
        int boundaries[kMaxGroups];
        int n = 0;
        if (groupSizes != nullptr && !groupSeparator.empty())
            n = groupBoundaries(*groupSizes, integerDigits, boundaries, kMaxGroups);
        for (int remaining = integerDigits - 1; remaining >= 0; --remaining) {
            out.push_back(d.at(index++));
            if (n > 0 && remaining == boundaries[n - 1]) {
                out += groupSeparator;
                --n;
            }
        }
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out += decimalSeparator;
        if (integerDigits < 0) {
            const int zeros = std::min(-integerDigits, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out.push_back(d.at(index++));
    }
}

void appendScientific(std::string& out, const Digits& d, int digits, char letter, const Culture::Data& c) {
    out.push_back(d.at(0));
    if (digits != 1) {
        out += c.numberDecimalSeparator;
        for (int i = 1; i < digits; ++i) out.push_back(d.at(i));
    }
    appendExponent(out, d.isZero() ? 0 : d.scale - 1, letter, 3, true, c);
}

void appendGeneral(std::string& out, const Digits& d, int maxDigits, char letter, const Culture::Data& c) {
    int position = d.scale;
    bool scientific = false;
    if (position > maxDigits || position < -3) {
        position = 1;
        scientific = true;
    }
    int index = 0;
    if (position > 0) {
        for (; position > 0; --position) out.push_back(d.at(index++));
    } else {
        out.push_back('0');
    }
    if (index < d.count || position < 0) {
        out += c.numberDecimalSeparator;
        for (; position < 0; ++position) out.push_back('0');
        while (index < d.count) out.push_back(d.digit[index++]);
    }
    if (scientific) appendExponent(out, d.scale - 1, letter, 2, true, c);
}

// Writes a sign pattern: '#' the number, '-' the negative sign, '$' the currency symbol, '%' the percent
// symbol, anything else as it stands.
template <class Number>
void appendPattern(std::string& out, std::string_view pattern, const Culture::Data& c, Number number) {
    for (const char ch : pattern) {
        switch (ch) {
            case '#':
                number();
                break;
            case '-':
                out += c.negativeSign;
                break;
            case '$':
                out += c.currencySymbol;
                break;
            case '%':
                out += c.percentSymbol;
                break;
            default:
                out.push_back(ch);
                break;
        }
    }
}

template <std::size_t N>
std::string_view pick(const std::string_view (&patterns)[N], int index, int fallback) {
    return patterns[index >= 0 && static_cast<std::size_t>(index) < N ? index : fallback];
}

constexpr std::string_view kNegativeNumber[] = {"(#)", "-#", "- #", "#-", "# -"};
constexpr std::string_view kPositiveCurrency[] = {"$#", "#$", "$ #", "# $"};
constexpr std::string_view kNegativeCurrency[] = {"($#)", "-$#",  "$-#",   "$#-",   "(#$)", "-#$",
                                                  "#-$",  "#$-",  "-# $",  "-$ #",  "# $-", "$ #-",
                                                  "$ -#", "#- $", "($ #)", "(# $)", "$- #"};
constexpr std::string_view kPositivePercent[] = {"# %", "#%", "%#", "% #"};
constexpr std::string_view kNegativePercent[] = {"-# %", "-#%",  "-%#",  "%-#",  "%#-",  "#-%",
                                                 "#%-",  "-% #", "# %-", "% #-", "% -#", "#- %"};

// The standard formats that work on digits: C, E, F, G, N, P. `precision` < 0 takes the culture's
// default. Floating-point digits arrive already rounded where these formats cut them.
void appendStandard(std::string& out, Digits& d, char letter, int precision, const Culture::Data& c,
                    bool alreadyRounded) {
    switch (upper(letter)) {
        case 'C': {
            if (precision < 0) precision = c.currencyDecimalDigits;
            round(d, d.scale + precision, alreadyRounded);
            const auto number = [&] {
                appendFixed(out, d, precision, &c.currencyGroupSizes, c.currencyGroupSeparator,
                            c.currencyDecimalSeparator);
            };
            if (d.negative) {
                appendPattern(out, pick(kNegativeCurrency, c.currencyNegativePattern, 0), c, number);
            } else {
                appendPattern(out, pick(kPositiveCurrency, c.currencyPositivePattern, 0), c, number);
            }
            return;
        }
        case 'F':
            if (precision < 0) precision = c.numberDecimalDigits;
            round(d, d.scale + precision, alreadyRounded);
            if (d.negative) out += c.negativeSign;
            appendFixed(out, d, precision, nullptr, {}, c.numberDecimalSeparator);
            return;
        case 'N': {
            if (precision < 0) precision = c.numberDecimalDigits;
            round(d, d.scale + precision, alreadyRounded);
            const auto number = [&] {
                appendFixed(out, d, precision, &c.numberGroupSizes, c.numberGroupSeparator,
                            c.numberDecimalSeparator);
            };
            if (d.negative) {
                appendPattern(out, pick(kNegativeNumber, c.numberNegativePattern, 1), c, number);
            } else {
                number();
            }
            return;
        }
        case 'E': {
            if (precision < 0) precision = 6;
            const int digits = precision + 1;
            round(d, digits, alreadyRounded);
            if (d.negative) out += c.negativeSign;
            appendScientific(out, d, digits, letter == 'e' ? 'e' : 'E', c);
            return;
        }
        case 'G': {
            const int digits = precision < 1 ? std::max(d.count, 1) : precision;
            round(d, digits, alreadyRounded);
            if (d.negative) out += c.negativeSign;
            appendGeneral(out, d, digits, letter == 'g' ? 'e' : 'E', c);
            return;
        }
        case 'P': {
            if (precision < 0) precision = c.percentDecimalDigits;
            d.scale += d.isZero() ? 0 : 2;
            round(d, d.scale + precision, alreadyRounded);
            const auto number = [&] {
                appendFixed(out, d, precision, &c.percentGroupSizes, c.percentGroupSeparator,
                            c.percentDecimalSeparator);
            };
            if (d.negative) {
                appendPattern(out, pick(kNegativePercent, c.percentNegativePattern, 0), c, number);
            } else {
                appendPattern(out, pick(kPositivePercent, c.percentPositivePattern, 0), c, number);
            }
            return;
        }
        default:
            throw FormatException("Format specifier was invalid.");
    }
}

// ---- Custom patterns --------------------------------------------------------------------------------

constexpr std::string_view kPerMille = "\u2030";

bool startsPerMille(std::string_view format, std::size_t at) {
    return format.substr(at, kPerMille.size()) == kPerMille;
}

// Skips a quoted literal or an escape starting at `ioPos` (on the quote or backslash).
void skipLiteral(std::string_view format, std::size_t& ioPos) {
    const char ch = format[ioPos++];
    if (ch == '\\') {
        if (ioPos < format.size()) ++ioPos;
        return;
    }
    while (ioPos < format.size() && format[ioPos++] != ch) {
    }
}

// Start of section `index` (0 positive, 1 negative, 2 zero); 0 when it is missing or empty.
std::size_t findSection(std::string_view format, int index) {
    if (index == 0) return 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        if (ch == '\'' || ch == '"' || ch == '\\') {
            skipLiteral(format, i);
            continue;
        }
        ++i;
        if (ch == ';' && --index == 0) return i < format.size() && format[i] != ';' ? i : 0;
    }
    return 0;
}

// What a section asks for, from one pass over its characters.
struct Section {
    std::size_t start = 0;
    int placeholders = 0;     // '0' and '#'
    int integerSlots = 0;     // placeholders before the decimal point
    int firstZero = INT_MAX;  // index of the first '0'
    int afterLastZero = 0;    // index just after the last '0'
    int scaleAdjust = 0;      // from '%', per mille and scaling commas
    bool grouping = false;
    bool scientific = false;
};

Section analyse(std::string_view format, std::size_t start) {
    Section s;
    s.start = start;
    int decimalAt = -1;
    int commaAt = -1;  // placeholder count at the latest run of commas
    int commaRun = 0;
    std::size_t i = start;
    while (i < format.size() && format[i] != ';') {
        const char ch = format[i];
        switch (ch) {
            case '#':
                ++s.placeholders;
                break;
            case '0':
                s.firstZero = std::min(s.firstZero, s.placeholders);
                s.afterLastZero = ++s.placeholders;
                break;
            case '.':
                if (decimalAt < 0) decimalAt = s.placeholders;
                break;
            case ',':
                // Commas count only between the first placeholder and the decimal point.
                if (s.placeholders > 0 && decimalAt < 0) {
                    if (commaAt == s.placeholders) {
                        ++commaRun;
                        break;
                    }
                    if (commaAt >= 0) s.grouping = true;
                    commaAt = s.placeholders;
                    commaRun = 1;
                }
                break;
            case '%':
                s.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
            case '\\':
                skipLiteral(format, i);
                continue;
            case 'E':
            case 'e': {
                const bool sign = i + 1 < format.size() && (format[i + 1] == '+' || format[i + 1] == '-');
                const std::size_t zero = i + 1 + (sign ? 1 : 0);
                if (zero < format.size() && format[zero] == '0') {
                    i = zero;
                    while (i < format.size() && format[i] == '0') ++i;
                    s.scientific = true;
                    continue;
                }
                break;
            }
            default:
                if (startsPerMille(format, i)) {
                    s.scaleAdjust += 3;
                    i += kPerMille.size();
                    continue;
                }
                break;
        }
        ++i;
    }
    s.integerSlots = decimalAt < 0 ? s.placeholders : decimalAt;
    if (commaAt >= 0) {
        // Commas right before the decimal point divide by 1000 each; elsewhere they ask for grouping.
        if (commaAt == s.integerSlots) {
            s.scaleAdjust -= 3 * commaRun;
        } else {
            s.grouping = true;
        }
    }
    return s;
}

// Writes a number by a custom pattern. `d` is rounded here, to the places the pattern shows.
void appendCustom(std::string& out, Digits& d, std::string_view format, const Culture::Data& c) {
    std::size_t sectionStart = findSection(format, d.isZero() ? 2 : d.negative ? 1 : 0);
    Section s;
    while (true) {
        s = analyse(format, sectionStart);
        if (d.isZero()) {
            if (!d.floating) d.negative = false;
            d.scale = 0;
            break;
        }
        d.scale += s.scaleAdjust;
        const int fractionSlots = s.placeholders - s.integerSlots;
        round(d, s.scientific ? s.placeholders : d.scale + fractionSlots, false);
        if (d.isZero()) {
            // Rounded away: the zero section, when there is one, takes over.
            const std::size_t zeroSection = findSection(format, 2);
            if (zeroSection != sectionStart) {
                sectionStart = zeroSection;
                continue;
            }
        }
        break;
    }

    const int minInteger = s.firstZero < s.integerSlots ? s.integerSlots - s.firstZero : 0;
    const int minFraction = s.afterLastZero > s.integerSlots ? s.afterLastZero - s.integerSlots : 0;
    const int fractionSlots = s.placeholders - s.integerSlots;
    // Digits of the number left of the point (in scientific form, as many as the pattern has slots).
    const int integerDigits = s.scientific ? s.integerSlots : std::max(d.scale, 0);
    const int exponent = s.scientific && !d.isZero() ? d.scale - s.integerSlots : 0;
    // In scientific form the digits fill the slots from the first one; otherwise digit k sits at power
    // scale - 1 - k.
    const int firstPower = s.scientific ? s.integerSlots - 1 : d.scale - 1;
    const auto digitAtPower = [&](int power) { return d.at(firstPower - power); };
    const int lowestPower = firstPower - (d.count - 1);  // power of the last significant digit

    int boundaries[kMaxGroups];
    int boundaryCount = 0;
    if (s.grouping && !c.numberGroupSeparator.empty()) {
        const int groupedDigits = std::max(minInteger, s.scientific ? s.integerSlots : d.scale);
        boundaryCount = groupBoundaries(c.numberGroupSizes, groupedDigits, boundaries, kMaxGroups);
    }
    const auto appendIntegerDigit = [&](int power, char digit) {
        out.push_back(digit);
        if (boundaryCount > 0 && power >= 1 && power == boundaries[boundaryCount - 1]) {
            out += c.numberGroupSeparator;
            --boundaryCount;
        }
    };

    const std::size_t begin = out.size();
    bool extraWritten = false;  // integer digits beyond the pattern's slots go at its first slot
    bool decimalWritten = false;
    bool exponentWritten = false;
    int slot = 0;  // placeholders passed so far
    std::size_t i = s.start;
    const auto writeExtraDigits = [&] {
        if (extraWritten) return;
        extraWritten = true;
        for (int power = integerDigits - 1; power >= s.integerSlots; --power)
            appendIntegerDigit(power, digitAtPower(power));
    };
    while (i < format.size() && format[i] != ';') {
        const char ch = format[i];
        switch (ch) {
            case '#':
            case '0': {
                writeExtraDigits();
                if (slot < s.integerSlots) {
                    const int power = s.integerSlots - 1 - slot;
                    if (s.scientific || power < integerDigits) {
                        appendIntegerDigit(power, digitAtPower(power));
                    } else if (power < minInteger) {
                        appendIntegerDigit(power, '0');
                    }
                } else {
                    const int place = slot - s.integerSlots + 1;  // 1 for the first digit after the point
                    if (-place >= lowestPower && !d.isZero()) {
                        out.push_back(digitAtPower(-place));
                    } else if (place <= minFraction) {
                        out.push_back('0');
                    }
                }
                ++slot;
                break;
            }
            case '.':
                writeExtraDigits();
                if (!decimalWritten && slot == s.integerSlots) {
                    const bool fractionLeft = !d.isZero() && lowestPower < 0;
                    if (minFraction > 0 || (fractionSlots > 0 && fractionLeft)) {
                        out += c.numberDecimalSeparator;
                        decimalWritten = true;
                    }
                }
                break;
            case ',':
                break;
            case '%':
                out += c.percentSymbol;
                break;
            case '\'':
            case '"': {
                ++i;
                while (i < format.size() && format[i] != ch) out.push_back(format[i++]);
                break;
            }
            case '\\':
                if (i + 1 < format.size()) out.push_back(format[++i]);
                break;
            case 'E':
            case 'e': {
                const bool sign = i + 1 < format.size() && (format[i + 1] == '+' || format[i + 1] == '-');
                std::size_t zero = i + 1 + (sign ? 1 : 0);
                if (s.scientific && !exponentWritten && zero < format.size() && format[zero] == '0') {
                    int zeros = 0;
                    while (zero < format.size() && format[zero] == '0') ++zero, ++zeros;
                    appendExponent(out, exponent, ch, std::min(zeros, 10), sign && format[i + 1] == '+', c);
                    exponentWritten = true;
                    i = zero;
                    continue;
                }
                // Not an exponent (or a second one): the letter, sign and zeros as they stand.
                out.push_back(ch);
                ++i;
                if (sign) out.push_back(format[i++]);
                while (i < format.size() && format[i] == '0') out.push_back(format[i++]);
                continue;
            }
            default:
                if (startsPerMille(format, i)) {
                    out += c.perMilleSymbol;
                    i += kPerMille.size();
                    continue;
                }
                out.push_back(ch);
                break;
        }
        ++i;
    }
    // The first section carries the sign itself; a value rounded to zero shows it only when something
    // was written.
    if (d.negative && s.start == 0 && (d.scale != 0 || out.size() > begin)) out.insert(begin, c.negativeSign);
}

// ---- Entry points -----------------------------------------------------------------------------------

void appendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t bits,
                   int byteWidth, std::string_view format, const Culture& culture) {
    const Culture::Data& c = culture.data();
    const FormatItem item = parseFormatItem(format);
    const char letter = upper(item.letter);
    if ((letter == 'G' && item.precision < 1) || letter == 'D') {
        if (negative) out += c.negativeSign;
        appendDecimal(out, magnitude, letter == 'D' ? std::max(item.precision, 1) : 1);
        return;
    }
    if (letter == 'X' || letter == 'B') {
        const std::uint64_t mask =
            byteWidth >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * byteWidth)) - 1;
        const std::uint64_t value = bits & mask;
        const std::string text = letter == 'B'        ? fmt::format("{:b}", value)
                                 : item.letter == 'x' ? fmt::format("{:x}", value)
                                                      : fmt::format("{:X}", value);
        const int width = std::max(item.precision, 1);
        if (width > static_cast<int>(text.size()))
            out.append(static_cast<std::size_t>(width) - text.size(), '0');
        out += text;
        return;
    }
    Digits d;
    loadInteger(d, magnitude, negative);
    if (item.letter == '\0') {
        appendCustom(out, d, format, c);
        return;
    }
    if (letter == 'R') throw FormatException("Format specifier was invalid.");
    appendStandard(out, d, item.letter, item.precision, c, false);
}

template <class F>
void appendFloating(std::string& out, F value, std::string_view format, const Culture& culture,
                    int shortestWidth, int customDigits) {
    const Culture::Data& c = culture.data();
    if (std::isnan(value)) {
        out += c.nanSymbol;
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
        return;
    }
    const FormatItem item = parseFormatItem(format);
    const double exact = static_cast<double>(value);  // widening keeps the exact value
    Digits d;
    d.floating = true;
    const auto finish = [&](char letter, int precision) {
        d.negative = std::signbit(value);
        appendStandard(out, d, letter, precision, c, true);
    };
    switch (upper(item.letter)) {
        case '\0':
            if (value != 0) loadSignificant(d, exact, customDigits);
            d.negative = std::signbit(value);
            appendCustom(out, d, format, c);
            return;
        case 'R':
        case 'G':
            if (upper(item.letter) == 'R' || item.precision < 1) {
                loadShortest(d, value);
                finish(item.letter == 'r'   ? 'g'
                       : item.letter == 'R' ? 'G'
                                            : item.letter,
                       std::max(d.count, shortestWidth));
                return;
            }
            loadSignificant(d, exact, item.precision);
            finish(item.letter, item.precision);
            return;
        case 'E': {
            const int precision = item.precision < 0 ? 6 : item.precision;
            loadSignificant(d, exact, precision + 1);
            finish(item.letter, precision);
            return;
        }
        case 'F':
        case 'N':
        case 'C':
        case 'P': {
            const char letter = upper(item.letter);
            int precision = item.precision;
            if (precision < 0) {
                precision = letter == 'C'   ? c.currencyDecimalDigits
                            : letter == 'P' ? c.percentDecimalDigits
                                            : c.numberDecimalDigits;
            }
            loadFixed(d, exact, letter == 'P' ? precision + 2 : precision);
            finish(item.letter, precision);
            return;
        }
        default:
            throw FormatException("Format specifier was invalid.");
    }
}

}  // namespace

void NumberFormatter::appendSigned(std::string& out, std::int64_t value, int byteWidth,
                                   std::string_view format, const Culture& culture) {
    const auto bits = static_cast<std::uint64_t>(value);
    appendInteger(out, value < 0, value < 0 ? 0 - bits : bits, bits, byteWidth, format, culture);
}

void NumberFormatter::appendUnsigned(std::string& out, std::uint64_t value, int byteWidth,
                                     std::string_view format, const Culture& culture) {
    appendInteger(out, false, value, value, byteWidth, format, culture);
}

void NumberFormatter::appendDouble(std::string& out, double value, std::string_view format,
                                   const Culture& culture) {
    appendFloating(out, value, format, culture, kDoubleShortestWidth, kDoubleCustomDigits);
}

void NumberFormatter::appendFloat(std::string& out, float value, std::string_view format,
                                  const Culture& culture) {
    appendFloating(out, value, format, culture, kFloatShortestWidth, kFloatCustomDigits);
}

}  // namespace eng
