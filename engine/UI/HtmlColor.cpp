/*
 * Converts between hex colour text and float channels. Parsing gathers every channel in a local
 * array and writes the result only once all digits have proved valid. Formatting goes the other
 * way, turning each float into a byte and each byte into two digits, with the RGBA form built on
 * the RGB one.
 */
#include "engine/UI/HtmlColor.h"

#include <cmath>
#include <cstdint>

namespace eng {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The channel at text[at], text[at + 1]; -1 when either is not a hex digit.
int channel(std::string_view text, std::size_t at) {
    // Reads two characters without a bounds check; the length test in tryParseHtmlColor keeps both
    // inside the text. "1F" gives 1 * 16 + 15 = 31.
    const int high = hexDigit(text[at]);
    const int low = hexDigit(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

std::uint8_t toByte(float value) {
    // NaN reads as 0; out of range is clamped, so the cast below is always defined.
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    // Under the default rounding mode a tie goes to the even number, so 0.5 becomes 127.5 and then
    // 128.
    return static_cast<std::uint8_t>(std::nearbyint(value * 255.0f));
}

void appendHex(std::string& out, std::uint8_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out.push_back(digits[value >> 4]);
    out.push_back(digits[value & 0xF]);
}

}  // namespace

bool tryParseHtmlColor(std::string_view text, Color& outColor) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    // Alpha starts at 255 and keeps that value when the text has only three pairs, which makes the
    // short form opaque.
    int channels[4] = {0, 0, 0, 255};
    const std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        channels[i] = channel(text, 1 + 2 * i);
        if (channels[i] < 0) return false;
    }
    outColor = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

std::string toHtmlStringRGB(const Color& color) {
    std::string out;
    out.reserve(6);
    appendHex(out, toByte(color.r));
    appendHex(out, toByte(color.g));
    appendHex(out, toByte(color.b));
    return out;
}

std::string toHtmlStringRGBA(const Color& color) {
    std::string out = toHtmlStringRGB(color);
    appendHex(out, toByte(color.a));
    return out;
}

}  // namespace eng
