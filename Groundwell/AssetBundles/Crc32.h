#pragma once
// The CRC-32 checksum (IEEE 802.3, reflected, as zip and PNG use it) that a bundle's bytes must match.
#include <cstdint>
#include <span>

namespace Quorrel::Groundwell::AssetBundles {

class Crc32 {
public:
    static std::uint32_t compute(std::span<const std::uint8_t> bytes);
    // Continues a checksum over more bytes: compute(a + b) == update(compute(a), b).
    static std::uint32_t update(std::uint32_t crc, std::span<const std::uint8_t> bytes);
};

}  // namespace Quorrel::Groundwell::AssetBundles
