// The interface root's menu openers: each drops its request while a layer change or a menu load is
// under way, loads (or re-shows) the menu's scene through the menu-scene controller, sets its view up
// and queues the menu as the next layer.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "platform/UI/EditBondedNameView.h"
#include "platform/UI/EditRemarkableNameView.h"
#include "platform/UI/MenuBookTemplateView.h"
#include "platform/UI/MenuBuffView.h"
#include "platform/UI/MenuDebugTemplateView.h"
#include "platform/UI/MenuDecorationView.h"
#include "platform/UI/MenuEventBonusChestView.h"
#include "platform/UI/MenuFlowerPlacementView.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MenuPollenView.h"
#include "platform/UI/MenuSettingsSplashView.h"
#include "platform/UI/MenuSettingsView.h"
#include "platform/UI/MenuShopView.h"
#include "platform/UI/MenuVisitingEntityView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

// A menu's set-up that runs on its view of the given type, when the loaded menu has one.
template <class View, class SetUp>
std::function<void(eng::SceneObject&)> OnView(SetUp setUp) {
    return [setUp = std::move(setUp)](eng::SceneObject& menu) mutable {
        if (View* view = menu.getComponentInChildren<View>(true)) setUp(*view);
    };
}

}  // namespace

bool StaticInterfaceLayer::MenuLoadUnderWay() const {
    return _menuSceneController == nullptr || _menuSceneController->LoadingScene;
}

bool StaticInterfaceLayer::MenuRequestRefused() const { return _changingLayer || MenuLoadUnderWay(); }

void StaticInterfaceLayer::LoadAndQueueMenu(const std::string& key, std::function<void(eng::SceneObject&)> setup) {
    _animateInInstantly = false;
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene(key, [self, setup = std::move(setup)](eng::SceneObject& menu) {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        if (setup) setup(menu);
        root->SetQueuedLayer(&menu);
    });
}

void StaticInterfaceLayer::OpenShopMenu(Enumerations::ShopViewItemTypes itemType) {
    if (MenuRequestRefused()) return;
    using Enumerations::ShopViewItemTypes;
    Quorrel::Groundwell::UI::UIViewBase* showing = nullptr;
    if (_menuSceneController->IsMenuShowing("SHOP", &showing)) {
        MenuShopView* shop = showing != nullptr ? showing->sceneObject().getComponentInChildren<MenuShopView>(true) : nullptr;
        if (shop != nullptr && itemType != ShopViewItemTypes::Unknown) shop->SetScrollviewToShopItem(itemType, false);
        return;
    }
    const eng::Ref<StaticInterfaceLayer> self(this);
    LoadAndQueueMenu("SHOP", [self, itemType](eng::SceneObject& menu) {
        MenuShopView* shop = menu.getComponentInChildren<MenuShopView>(true);
        if (shop == nullptr) return;
        if (!shop->OnFailedToRefresh)
            shop->OnFailedToRefresh = [self] {
                if (StaticInterfaceLayer* root = self.get()) root->OpenBottomButtons();
            };
        if (itemType != ShopViewItemTypes::Unknown) shop->SetScrollviewToShopItem(itemType, true);
        shop->RefreshMenu(true);
    });
}

void StaticInterfaceLayer::OpenPlainMenu(const std::string& key) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu(key, {});
}

void StaticInterfaceLayer::OpenShelfMenu() {
    // The shelf's menu comes also while a layer changes.
    if (MenuLoadUnderWay()) return;
    LoadAndQueueMenu("SHELF", {});
}

void StaticInterfaceLayer::OpenSpecialVisitorOfferMenu(const std::string& visitorSpeciesID, Action onBuyClick) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("VISITING_ENTITY", OnView<MenuVisitingEntityView>(
                                            [visitorSpeciesID, onBuyClick = std::move(onBuyClick)](auto& view) {
                                                view.SetUp(visitorSpeciesID, onBuyClick);
                                            }));
}

void StaticInterfaceLayer::OpenEditBondedNameMenu(NameAction onDoneButton, const std::string& bondedName) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("EDIT_BONDEDNAME", OnView<EditBondedNameView>([onDoneButton = std::move(onDoneButton),
                                                                    bondedName](auto& view) {
                         view.SetUp(onDoneButton, bondedName);
                     }));
}

