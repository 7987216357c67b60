#pragma once
// The headless player's look for a menu's view: a menu is built in the scene of its own name
// (View::SceneName), so the view is looked for there alone. A search of every loaded scene would walk
// the whole garden at each look, which a played run does many times a second.
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"

namespace Glissom::Managers {

// The menu's active view, or null while its scene is not loaded (or is going).
template <class View>
View* ShownMenu(const eng::SceneDirector& scenes) {
    const eng::Scene* scene = scenes.findScene(View::SceneName);
    if (scene == nullptr || !scene->isLoaded() || scene->isUnloading()) return nullptr;
    for (const auto& root : scene->rootObjects())
        if (View* found = root->getComponentInChildren<View>()) return found;
    return nullptr;
}

}  // namespace Glissom::Managers
