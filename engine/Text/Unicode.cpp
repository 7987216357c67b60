/*
 * Turns UTF-8 bytes into code points and back, and maps and classifies single code points.
 * decodeUtf8 moves the caller's offset forward, so repeated calls walk a text to its end even
 * through malformed bytes. The case maps answer ASCII themselves and ask ICU for the rest, and
 * toUpperOrdinal narrows the result of toUpperInvariant.
 */
#include "engine/Text/Unicode.h"

#include <unicode/uchar.h>

namespace eng {

// The offset must lie inside the text, since the lead byte is read without a check. Each failure
// below advances by one byte, so the bytes after a bad lead are decoded again on their own.
char32_t decodeUtf8(std::string_view text, std::size_t& ioPos) {
    const auto lead = static_cast<unsigned char>(text[ioPos]);
    if (lead < 0x80) {
        ++ioPos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 are left out because they could begin only overlong forms. For E2 82 AC the
    // lead gives extra = 2 and cp = 2; the next bytes make it 0x82 and then 0x20AC, the euro sign.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1Fu, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0Fu, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07u, minimum = 0x10000;
    } else {
        ++ioPos;
        return kReplacementCharacter;
    }
    // The text ends before the sequence does: E2 82 at the very end leaves 2 bytes where 3 are
    // needed. This keeps the loop below within the text.
    if (text.size() - ioPos <= static_cast<std::size_t>(extra)) {
        ++ioPos;
        return kReplacementCharacter;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[ioPos + k]);
        if ((next & 0xC0) != 0x80) {
            ++ioPos;
            return kReplacementCharacter;
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // Overlong forms, encoded surrogates and values past the last code point are malformed.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++ioPos;
        return kReplacementCharacter;
    }
    ioPos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Replacing the value before the length is chosen lets U+FFFD take the ordinary three-byte
    // branch.
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = kReplacementCharacter;
    if (cp > 0x10FFFF) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

namespace {

bool in(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// ICU's simple mapping, kept only when it keeps the UTF-16 width, so that mapped text indexes like the
// original.
char32_t sameWidth(char32_t original, UChar32 mapped) {
    const auto result = static_cast<char32_t>(mapped);
    return utf16Units(result) == utf16Units(original) ? result : original;
}

}  // namespace

char32_t toUpperInvariant(char32_t c) {
    if (c < 0x80) return in(c, 'a', 'z') ? c - 32 : c;
    // The invariant culture leaves the dotless i alone; ICU's root mapping would make it 'I'.
    if (c == 0x131 || c > 0x10FFFF) return c;
    return sameWidth(c, u_toupper(static_cast<UChar32>(c)));
}

char32_t toLowerInvariant(char32_t c) {
    if (c < 0x80) return in(c, 'A', 'Z') ? c + 32 : c;
    // Likewise the dotted capital I stays, where ICU would give 'i'.
    if (c == 0x130 || c > 0x10FFFF) return c;
    return sameWidth(c, u_tolower(static_cast<UChar32>(c)));
}

char32_t toUpperOrdinal(char32_t c) {
    const char32_t upper = toUpperInvariant(c);
    // Tests the result, not just the input: 'a' still becomes 'A', but U+017F, whose upper case is
    // 'S', is returned unchanged.
    return upper < 0x80 && c >= 0x80 ? c : upper;
}

bool isWhiteSpace(char32_t c) {
    if (c == ' ' || in(c, 0x09, 0x0D)) return true;
    // U+0085 is the lowest white space beyond the ASCII ones, so the rest of ASCII leaves here
    // without the longer test.
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || in(c, 0x2000, 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace eng
