#pragma once
// A 128-bit version hash of an asset bundle, written as 32 hexadecimal digits (the first 16 are the high
// half). The download cache keeps one copy of a bundle per hash. Plain value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorrel::Groundwell::AssetBundles {

struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    // Exactly 32 hexadecimal digits, either case; nothing for any other text.
    static std::optional<Hash128> parse(std::string_view hex);
    // 32 lower-case hexadecimal digits.
    std::string toString() const;

    bool operator==(const Hash128&) const = default;
};

}  // namespace Quorrel::Groundwell::AssetBundles
