#pragma once
// A 4D vector of floats: a plain value (an image's hit padding reads it as left, bottom, right, top).
namespace eng {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace eng
