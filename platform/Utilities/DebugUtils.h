#pragma once
// Debug lines: the engine's recorded debug lines, and temporary line objects in the game layer (routes,
// curves and marker polygons). A line object is a new scene object of the active scene named
// "LineRenderer", destroyed after its duration (the largest float keeps it until someone destroys it).
// Main thread only.
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Color.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace VerrinGamePlatform::Utilities {

class DebugUtils {
public:
    static constexpr const char* LineObjectName = "LineRenderer";
    static constexpr const char* SortingLayer = "GameLayer";
    static constexpr const char* SpriteShader = "Sprites/Default";
    static constexpr const char* AdditiveShader = "Legacy Shaders/Particles/Additive";

    // A debug line seen by the engine's debug drawing for time seconds; nothing is created.
    static void DrawLine(eng::Vector3 A, eng::Vector3 B, eng::Color color, float time);
    static eng::SceneObject& DrawLineRenderer(eng::Vector3 start, eng::Vector3 end, eng::Color color,
                                              float duration);
    static eng::SceneObject& DrawCurve(const std::vector<eng::Vector2>& points, eng::Color color,
                                       float duration, float thickness);
    // One magenta line per edge, the last from the last point back to the first.
    static std::vector<eng::Ref<eng::SceneObject>> DrawPolygon(const std::vector<eng::Vector2>& points);

    struct DebugLine {
        eng::Vector3 from;
        eng::Vector3 to;
        eng::Color color;
        float duration = 0.0f;
    };
    // The debug lines drawn in the current engine.
    static std::vector<DebugLine>& DrawnLines();
};

}  // namespace VerrinGamePlatform::Utilities
