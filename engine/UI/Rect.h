#pragma once
// An axis-aligned rectangle by its lower-left corner and size: a plain value.
namespace eng {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
