#include "engine/Random/Rng.h"

#include <algorithm>

#include "engine/Runtime/Engine.h"

namespace eng {

Rng& Rng::shared() {
    return engine().random();
}

Rng::Rng() {
    seed(0);
}

Rng::Rng(std::int32_t seedValue) {
    seed(seedValue);
}

void Rng::seed(std::int32_t seedValue) {
    // Each word from the one before by a multiplicative step; unsigned arithmetic wraps by definition.
    // y = x * k + 1 cannot be 0 together with x, so the state is never all zero.
    constexpr std::uint32_t k = 1812433253u;
    state_.x = static_cast<std::uint32_t>(seedValue);
    state_.y = state_.x * k + 1u;
    state_.z = state_.y * k + 1u;
    state_.w = state_.z * k + 1u;
}

void Rng::setState(const State& state) {
    if (state == State{}) {
        seed(0);
        return;
    }
    state_ = state;
}

std::uint32_t Rng::nextU32() {
    std::uint32_t t = state_.x ^ (state_.x << 11);
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
    return state_.w;
}

float Rng::nextUnit() {
    // 23 bits over 2^23 - 1 steps: every step is exact in float and the division is correctly rounded,
    // so 0 and 1 both come out and the result is the same everywhere.
    constexpr std::uint32_t steps = (1u << 23) - 1u;
    return static_cast<float>(nextU32() & steps) / static_cast<float>(steps);
}

float Rng::lerpClamped(float a, float b, float t) const {
    // a * (1 - t) + b * t meets a at t = 0 and b at t = 1 exactly, and cannot overflow for finite ends;
    // the clamp keeps rounding from stepping outside the range.
    const float v = a * (1.0f - t) + b * t;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

int Rng::range(int a, int b) {
    if (a >= b) return a;
    if (!ints_.empty()) {
        const int result = ints_.front();
        ints_.pop_front();
        return result;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely: drop the draws below 2^32 mod span.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r = nextU32();
    while (r < threshold) r = nextU32();
    return static_cast<int>(static_cast<std::int64_t>(a) + r % span);
}

float Rng::range(float a, float b) {
    if (!floats_.empty()) {
        const float result = floats_.front();
        floats_.pop_front();
        return result;
    }
    return lerpClamped(a, b, nextUnit());
}

float Rng::value() {
    if (!floats_.empty()) {
        const float result = floats_.front();
        floats_.pop_front();
        return result;
    }
    return nextUnit();
}

Rng::Point Rng::insideUnitDisc() {
    if (!points_.empty()) {
        const Point result = points_.front();
        points_.pop_front();
        return result;
    }
    // Rejection from the square instead of an angle and a radius: no sin, cos or sqrt, whose last bits
    // differ between maths libraries.
    for (;;) {
        const float x = lerpClamped(-1.0f, 1.0f, nextUnit());
        const float y = lerpClamped(-1.0f, 1.0f, nextUnit());
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

void Rng::queueInt(int result) {
    ints_.push_back(result);
}

void Rng::queueInts(std::initializer_list<int> results) {
    ints_.insert(ints_.end(), results);
}

void Rng::queueFloat(float result) {
    floats_.push_back(result);
}

void Rng::queueFloats(std::initializer_list<float> results) {
    floats_.insert(floats_.end(), results);
}

void Rng::queuePoint(Point result) {
    points_.push_back(result);
}

void Rng::clearScript() {
    ints_.clear();
    floats_.clear();
    points_.clear();
}

}  // namespace eng
