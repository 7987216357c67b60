/*
 * Converts a 128-bit hash between two 64-bit halves and 32 hexadecimal digits.
 */
#include "Groundwell/AssetBundles/Hash128.h"

#include "engine/Text/HexDigits.h"

namespace Quorrel::Groundwell::AssetBundles {

std::optional<Hash128> Hash128::parse(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    Hash128 hash;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const int value = eng::hexDigitValue(hex[i]);
        if (value < 0) return std::nullopt;
        std::uint64_t& half = i < 16 ? hash.high : hash.low;
        // Each digit pushes the earlier ones up four bits, so "1f" at the end of the text leaves
        // 0x1f in low.
        half = (half << 4) | static_cast<std::uint64_t>(value);
    }
    return hash;
}

std::string Hash128::toString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(32, '0');
    // Fills both halves from their last digit backwards: i = 0 writes positions 15 and 31.
    for (int i = 0; i < 16; ++i) {
        out[static_cast<std::size_t>(15 - i)] = digits[(high >> (4 * i)) & 0xF];
        out[static_cast<std::size_t>(31 - i)] = digits[(low >> (4 * i)) & 0xF];
    }
    return out;
}

}  // namespace Quorrel::Groundwell::AssetBundles
