#pragma once
// A 2D vector of 32-bit integers: a plain value, for grid points.
namespace eng {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace eng
