#pragma once
// A 2D vector of floats: a plain value, computed in single precision.
#include <cmath>

namespace eng {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr bool operator==(const Vector2&) const = default;

    constexpr Vector2 operator+(const Vector2& other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(const Vector2& other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float scale) const { return {x * scale, y * scale}; }
    friend constexpr Vector2 operator*(float scale, const Vector2& v) { return v * scale; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The same direction with length 1; a zero (or too short to scale) vector stays zero instead of
    // turning into NaN.
    Vector2 normalized() const {
        const float length = magnitude();
        if (!(length > 1e-5f)) return {};
        return {x / length, y / length};
    }
};

}  // namespace eng
