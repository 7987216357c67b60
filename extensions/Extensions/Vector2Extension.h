#pragma once
// Small operations on 2D vectors, in single precision. Stateless.
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"

namespace Quorrel::Extensions {

class Vector2Extension {
public:
    // (0.5, 0.5).
    static constexpr eng::Vector2 Half{0.5f, 0.5f};

    // Counter-clockwise by the angle in degrees.
    static eng::Vector2 Rotate(const eng::Vector2& v, float degrees);
    static constexpr eng::Vector3 ToVector3(const eng::Vector2& vector2, float z) {
        return {vector2.x, vector2.y, z};
    }
    static constexpr void Deconstruct(const eng::Vector2& vector2, float& outX, float& outY) {
        outX = vector2.x;
        outY = vector2.y;
    }
};

}  // namespace Quorrel::Extensions