void StaticInterfaceLayer::OpenEditRemarkableNameMenu(NameAction onDoneButton, const std::string& bondedName) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("EDIT_REMARKABLENAME", OnView<EditRemarkableNameView>([onDoneButton = std::move(onDoneButton),
                                                                            bondedName](auto& view) {
                         view.SetUp(onDoneButton, bondedName);
                     }));
}

void StaticInterfaceLayer::OpenBuffMenu(const Data::BuffItem& buffItem) {
    // The buff's menu comes also while a layer changes.
    if (MenuLoadUnderWay()) return;
    LoadAndQueueMenu("MENU_BUFF", OnView<MenuBuffView>([buffItem](auto& view) { view.SetUp(buffItem); }));
}

void StaticInterfaceLayer::OpenDebugMenu(ActionsByName customActions) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("DEBUG_MENU", OnView<MenuDebugTemplateView>([customActions = std::move(customActions)](auto& view) {
                         view.customActions = customActions;
                     }));
}

void StaticInterfaceLayer::OpenSettingsMenu(StringSource getUserID, StringSource getBuildInfo) {
    if (MenuRequestRefused()) return;
    const eng::Ref<StaticInterfaceLayer> self(this);
    LoadAndQueueMenu("SETTINGS", OnView<MenuSettingsView>([self, getUserID = std::move(getUserID),
                                                           getBuildInfo = std::move(getBuildInfo)](auto& view) {
                         if (getUserID) view.userIdLabel = "ID:" + getUserID();
                         if (!getBuildInfo) return;
                         StaticInterfaceLayer* root = self.get();
                         ILocalisationProvider* texts = root != nullptr ? root->_localisationProvider : nullptr;
                         view.buildLabel = texts != nullptr ? texts->GetString("BUILD", {getBuildInfo()})
                                                            : "BUILD " + getBuildInfo();
                     }));
}

void StaticInterfaceLayer::OpenSettingsSplashscreen(ActionsByName customActions, StringSource getUserID,
                                                    StringSource getBuildInfo) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("SETTINGS_SPLASH",
                     OnView<MenuSettingsSplashView>([customActions = std::move(customActions),
                                                     getUserID = std::move(getUserID),
                                                     getBuildInfo = std::move(getBuildInfo)](auto& view) {
                         view.customActions = customActions;
                         view.getUserID = getUserID;
                         view.getBuildInfo = getBuildInfo;
                     }));
}

void StaticInterfaceLayer::OpenPollenFlowerMenu(std::function<void(int, int, int)> onShiftButton,
                                                std::function<void(int)> onUpgradeButton, int flowerLevel,
                                                int shiftCostMultiplier) {
    if (IsBlockedByTutorial("TYPE_POLLENFLOWER") || MenuRequestRefused()) return;
    LoadAndQueueMenu("POLLEN", OnView<MenuPollenView>([onShiftButton = std::move(onShiftButton),
                                                       onUpgradeButton = std::move(onUpgradeButton), flowerLevel,
                                                       shiftCostMultiplier](auto& view) {
                         view.SetUp(onShiftButton, onUpgradeButton, flowerLevel, shiftCostMultiplier);
                     }));
}

void StaticInterfaceLayer::OpenFlowerPlacementMenu(std::function<void(MenuFlowerPlacementView&)> tabAction,
                                                   bool eggInIncubator) {
    if (IsBlockedByTutorial("TYPE_FLOWERSPOT") || MenuRequestRefused()) return;
    const eng::Ref<StaticInterfaceLayer> self(this);
    LoadAndQueueMenu("FLOWER_PLACEMENT", OnView<MenuFlowerPlacementView>([self, tabAction = std::move(tabAction),
                                                                          eggInIncubator](auto& view) {
                         view.PlaceButtonActive = !eggInIncubator;
                         if (tabAction) tabAction(view);
                         view.RefreshUI();
                         if (StaticInterfaceLayer* root = self.get())
                             view.particleEffectAction = root->_menuBookParticleEffectAction;
                     }));
}

