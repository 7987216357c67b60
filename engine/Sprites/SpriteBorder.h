#pragma once
// The unscaled margins of a sliced sprite, in pixels from each edge of its rectangle. A plain value.
namespace eng {

struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool operator==(const SpriteBorder&) const = default;
};

}  // namespace eng
