#include "engine/Text/Unicode.h"

namespace eng {

char32_t decodeUtf8(std::string_view text, std::size_t& ioPos) {
    const auto lead = static_cast<unsigned char>(text[ioPos]);
    if (lead < 0x80) {
        ++ioPos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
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
bool isOdd(char32_t c) {
    return (c & 1u) != 0;
}

}  // namespace

char32_t toUpperInvariant(char32_t c) {
    if (c < 0x80) return in(c, 'a', 'z') ? c - 32 : c;
    if (c == 0xB5) return 0x39C;
    if (in(c, 0xE0, 0xFE)) return c == 0xF7 ? c : c - 32;
    if (c == 0xFF) return 0x178;
    if (in(c, 0x100, 0x12F) || in(c, 0x132, 0x137) || in(c, 0x14A, 0x177)) return isOdd(c) ? c - 1 : c;
    if (in(c, 0x139, 0x148) || in(c, 0x179, 0x17E)) return isOdd(c) ? c : c - 1;
    if (c == 0x17F) return 'S';
    if (in(c, 0x370, 0x3FF)) {
        if (c == 0x3AC) return 0x386;
        if (in(c, 0x3AD, 0x3AF)) return c - 37;
        if (c == 0x3C2) return 0x3A3;
        if (in(c, 0x3B1, 0x3CB)) return c - 32;
        if (c == 0x3CC) return 0x38C;
        if (in(c, 0x3CD, 0x3CE)) return c - 63;
        return c;
    }
    if (in(c, 0x430, 0x44F)) return c - 32;
    if (in(c, 0x450, 0x45F)) return c - 80;
    if (in(c, 0x1E00, 0x1E95) || in(c, 0x1EA0, 0x1EFF)) return isOdd(c) ? c - 1 : c;
    if (in(c, 0xFF41, 0xFF5A)) return c - 32;
    return c;
}

char32_t toLowerInvariant(char32_t c) {
    if (c < 0x80) return in(c, 'A', 'Z') ? c + 32 : c;
    if (in(c, 0xC0, 0xDE)) return c == 0xD7 ? c : c + 32;
    if (c == 0x178) return 0xFF;
    if (in(c, 0x100, 0x12F) || in(c, 0x132, 0x137) || in(c, 0x14A, 0x177)) return isOdd(c) ? c : c + 1;
    if (in(c, 0x139, 0x148) || in(c, 0x179, 0x17E)) return isOdd(c) ? c + 1 : c;
    if (in(c, 0x370, 0x3FF)) {
        if (c == 0x386) return 0x3AC;
        if (in(c, 0x388, 0x38A)) return c + 37;
        if (c == 0x38C) return 0x3CC;
        if (in(c, 0x38E, 0x38F)) return c + 63;
        if (in(c, 0x391, 0x3A1) || in(c, 0x3A3, 0x3AB)) return c + 32;
        return c;
    }
    if (in(c, 0x410, 0x42F)) return c + 32;
    if (in(c, 0x400, 0x40F)) return c + 80;
    if (in(c, 0x1E00, 0x1E95) || in(c, 0x1EA0, 0x1EFF)) return isOdd(c) ? c : c + 1;
    if (in(c, 0xFF21, 0xFF3A)) return c + 32;
    return c;
}

bool isWhiteSpace(char32_t c) {
    if (c == ' ' || in(c, 0x09, 0x0D)) return true;
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || in(c, 0x2000, 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace eng
