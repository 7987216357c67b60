#pragma once
// The container of one menu or dialog scene built by code: a child of the game scene's container, filled
// by the menu's installer while the scene is built, so the menu's views have their services before they
// start. The game scene's container is the one handed to the menu-scene controller of the game scene
// (SetParentContainer); a scene built while there is none (outside a game scene) injects nothing, logged.
// The scene's container goes with the scene, or earlier with the game scene's container, which tears its
// children down first. Main thread only.
#include <memory>

#include "engine/Scene/Component.h"

namespace eng {
class Container;
class Installer;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class MenuSceneContext : public eng::Component {
public:
    MenuSceneContext();
    ~MenuSceneContext() override;

    // The game scene's container, per engine; ClearParentContainer forgets it only while it is the one
    // given, so a later game scene's is kept.
    static void SetParentContainer(eng::Container* container);
    static void ClearParentContainer(const eng::Container* container);
    static eng::Container* ParentContainer();

    // Builds this scene's container over the game scene's with the installer, which binds the views
    // eagerly. False, logged, without a parent or when a binding fails; the views are then left as built.
    bool Install(std::unique_ptr<eng::Installer> installer);
    eng::Container* SceneContainer() const { return _container.get(); }

protected:
    void onDestroy() override;

private:
    std::unique_ptr<eng::Installer> _installer;
    std::unique_ptr<eng::Container> _container;
};

}  // namespace VerrinGamePlatform::UI
