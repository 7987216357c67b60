#pragma once
// The prize-wheel menu scene's installer: binds the scene's MenuVideoTemplateView into the menu scene's
// container (a child of the game scene's), which injects it as the scene is built.
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/UI/VideoMenu/MenuVideoTemplateView.h"

namespace VerrinGamePlatform::Installers {

class MenuVideoViewInstaller : public eng::Installer {
public:
    // The object carrying the view.
    eng::Ref<eng::SceneObject> menuVideoView;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuVideoTemplateView>(container, menuVideoView);
    }
};

}  // namespace VerrinGamePlatform::Installers
