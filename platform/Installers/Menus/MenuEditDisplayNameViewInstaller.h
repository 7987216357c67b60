#pragma once
// The display name editor's installer: binds the scene's EditDisplayNameView into the menu scene's
// container (a child of the game scene's), which injects it as the scene is built, and the factory of its
// avatar options from their template. It names every service the view takes, so only the view's scene
// builder includes it.
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DisplayImageOptionTemplate.h"
#include "platform/UI/EditDisplayName/EditDisplayNameView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

class MenuEditDisplayNameViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;

    void InstallBindings(eng::Container& container) override {
        using namespace UI;
        BindTemplateFactory<DisplayImageOptionTemplate::Factory>(
            container,
            ObjectTemplate{DisplayImageOptionTemplate::TemplateName,
                           &DisplayImageOptionTemplate::BuildTemplate},
            DisplayImageOptionTemplate::TemplateName);
        BindMenuView<EditDisplayNameView>(container, view);
    }
};

}  // namespace VerrinGamePlatform::Installers
