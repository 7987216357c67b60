#pragma once
// Code-point helpers over UTF-8 text: decoding, encoding, invariant case mapping and white space.
//
// Invariant case mapping is Unicode's simple mapping (through ICU), one code point to one of the same
// UTF-16 width: "ǅ" upper-cases to "Ǆ" and lower-cases to "ǆ", "ß" stays "ß". The dotless i (U+0131)
// and the dotted capital I (U+0130) are left as they are, as the invariant culture does.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at byte offset `ioPos` and advances past it. A malformed byte decodes as
// U+FFFD and is skipped on its own, so every byte is consumed exactly once.
char32_t decodeUtf8(std::string_view text, std::size_t& ioPos);
// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF append U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

char32_t toUpperInvariant(char32_t codePoint);
char32_t toLowerInvariant(char32_t codePoint);
// The form ordinal ignore-case comparison compares: the invariant upper case, except that nothing beyond
// ASCII maps into ASCII (the long s U+017F stays, as the dotless i does), so ASCII text matches by ASCII
// rules alone.
char32_t toUpperOrdinal(char32_t codePoint);
// The runtime's white space: U+0009-U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028,
// U+2029, U+202F, U+205F and U+3000. The zero-width space U+200B is not white space.
bool isWhiteSpace(char32_t codePoint);
// UTF-16 code units the code point takes: 2 past U+FFFF, otherwise 1.
inline int utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

}  // namespace eng
