#pragma once
// The offer pop-up's scene installer: binds the scene's MenuShopOfferView and the ShopOfferBlock inside
// it into the menu scene's container (a child of the game scene's), which injects both as the scene is
// built. It names every service the two take, so only the pop-up's scene builder includes it.
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopOfferManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/Shop/MenuShopOfferView.h"
#include "platform/UI/Shop/ShopOfferBlock.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Installers {

class MenuShopOfferViewInstaller : public eng::Installer {
public:
    // The objects carrying the view and the pack's block.
    eng::Ref<eng::SceneObject> menuShopOfferView;
    eng::Ref<eng::SceneObject> shopOfferBlock;

    void InstallBindings(eng::Container& container) override {
        BindMenuView<UI::MenuShopOfferView>(container, menuShopOfferView);
        BindMenuView<UI::ShopOfferBlock>(container, shopOfferBlock);
    }
};

}  // namespace VerrinGamePlatform::Installers
