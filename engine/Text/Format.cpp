/*
 * Fills composite format strings such as "{0,-8:N2}": one pass copies plain text, turns doubled
 * braces into single ones and hands each item to its argument, which appends itself to the output.
 * Padding is then worked out from what the argument wrote. A malformed item throws
 * FormatException, and text appended before it stays in the output.
 */
#include "engine/Text/Format.h"

#include "engine/Text/Utf16.h"

namespace eng {

namespace {

// Composite items are limited like the runtime's: indexes and widths below one million.
constexpr int kItemLimit = 1'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int readNumber(std::string_view format, std::size_t& ioPos) {
    if (ioPos >= format.size() || !isDigit(format[ioPos])) throw FormatException();
    int value = 0;
    while (ioPos < format.size() && isDigit(format[ioPos])) {
        value = value * 10 + (format[ioPos++] - '0');
        // Checked after each digit, so the value is below one million before the next
        // multiplication and cannot overflow an int.
        if (value >= kItemLimit) throw FormatException();
    }
    return value;
}

void skipSpaces(std::string_view format, std::size_t& ioPos) {
    while (ioPos < format.size() && format[ioPos] == ' ') ++ioPos;
}

}  // namespace

void appendFormat(std::string& out, const Culture& culture, std::string_view format,
                  std::span<const FormatArg> args) {
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t brace = format.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(format.substr(i));
            return;
        }
        out.append(format.substr(i, brace - i));
        // Doubled braces are handled before items, so "{{0}}" gives the text "{0}".
        const bool doubled = brace + 1 < format.size() && format[brace + 1] == format[brace];
        if (doubled) {
            out.push_back(format[brace]);
            i = brace + 2;
            continue;
        }
        if (format[brace] == '}') throw FormatException();

        std::size_t p = brace + 1;
        const int index = readNumber(format, p);
        skipSpaces(format, p);
        int width = 0;
        bool leftAligned = false;
        if (p < format.size() && format[p] == ',') {
            ++p;
            skipSpaces(format, p);
            if (p < format.size() && format[p] == '-') {
                leftAligned = true;
                ++p;
            }
            width = readNumber(format, p);
            skipSpaces(format, p);
        }
        std::string_view itemFormat;
        if (p < format.size() && format[p] == ':') {
            const std::size_t start = ++p;
            // The item format ends at the first closing brace, so it cannot contain a brace
            // itself.
            while (p < format.size() && format[p] != '}') {
                if (format[p] == '{') throw FormatException();
                ++p;
            }
            itemFormat = format.substr(start, p - start);
        }
        if (p >= format.size() || format[p] != '}') throw FormatException();
        if (static_cast<std::size_t>(index) >= args.size()) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        }

        const std::size_t start = out.size();
        args[static_cast<std::size_t>(index)].append(out, itemFormat, culture);
        if (width > 0) {
            // The width counts UTF-16 units, not bytes: "é" takes two bytes but one unit, so width
            // 3 adds two spaces.
            const std::size_t units = utf16Length(std::string_view(out).substr(start));
            if (units < static_cast<std::size_t>(width)) {
                const std::size_t pad = static_cast<std::size_t>(width) - units;
                // For "ab", width -4 puts two spaces after the text and width 4 puts them before
                // it.
                if (leftAligned) {
                    out.append(pad, ' ');
                } else {
                    // Inserts in front of this item, not in front of the whole output.
                    out.insert(start, pad, ' ');
                }
            }
        }
        i = p + 1;
    }
}

std::string formatArgs(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    // A first guess of eight bytes per argument; the string still grows when needed.
    out.reserve(format.size() + 8 * args.size());
    appendFormat(out, culture, format, args);
    return out;
}

std::string toString(const FormatArg& value, std::string_view format, const Culture& culture) {
    std::string out;
    value.append(out, format, culture);
    return out;
}

}  // namespace eng
