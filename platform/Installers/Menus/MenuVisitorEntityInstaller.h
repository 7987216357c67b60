#pragma once
// The visitor offer's scene installer: binds the scene's MenuVisitingEntityView into the menu scene's
// container (a child of the game scene's), which injects it as the scene is built. It names every
// service the view takes, so only the view's scene builder includes it.
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/VisitingEntityManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/MenuVisitingEntity/MenuVisitingEntityView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

class MenuVisitorEntityInstaller : public eng::Installer {
public:
    // The object carrying the view.
    eng::Ref<eng::SceneObject> menuVisitingEntityView;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuVisitingEntityView>(container, menuVisitingEntityView);
    }
};

}  // namespace VerrinGamePlatform::Installers
