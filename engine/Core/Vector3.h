#pragma once
// A 3D vector of floats: a plain value (positions of sounds, world points).
namespace eng {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    constexpr bool operator==(const Vector3&) const = default;
};

}  // namespace eng