void StaticInterfaceLayer::OpenFlowerPlacementMenu(bool eggInIncubator, const std::string& tabToOpen) {
    OpenFlowerPlacementMenu([tabToOpen](MenuFlowerPlacementView& view) { view.OpenMenuToTab(tabToOpen); },
                            eggInIncubator);
}

void StaticInterfaceLayer::OpenFlowerPlacementMenu(bool eggInIncubator, Enumerations::SummonFlowerType tabToOpen) {
    OpenFlowerPlacementMenu([tabToOpen](MenuFlowerPlacementView& view) { view.OpenMenuToTab(tabToOpen); },
                            eggInIncubator);
}

void StaticInterfaceLayer::OpenDecorationMenu(const std::string& decorSlotGUID, Action onChangeDecorAction,
                                              Action onCloseMenuAction, bool openedFromHUD) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("DECORATION", OnView<MenuDecorationView>([decorSlotGUID, onChangeDecorAction = std::move(onChangeDecorAction),
                                                               onCloseMenuAction = std::move(onCloseMenuAction),
                                                               openedFromHUD](auto& view) {
                         if (!openedFromHUD) {
                             view.OnChangeDecorAction = onChangeDecorAction;
                             view.OnCloseMenuAction = onCloseMenuAction;
                         }
                         view.ShowMenu(decorSlotGUID, openedFromHUD);
                     }));
}

void StaticInterfaceLayer::OpenMiniEventBonusChestView(int hcCost, std::vector<int> chances, std::vector<int> amounts,
                                                       std::vector<std::string> items) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("MINIEVENT_BONUS_CHEST",
                     OnView<MenuEventBonusChestView>([hcCost, chances = std::move(chances), amounts = std::move(amounts),
                                                      items = std::move(items)](auto& view) {
                         view.OnMenuOpen(hcCost, chances, amounts, items);
                     }));
}

void StaticInterfaceLayer::OpenConnectAccountMenu(const std::optional<std::string>& unconfirmedEmail,
                                                  bool loadStraightToQuorrelView, Action onClosedAction) {
    (void)unconfirmedEmail;
    (void)onClosedAction;  // the connection view takes both once it comes
    if (MenuRequestRefused()) return;
    _animateInInstantly = false;
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene("CONNECT", [self, loadStraightToQuorrelView](eng::SceneObject& menu) {
        StaticInterfaceLayer* root = self.get();
        if (root != nullptr && !loadStraightToQuorrelView) root->SetQueuedLayer(&menu);
    });
}

void StaticInterfaceLayer::OpenBook(float delay) {
    if (MenuRequestRefused()) return;
    startRoutine(BookAfter(delay, [](eng::SceneObject& menu) {
        if (auto* book = menu.getComponentInChildren<MenuBookTemplateView>(true)) book->RefreshMenuBook();
    }));
}

void StaticInterfaceLayer::OpenBookSetsPage(const std::string& setOrSpeciesID, float delay) {
    if (MenuRequestRefused()) return;
    startRoutine(BookAfter(delay, [setOrSpeciesID](eng::SceneObject& menu) {
        if (auto* book = menu.getComponentInChildren<MenuBookTemplateView>(true)) book->OpenSetsPageByID(setOrSpeciesID);
    }));
}

eng::Routine StaticInterfaceLayer::BookAfter(float delay, std::function<void(eng::SceneObject&)> openPage) {
    eng::WaitForSeconds wait{delay};
    co_yield std::move(wait);
    // No second check: the book opens even when another menu came meanwhile.
    if (_menuSceneController == nullptr) co_return;
    _animateInInstantly = false;
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene("BOOK", [self, openPage = std::move(openPage)](eng::SceneObject& menu) {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        if (auto* book = menu.getComponentInChildren<MenuBookTemplateView>(true))
            book->SetUpSpeciesSectionActions(root->_menuBookCreateEggAction, root->_menuBookParticleEffectAction);
        // The front page is refreshed, or the page opened, once the menu is queued.
        root->SetQueuedLayer(&menu);
        if (openPage) openPage(menu);
    });
}

void StaticInterfaceLayer::OpenBookToSetsPage(const std::string& speciesID, float delayBook, Action onComplete,
                                              float delayOnComplete) {
    if (_changingLayer || !NoMenuShowing()) {
        if (onComplete) onComplete();
        return;
    }
    if (MenuLoadUnderWay()) return;
    startRoutine(BookToSetsPage(speciesID, delayBook, std::move(onComplete), delayOnComplete));
}

