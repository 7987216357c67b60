// The interface root's menu openers: each drops its request while a layer change or a menu load is
// under way, loads (or re-shows) the menu's scene through the menu-scene controller, sets its view up
// and queues the menu as the next layer.
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"
#include "platform/UI/MenuBookTemplateView.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MenuShopView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

bool StaticInterfaceLayer::MenuRequestRefused() const {
    return _changingLayer || _menuSceneController == nullptr || _menuSceneController->LoadingScene;
}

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
    if (_menuSceneController == nullptr || _menuSceneController->LoadingScene) return;
    LoadAndQueueMenu("SHELF", {});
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
    if (_menuSceneController == nullptr || _menuSceneController->LoadingScene) return;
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

void StaticInterfaceLayer::PreloadWebView(ShelfPages page) {
    if (_webViewPreloadRequested) return;
    _webViewPreloadRequested = true;
    std::string userID;
    if (auto found = friendsCustomActions.find("getUserID"); found != friendsCustomActions.end() && found->second)
        userID = found->second("");
    if (ShelfSceneLauncher* launcher = GetShelfLauncher(userID)) launcher->Preload(ToShelfPage(page));
}

}  // namespace VerrinGamePlatform::UI
