#pragma once
// The game scene's container: built when the scene is built, over the project's container, from the
// platform's scene installer and this object's own bindings, and torn down when the scene goes, so each
// game scene gets fresh singles (the player inventory, the game database) while the project's stay.
// The game's own installer (GameInstaller: the particle manager and the effects) goes in beside the
// platform's. Its own bindings are the platform's managers under their interfaces (the collection,
// buffs, abilities, spawn pools, expansions, storage and the special creatures). It then injects the scene's game manager.
// The entity movement and the summon manager under its interface complete what a world entity is
// given.
//
// A component of the game scene, first among its roots. A project container that goes first tears this
// one down with it. Main thread only.
#include <memory>

#include "engine/Injection/Installer.h"
#include "engine/Scene/Component.h"

namespace eng {
class Container;
}
namespace VerrinGamePlatform::Installers {
class VerrinInstaller;
}

namespace Glissom::Managers {
class GameManager;
}

namespace Glissom::Injection {

class GameInstaller;

class GameSceneContext : public eng::Component, public eng::Installer {
public:
    GameSceneContext();
    ~GameSceneContext() override;

    // Builds the scene's container with the platform's installer as the scene set it, then gives the
    // manager its services. A binding that fails is logged and leaves the manager without them.
    void Build(eng::Container& project, const VerrinGamePlatform::Installers::VerrinInstaller& platform,
               Managers::GameManager& manager);
    // Null before Build and after the scene's end.
    eng::Container* SceneContainer() const { return _container.get(); }

    void InstallBindings(eng::Container& container) override;

protected:
    void onDestroy() override;

private:
    std::unique_ptr<VerrinGamePlatform::Installers::VerrinInstaller> _platform;
    std::unique_ptr<GameInstaller> _game;
    std::unique_ptr<eng::Container> _container;
};

}  // namespace Glissom::Injection
