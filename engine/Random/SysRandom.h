#pragma once
// The runtime's own random object, apart from the engine's shared generator: each instance has its own
// sequence. A seed makes the sequence repeat (SplitMix64, integer arithmetic only); without one it
// starts from the system's secure generator.
//   next()       a whole number in [0, 2^31 - 1)
//   next(max)    in [0, max); max <= 0 gives 0
//   next(a, b)   in [a, b); a >= b gives a
//   nextDouble() in [0, 1): 1 never comes out
// One thread at a time.
#include <cstdint>

namespace eng {

class SysRandom {
public:
    SysRandom();
    explicit SysRandom(std::int32_t seed);

    void seed(std::int32_t seed);
    int next();
    int next(int max);
    int next(int a, int b);
    double nextDouble();

private:
    std::uint64_t nextU64();
    std::uint64_t below(std::uint64_t span);

    std::uint64_t state_ = 0;
};

}  // namespace eng