eng::Routine StaticInterfaceLayer::BookToSetsPage(std::string speciesID, float delayBook, Action onComplete,
                                                  float delayOnComplete) {
    eng::WaitForSeconds wait{delayBook};
    co_yield std::move(wait);
    if (!NoMenuShowing()) {
        if (onComplete) onComplete();
        co_return;
    }
    OpenBookSetsPage(speciesID, 0.0f);
    if (!onComplete) co_return;
    eng::WaitForSeconds after{delayOnComplete};
    co_yield std::move(after);
    onComplete();
}

void StaticInterfaceLayer::OpenMiniEventView() {
    const bool capture = activeMiniEventType && activeMiniEventType() == Data::MiniEventType::Capture;
    OpenMiniEvent(MiniEventPage::Default, !capture);
}

void StaticInterfaceLayer::OpenMiniEventGardenView() { OpenMiniEvent(MiniEventPage::Garden, true); }

void StaticInterfaceLayer::OpenMiniEventRewardView() {
    const bool capture = activeMiniEventType && activeMiniEventType() == Data::MiniEventType::Capture;
    OpenMiniEvent(MiniEventPage::Reward, !capture);
}

void StaticInterfaceLayer::OpenMiniEvent(MiniEventPage page, bool instant) {
    if (MenuRequestRefused()) return;
    _animateInInstantly = instant;
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene("MINIEVENT", [self, page](eng::SceneObject& menu) {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        root->SetQueuedLayer(&menu);
        MenuMiniEventView* view = menu.getComponentInChildren<MenuMiniEventView>(true);
        if (view == nullptr) return;
        if (page == MiniEventPage::Garden)
            view->ShowGardenView();
        else if (page == MiniEventPage::Reward)
            view->ShowRewardView();
        else
            view->ShowDefaultView();
        const bool garden = page == MiniEventPage::Garden;
        if (view->Animator) {
            view->OnMenuOpen(garden);
            return;
        }
        // Started as the menu begins to slide in, once; the spent action stays empty rather than
        // free itself while it runs.
        root->_onMenuReadyToAnimate = [held = eng::Ref<MenuMiniEventView>(view), garden]() mutable {
            if (MenuMiniEventView* shown = held.get()) shown->OnMenuOpen(garden);
            held = nullptr;
        };
    });
}

void StaticInterfaceLayer::OpenWebView(ShelfPages page, const std::string& userID) {
    if (_platformServer == nullptr || !_platformServer->IsDeviceConnectedToANetwork() || !_platformServer->IsOnline())
        return;
    if (MenuRequestRefused()) return;
    SetShelfChromeHidden(true);
    if (ShelfSceneLauncher* launcher = GetShelfLauncher(userID)) launcher->Open(ToShelfPage(page));
}

void StaticInterfaceLayer::CloseMenusAndOpenWebView(ShelfPages page, const std::string& userID) {
    if (_shelfOpenRoutine) stopRoutine(*_shelfOpenRoutine);
    _shelfOpenRoutine.reset();
    OpenBottomButtons();
    _shelfOpenRoutine = startRoutine(WebViewAfterMenusClosed(page, userID));
}

eng::Routine StaticInterfaceLayer::WebViewAfterMenusClosed(ShelfPages page, std::string userID) {
    eng::WaitForSeconds wait{0.5f};
    co_yield std::move(wait);
    _shelfOpenRoutine.reset();
    // Another menu or a layer change that came meanwhile wins over the shelf.
    if (_changingLayer || MenuLoadUnderWay() || !NoLayerShowing()) co_return;
    OpenWebView(page, userID);
}

void StaticInterfaceLayer::PreloadWebView(ShelfPages page) {
    if (_webViewPreloadRequested) return;
    _webViewPreloadRequested = true;
    std::string userID;
    if (auto found = friendsCustomActions.find("getUserID"); found != friendsCustomActions.end() && found->second)
        userID = found->second("");
    if (ShelfSceneLauncher* launcher = GetShelfLauncher(userID)) launcher->Preload(ToShelfPage(page));
}

}  // namespace VerrinGamePlatform::UI
