/*
 * Computes CRC-32 a byte at a time through a 256-entry table built at compile time.
 */
#include "Groundwell/AssetBundles/Crc32.h"

#include <array>

namespace Quorrel::Groundwell::AssetBundles {

namespace {
// Each entry is the remainder for one byte value, worked out over eight shifts, low bit first.
constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr auto kTable = makeTable();
}  // namespace

std::uint32_t Crc32::update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    // Undoes the final inversion of the previous call, so a checksum can be continued; starting
    // from 0 gives the all-ones register.
    std::uint32_t c = ~crc;
    for (std::uint8_t byte : bytes) c = kTable[(c ^ byte) & 0xFFu] ^ (c >> 8);
    return ~c;
}

std::uint32_t Crc32::compute(std::span<const std::uint8_t> bytes) {
    return update(0, bytes);
}

}  // namespace Quorrel::Groundwell::AssetBundles
