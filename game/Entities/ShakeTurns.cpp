/*
 * Builds a table of eased turns and plays it as a coroutine on a target's first child. In each
 * frame the angle is the sum of every turn's progress so far. The degrees add up to zero, so the
 * child ends in the pose it started from. The target is looked up again each frame through its
 * handle.
 */
#include "game/Entities/ShakeTurns.h"

#include <algorithm>

#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"

namespace Glissom::Entities {

std::vector<ShakeTurns::Turn> ShakeTurns::Turns() {
    std::vector<Turn> turns{{5.0f, 0.05f}};
    for (int i = 0; i < 15; ++i) {
        // i = 0 gives 0.15 s and i = 9 gives 0.06 s; from i = 10 on it stays at 0.05 s.
        const float duration = 0.01f * static_cast<float>(std::max(15 - i, 5));
        turns.push_back({-10.0f, duration});
        turns.push_back({10.0f, duration});
    }
    turns.push_back({-5.0f, 0.02f});
    return turns;
}

eng::Routine ShakeTurns::Shake(eng::Ref<eng::SceneObject> target, std::function<void()> onFinish) {
    // Each turn starts where the one before ended, on one running clock.
    const std::vector<Turn> turns = Turns();
    float total = 0.0f;
    for (const Turn& turn : turns) total += turn.duration;
    float elapsed = 0.0f;
    float applied = 0.0f;
    while (elapsed < total) {
        co_yield nullptr;
        elapsed += eng::engine().time().delta;
        float angle = 0.0f;
        float start = 0.0f;
        for (const Turn& turn : turns) {
            const float progress = std::clamp((elapsed - start) / turn.duration, 0.0f, 1.0f);
            angle += turn.degrees * ::Easing::Sinusoidal::InOut(progress);
            start += turn.duration;
        }
        eng::SceneObject* parent = target.get();
        if (eng::SceneObject* child =
                parent != nullptr && parent->childCount() > 0 ? parent->child(0) : nullptr) {
            // Just the change since the last frame is applied; turning the position too swings the
            // child about its parent's origin.
            const eng::Quaternion step = eng::Quaternion::angleAxis(angle - applied, {0.0f, 0.0f, -1.0f});
            eng::Transform& transform = child->transform();
            transform.setLocalPosition(step * transform.localPosition());
            transform.setLocalRotation(step * transform.localRotation());
        }
        applied = angle;
    }
    if (onFinish) onFinish();
}

}  // namespace Glissom::Entities
