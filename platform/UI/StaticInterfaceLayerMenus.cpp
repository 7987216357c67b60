// The interface root's menu openers: each drops its request while a layer change or a menu load is
// under way, loads (or re-shows) the menu's scene through the menu-scene controller, sets its view up
// and queues the menu as the next layer.
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "platform/UI/MenuBookTemplateView.h"
#include "platform/UI/MenuSceneController.h"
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
        // The front page is refreshed before the menu is queued; a page is opened after.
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

}  // namespace VerrinGamePlatform::UI
