/*
 * Records debug lines and builds line objects in the scene. The recorded lines sit in the current
 * engine's state slot, so they belong to that engine and not to the process. The line objects
 * share one path: a helper creates the object, schedules its end and adds the strip, and the
 * drawing method then fills in shader, colours, widths and points. Polygons are built from single
 * lines.
 */
#include "platform/Utilities/DebugUtils.h"

#include <limits>

#include "engine/Rendering/LineStrip.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace VerrinGamePlatform::Utilities {

namespace {

struct DebugLines {
    std::vector<DebugUtils::DebugLine> lines;
};

eng::Task<> DestroyAfter(eng::Ref<eng::SceneObject> object, float duration) {
    co_await eng::delay(duration);
    // The object may be gone before the delay ends, so the reference is resolved only now.
    if (eng::SceneObject* still = object.get()) still->destroy();
}

// A new line object at the world position; a finite duration schedules its end.
eng::LineStrip& NewLine(eng::Vector3 position, float duration) {
    eng::SceneObject& object = eng::engine().createObject(DebugUtils::LineObjectName);
    object.transform().setPosition(position);
    // The comparison is strict: the largest float, and infinity too, starts no task, and the
    // object then stays until someone destroys it.
    if (duration < std::numeric_limits<float>::max())
        Quorrel::Awaiting::Forget(DestroyAfter(eng::Ref<eng::SceneObject>(object), duration));
    auto& line = object.addComponent<eng::LineStrip>();
    line.sortingLayerName = DebugUtils::SortingLayer;
    return line;
}

}  // namespace

std::vector<DebugUtils::DebugLine>& DebugUtils::DrawnLines() {
    return eng::engine().state().get<DebugLines>().lines;
}

void DebugUtils::DrawLine(eng::Vector3 A, eng::Vector3 B, eng::Color color, float time) {
    DrawnLines().push_back({A, B, color, time});
}

eng::SceneObject& DebugUtils::DrawLineRenderer(eng::Vector3 start, eng::Vector3 end, eng::Color color,
                                               float duration) {
    eng::LineStrip& line = NewLine(start, duration);
    line.sortingOrder = 1;
    line.shaderName = AdditiveShader;
    line.startColor = line.endColor = color;
    line.startWidth = line.endWidth = 0.1f;
    line.points = {start, end};
    return line.sceneObject();
}

eng::SceneObject& DebugUtils::DrawCurve(const std::vector<eng::Vector2>& points, eng::Color color,
                                        float duration, float thickness) {
    eng::LineStrip& line = NewLine({0.0f, 0.0f, 0.0f}, duration);
    // Only a thickness of exactly 0.1f selects the sprite shader; 0.2f, say, gets the additive
    // one.
    line.shaderName = thickness == 0.1f ? SpriteShader : AdditiveShader;
    line.startColor = line.endColor = color;
    line.startWidth = line.endWidth = thickness;
    line.points.reserve(points.size());
    for (const eng::Vector2& point : points) line.points.push_back({point.x, point.y, 0.0f});
    return line.sceneObject();
}

std::vector<eng::Ref<eng::SceneObject>> DebugUtils::DrawPolygon(const std::vector<eng::Vector2>& points) {
    std::vector<eng::Ref<eng::SceneObject>> lines;
    const std::size_t n = points.size();
    lines.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const eng::Vector2 a = points[i];
        // The modulo closes the ring: three points give edges 0-1, 1-2 and 2-0. Without points the
        // loop body, and so the modulo by zero, is not reached.
        const eng::Vector2 b = points[(i + 1) % n];
        // These lines have no scheduled end, so the returned references are the caller's means of
        // removing them.
        lines.emplace_back(DrawLineRenderer({a.x, a.y, 0.0f}, {b.x, b.y, 0.0f}, {1.0f, 0.0f, 1.0f, 1.0f},
                                            std::numeric_limits<float>::max()));
    }
    return lines;
}

}  // namespace VerrinGamePlatform::Utilities
