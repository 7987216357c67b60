#pragma once
// The end-of-event offer scene's installer: binds the offer's view and its detail panel (on the scene
// objects the scene sets) into the menu scene's container, which injects them as the scene is built;
// the view hands its reveal panel its services itself.
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Installer.h"
#include "platform/Data/Reference.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuMiniEventEndOfferView.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

class MenuMiniEventEndOfferViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> specialRewardPanel;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuMiniEventEndOfferView>(container, view);
        if (specialRewardPanel) BindMenuView<UI::MiniEventSpecialRewardPanel>(container, specialRewardPanel);
    }
};

}  // namespace VerrinGamePlatform::Installers
