/*
 * Gives the shop menu's container a factory for each kind of piece it shows, then the view itself.
 * Binding a factory builds nothing: a create call copies the kind's template, lets the kind's
 * builder fill the copy and takes the product's component from it. The view binding is eager and
 * comes last, so every factory here is already bound when the view is injected.
 */
#include "platform/Installers/Menus/MenuShopViewInstaller.h"

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "platform-server/IPlatformServer.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/Installers/TemplateFactory.h"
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
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Installers {

namespace {

// The factory of a kind, from the kind's own template.
template <class Kind>
void BindShopMenuKind(eng::Container& container) {
    // A kind must supply Factory, TemplateName and a static BuildTemplate. TemplateName is used
    // twice: it names each copy's root object, and it identifies the template in the exception
    // thrown when a copy lacks the component.
    BindTemplateFactory<typename Kind::Factory>(container, ObjectTemplate{Kind::TemplateName, &Kind::BuildTemplate},
                                                Kind::TemplateName);
}

}  // namespace

void MenuShopViewInstaller::InstallBindings(eng::Container& container) {
    using namespace UI;
    // Each kind has its own Factory type, so a new kind needs its own line here before its factory
    // can be resolved from this container.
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
    // The reference is copied into the binding here, so the scene must set it before this runs. If
    // it is empty, or its object has no MenuShopView, resolving the view throws
    // InjectionException.
    BindMenuView<MenuShopView>(container, view);
}

}  // namespace VerrinGamePlatform::Installers
