#pragma once
// Distances from the four edges of a rectangle, in its units: a layout's padding. Plain data.

namespace eng {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const RectOffset&) const = default;
};

}  // namespace eng
