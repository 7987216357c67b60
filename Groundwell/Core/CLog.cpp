#include "Groundwell/Core/CLog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Quorrel::Groundwell::Log {

// Headless there is no editor to pause and no on-screen console: both requests do nothing.
void CLog::Break() {}

void CLog::ClearDeveloperConsole() {}

namespace {
// A stable 32-bit hash of the name (FNV-1a), read as signed.
std::int32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

void hsvToRgb(float h, float s, float v, float out[3]) {
    h -= std::floor(h);  // hues outside [0, 1) wrap around
    float h6 = h * 6.0f;
    int sector = static_cast<int>(h6) % 6;
    float f = h6 - static_cast<float>(static_cast<int>(h6));
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const float table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    for (int i = 0; i < 3; ++i) out[i] = table[sector][i];
}
}  // namespace

std::string CLog::GetClassColor(std::string_view className) {
    float hue = static_cast<float>(nameHash(className)) * (1.0f / 4294967296.0f);
    float rgb[3];
    hsvToRgb(hue, 0.6f, 1.0f, rgb);
    std::string out;
    for (float c : rgb) {
        int byte = static_cast<int>(std::clamp(c, 0.0f, 1.0f) * 255.0f);
        constexpr std::string_view hex = "0123456789ABCDEF";
        out += hex[byte >> 4];
        out += hex[byte & 15];
    }
    return out;
}

}  // namespace Quorrel::Groundwell::Log
