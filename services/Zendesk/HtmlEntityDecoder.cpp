/*
 * Replaces character references in text with their UTF-8 bytes in a single pass from left to
 * right. Decode copies plain runs and cuts out each candidate between '&' and ';', EntityResolve
 * turns it into a code point by number or by table lookup, and EntityAppendUtf8 writes that out.
 * Decoded output is not scanned again, so "&amp;lt;" becomes "&lt;" and stops there.
 */
#include "services/Zendesk/HtmlEntityDecoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace Quorrel::Zendesk {

namespace {

// Sorted by name, for a binary search.
constexpr std::array<std::pair<std::string_view, char32_t>, 48> kEntityNames{{
    {"Aacute", 0xC1},   {"Eacute", 0xC9},  {"Ntilde", 0xD1}, {"Ouml", 0xD6},    {"Uuml", 0xDC},
    {"aacute", 0xE1},   {"acirc", 0xE2},   {"agrave", 0xE0}, {"amp", 0x26},     {"apos", 0x27},
    {"auml", 0xE4},     {"bull", 0x2022},  {"ccedil", 0xE7}, {"copy", 0xA9},    {"deg", 0xB0},
    {"eacute", 0xE9},   {"ecirc", 0xEA},   {"egrave", 0xE8}, {"euro", 0x20AC},  {"gt", 0x3E},
    {"hellip", 0x2026}, {"iacute", 0xED},  {"iexcl", 0xA1},  {"iquest", 0xBF},  {"laquo", 0xAB},
    {"ldquo", 0x201C},  {"lsquo", 0x2018}, {"lt", 0x3C},     {"mdash", 0x2014}, {"middot", 0xB7},
    {"nbsp", 0xA0},     {"ndash", 0x2013}, {"ntilde", 0xF1}, {"oacute", 0xF3},  {"ocirc", 0xF4},
    {"ouml", 0xF6},     {"pound", 0xA3},   {"quot", 0x22},   {"raquo", 0xBB},   {"rdquo", 0x201D},
    {"reg", 0xAE},      {"rsquo", 0x2019}, {"szlig", 0xDF},  {"times", 0xD7},   {"trade", 0x2122},
    {"uacute", 0xFA},   {"ucirc", 0xFB},   {"uuml", 0xFC},
}};

// Writes one code point as one to four bytes, six bits to each trailing byte. For example 0xE9
// gives C3 A9 and 0x20AC gives E2 82 AC.
void EntityAppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the range have no valid UTF-8 form, and 0 would put a NUL byte in
    // the text.
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool EntityIsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character EntityIsHex has accepted; for others the result is meaningless.
int EntityHexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// The character the reference between '&' and ';' names, or nothing.
bool EntityResolve(std::string_view name, char32_t& out) {
    // A lone "#" is too short for this branch and fails the name lookup instead.
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        std::uint32_t value = 0;
        // For "#xE9" the value goes 14, then 14 * 16 + 9 = 233. The cap at each step also prevents
        // overflow, since 0x110000 * 16 + 15 still fits in 32 bits.
        for (char c : digits) {
            if (hex ? !EntityIsHex(c) : (c < '0' || c > '9')) return false;
            // Past the last character: kept saturated, it decodes as U+FFFD.
            value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + (hex ? EntityHexValue(c) : c - '0'),
                                            0x110000);
        }
        out = value;
        return true;
    }
    // The comparison is by byte and case-sensitive, so capitals sort before small letters; a new
    // table entry must keep that order or the search can miss names.
    const auto found =
        std::lower_bound(kEntityNames.begin(), kEntityNames.end(), name,
                         [](const auto& entry, std::string_view key) { return entry.first < key; });
    // lower_bound gives the nearest name not below the key, so "am" lands on "amp" and must be
    // rejected here.
    if (found == kEntityNames.end() || found->first != name) return false;
    out = found->second;
    return true;
}

}  // namespace

std::string HtmlEntityDecoder::Decode(std::string_view text) {
    std::string out;
    // One reservation is enough, because no reference decodes to more bytes than it takes up.
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t amp = text.find('&', at);
        if (amp == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, amp - at));
        // References are short; a ';' further away is not the end of this one.
        const std::size_t semi = text.substr(amp + 1, 32).find(';');
        char32_t decoded = 0;
        if (semi != std::string_view::npos && EntityResolve(text.substr(amp + 1, semi), decoded)) {
            EntityAppendUtf8(out, decoded);
            // semi counts from the character after '&'. In "a&lt;b" amp is 1 and semi is 2, so
            // reading resumes at 5, on the 'b'.
            at = amp + semi + 2;
        } else {
            // Only the '&' is consumed, so a reference starting right after it is still found:
            // "&&amp;" gives "&&".
            out += '&';
            at = amp + 1;
        }
    }
    return out;
}

}  // namespace Quorrel::Zendesk
