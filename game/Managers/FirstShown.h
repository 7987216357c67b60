#pragma once
// The headless player's way to find a piece of the game on screen without searching the whole garden
// each time it looks.
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"

namespace Glissom::Managers {

// The first active component of its kind in the loaded scenes, held by handle while it stays shown: the
// player looks for the garden's pieces every frame, and a search of the whole garden each time would
// cost more than the frame. One not found is looked for again after `retrySeconds` of game time (0: next
// frame); a new engine (a new game in one process) starts the search afresh.
template <class T>
T* FirstShown(double retrySeconds = 0) {
    struct Held {
        eng::Ref<T> found;
        const eng::Engine* engine = nullptr;
        double missedAt = 0;
    };
    static Held held;
    eng::Engine& engine = eng::engine();
    if (T* found = held.found.get(); found != nullptr && held.engine == &engine) {
        const eng::SceneObject& object = found->sceneObject();
        if (object.activeInHierarchy() && !object.isPendingDestroy() && object.scene() != nullptr &&
            object.scene()->isLoaded() && !object.scene()->isUnloading())
            return found;
    }
    const double now = engine.time().time;
    if (held.engine == &engine && held.found.isMissing() && now >= held.missedAt &&
        now - held.missedAt < retrySeconds)
        return nullptr;
    T* found = engine.sceneDirector().findFirstActiveComponent<T>();
    held = {eng::Ref<T>(found), &engine, now};
    return found;
}

}  // namespace Glissom::Managers
