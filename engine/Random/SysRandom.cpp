/*
 * Keeps one 64-bit counter per object: every draw advances it by a fixed odd step and scrambles
 * the result, and the bounded draws reduce that to a range through below.
 */
#include "engine/Random/SysRandom.h"

#include <array>
#include <cstring>

#include "engine/Random/SecureRandom.h"

namespace eng {

SysRandom::SysRandom() {
    std::array<std::uint8_t, sizeof(state_)> bytes{};
    SecureRandom::fill(bytes);
    std::memcpy(&state_, bytes.data(), sizeof(state_));
}

SysRandom::SysRandom(std::int32_t seedValue) {
    seed(seedValue);
}

void SysRandom::seed(std::int32_t seedValue) {
    state_ = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seedValue));
}

std::uint64_t SysRandom::nextU64() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// span must not be zero, as it is a divisor; next(a, b) returns early for an empty range.
std::uint64_t SysRandom::below(std::uint64_t span) {
    // Rejection keeps every value equally likely.
    const std::uint64_t threshold = (0ull - span) % span;
    // With span 3 the threshold is 2^64 mod 3 = 1: a draw of 0 is dropped, and the remaining 2^64
    // - 1 values split evenly.
    std::uint64_t r = nextU64();
    while (r < threshold) r = nextU64();
    return r % span;
}

int SysRandom::next() {
    return static_cast<int>(below(0x7FFFFFFFull));
}

int SysRandom::next(int max) {
    return next(0, max);
}

int SysRandom::next(int a, int b) {
    if (a >= b) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(below(span)));
}

double SysRandom::nextDouble() {
    // The top 53 bits over 2^53: exact, and never 1.
    return static_cast<double>(nextU64() >> 11) * 0x1.0p-53;
}

}  // namespace eng
