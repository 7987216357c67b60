#pragma once
// The shop menu scene's installer: binds the menu's view (on the scene object the scene sets) and the
// factory of every block, banner and row group the column is made of, each from its kind's template,
// into the menu scene's container, a child of the game scene's, which injects the view as the scene is
// built and each product as it is made. The services of the view and of the products are complete here,
// where their bindings are made; only the scene's builder includes it.
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Installer.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/Shop/MenuShopView.h"
#include "platform/UI/Shop/ShopSpineUIAnimPrefabs.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

class MenuShopViewInstaller : public eng::Installer {
public:
    eng::Ref<eng::SceneObject> view;

    void InstallBindings(eng::Container& container) override {
        using namespace UI;
        BindShopMenuKind<ShopItemBigValuePackBlock>(container);
        BindShopMenuKind<ShopItemPackBlock>(container);
        BindShopMenuKind<ShopHardCoinBlock>(container);
        BindShopMenuKind<ShopDailyDealBlock>(container);
        BindShopMenuKind<ShopBumbleBeeBlock>(container);
        BindShopMenuKind<ShopCarpenterBeeBlock>(container);
        BindShopMenuKind<ShopDecorBlock>(container);
        BindShopMenuKind<ShopBeetleBankBlock>(container);
        BindShopMenuKind<ShopAdTokenBlock>(container);
        BindShopMenuKind<ShopHCEntityBlock>(container);
        BindShopMenuKind<ShopItemPremDecorPackBlock>(container);
        BindShopMenuKind<ShopHCShopBlock>(container);
        BindShopMenuKind<ShopSnailBlock>(container);
        BindShopMenuKind<ShopExtraPopulationBlock>(container);
        BindShopMenuKind<ShopHC2SCBlock>(container);
        BindShopMenuKind<ShopHardCoinBanner>(container);
        BindShopMenuKind<ShopDailyDealBanner>(container);
        BindShopMenuKind<ShopHCShopButton>(container);
        BindShopMenuKind<ShopHCShopBuffBanner>(container);
        BindShopMenuKind<ShopHCShopFlyBanner>(container);
        BindShopMenuKind<ShopHCShopSetItemBanner>(container);
        BindShopMenuKind<ShopHCShopSizeItemBanner>(container);
        BindShopMenuKind<ShopHCShopRarityItemBanner>(container);
        BindShopMenuKind<ShopHCShopStorageItemBanner>(container);
        BindShopMenuKind<ShopAdTokenBanner>(container);
        BindShopMenuKind<ShopPackGridGroup>(container);
        BindMenuView<MenuShopView>(container, view);
    }

private:
    // The factory of a kind, from the kind's own template.
    template <class Kind>
    static void BindShopMenuKind(eng::Container& container) {
        BindTemplateFactory<typename Kind::Factory>(
            container, ObjectTemplate{Kind::TemplateName, &Kind::BuildTemplate}, Kind::TemplateName);
    }
};

}  // namespace VerrinGamePlatform::Installers
