#pragma once
// The social menu's installer: binds the scene's MenuSocialTemplateView into the menu scene's container
// (a child of the game scene's), which injects it as the scene is built, and the factory of its friend
// rows from their template. It names every service the view takes, so only the view's scene builder
// includes it.
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuSocialTemplateView.h"
#include "platform/UI/SocialMenuFriendContainerTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

class MenuSocialTemplateViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;

    void InstallBindings(eng::Container& container) override {
        using namespace UI;
        BindTemplateFactory<SocialMenuFriendContainerTemplate::Factory>(
            container,
            ObjectTemplate{SocialMenuFriendContainerTemplate::TemplateName,
                           &SocialMenuFriendContainerTemplate::BuildTemplate},
            SocialMenuFriendContainerTemplate::TemplateName);
        BindMenuView<MenuSocialTemplateView>(container, view);
    }
};

}  // namespace VerrinGamePlatform::Installers
