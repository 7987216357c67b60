/*
 * Supplies the component-wise arithmetic and length that Quaternion and Ray build on.
 */
#pragma once
// A 3D vector of floats: a plain value (positions of sounds, world points), computed in single precision.
#include <cmath>

namespace eng {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Leaving out z places a 2D point on the plane z = 0.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}

    // Compares components exactly, without the tolerance of approxEqual; a vector holding NaN is
    // unequal to itself.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector3 operator+(const Vector3& other) const {
        return {x + other.x, y + other.y, z + other.z};
    }
    constexpr Vector3 operator-(const Vector3& other) const {
        return {x - other.x, y - other.y, z - other.z};
    }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    // The divisor must be nonzero for a finite result; Ray tests the length before dividing.
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vector3 operator*(float scale, const Vector3& v) { return v * scale; }
    Vector3& operator+=(const Vector3& other) { return *this = *this + other; }

    // Saves the square root when only comparing lengths: (1, 2, 2) gives 9, and magnitude() 3.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
};

}  // namespace eng
