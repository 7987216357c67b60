#pragma once
// The news menu's scene installer: binds the scene's MenuNewsView into the menu scene's container (a
// child of the game scene's), which injects it as the scene is built.
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/UI/MenuNews/MenuNewsView.h"

namespace VerrinGamePlatform::Installers {

class MenuNewsInstaller : public eng::Installer {
public:
    // The object carrying the view.
    eng::Ref<eng::SceneObject> menuNewsView;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuNewsView>(container, menuNewsView);
    }
};

}  // namespace VerrinGamePlatform::Installers
