/*
 * Measures, cuts and converts UTF-8 text by UTF-16 index. The substring and removal functions turn
 * their indexes into byte offsets with byteOffset, telling it which side of a surrogate pair to
 * take, and then copy bytes. Each lookup walks from the start of the text, so its cost grows with
 * the index.
 */
#include "engine/Text/Utf16.h"

#include <algorithm>
#include <cstdint>

#include "engine/Text/ArgumentOutOfRangeException.h"

namespace eng {

namespace {

// Matters just for an index that falls between the halves of a pair. In "a😀b" index 2 is such a
// place: Before gives byte 1, After gives byte 5.
enum class InsidePair { Before, After };

// Byte offset of UTF-16 index `index`; an index between the two halves of a pair moves before the pair
// or after it. An index past the end throws.
std::size_t byteOffset(std::string_view text, std::size_t index, InsidePair inside, const char* parameter) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (units < index && pos < text.size()) {
        const std::size_t at = pos;
        const int width = utf16Units(decodeUtf8(text, pos));
        if (width == 2 && units + 1 == index) return inside == InsidePair::Before ? at : pos;
        units += static_cast<std::size_t>(width);
    }
    // The text ran out first. An index equal to the length passes and gives the byte size, so a
    // cut at the very end is allowed.
    if (units < index) {
        throw ArgumentOutOfRangeException(std::string(parameter) +
                                          ": Index was out of range. Must be non-negative and less than or "
                                          "equal to the length of the string.");
    }
    return pos;
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            ++units;
        } else {
            units += static_cast<std::size_t>(utf16Units(decodeUtf8(text, pos)));
        }
    }
    return units;
}

std::string substringUtf16(std::string_view text, std::size_t start) {
    return std::string(text.substr(byteOffset(text, start, InsidePair::After, "startIndex")));
}

std::string substringUtf16(std::string_view text, std::size_t start, std::size_t length) {
    const std::size_t from = byteOffset(text, start, InsidePair::After, "startIndex");
    // start + length would wrap round to a small index and slip past the range check in
    // byteOffset.
    if (length > SIZE_MAX - start)
        throw ArgumentOutOfRangeException(
            "length: Index and length must refer to a location within the string.");
    // The start moves after a split pair and the end moves before it, so neither half is kept.
    // With both indexes inside the same pair, as for start 2 and length 0 in "a😀b", from is 5 and
    // to is 1, hence the test before the subtraction.
    const std::size_t to = byteOffset(text, start + length, InsidePair::Before, "length");
    return from < to ? std::string(text.substr(from, to - from)) : std::string();
}

std::string removeUtf16(std::string_view text, std::size_t start) {
    return std::string(text.substr(0, byteOffset(text, start, InsidePair::Before, "startIndex")));
}

std::string removeUtf16(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t keepTo = byteOffset(text, start, InsidePair::Before, "startIndex");
    // Needed because an index inside a pair would otherwise widen to the whole pair and remove it
    // with a count of 0. The start has already been checked, so a bad one still throws.
    if (count == 0) return std::string(text);
    if (count > SIZE_MAX - start)
        throw ArgumentOutOfRangeException(
            "count: Index and count must refer to a location within the string.");
    // Here the directions are reversed so that the cut grows: removing 1 unit at index 2 of "a😀b"
    // keeps bytes up to 1 and from 5 on, which leaves "ab".
    const std::size_t keepFrom = byteOffset(text, start + count, InsidePair::After, "count");
    std::string out(text.substr(0, keepTo));
    out.append(text.substr(std::max(keepFrom, keepTo)));
    return out;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    // Enough room without growing, as UTF-8 takes at least one byte for each UTF-16 unit.
    out.reserve(text.size());
    for (const char16_t unit : Utf16Units(text)) out.push_back(unit);
    return out;
}

std::string fromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The low half is then
            // skipped by the extra step of i.
            appendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

}  // namespace eng
