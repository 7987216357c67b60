/*
 * Opens, hides and unloads menu scenes by key, with a cache of views deciding which path a request
 * takes. A load either shows the cached view at once or looks up the scene name, checks that its
 * builder is registered, awaits the loader and caches the result. An unload hides the view and
 * keeps it cached, or unloads the scene and drops the entry. Public tasks are tied to the
 * controller's cancel token, and because they share the cache and the busy flags across waits,
 * entries are looked up again after each suspension that may have changed them.
 */
#include "platform/UI/MenuSceneController.h"

#include <exception>
#include <stdexcept>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/AdTokenDialogView.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/BasicMilestoneView.h"
#include "platform/UI/BasicPromptView.h"
#include "platform/UI/EraseDataDialogView.h"
#include "platform/UI/ManagePrivacyDialogView.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/CalendarView/MenuCalendarView.h"
#include "platform/UI/MenuBuff/MenuBuffView.h"
#include "platform/UI/MenuNews/MenuNewsView.h"
#include "platform/UI/EditBondedName/EditBondedNameView.h"
#include "platform/UI/EditDisplayName/EditDisplayNameView.h"
#include "platform/UI/EditRemarkableName/EditRemarkableNameView.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "platform/UI/Decoration/MenuDecorationView.h"
#include "platform/UI/MenuEventBonusChestView.h"
#include "platform/UI/MenuMiniEventEndOfferView.h"
#include "platform/UI/MenuMiniEventEndSummaryView.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MenuConnectView.h"
#include "platform/UI/MenuSettingsSplashView.h"
#include "platform/UI/MenuSettingsView.h"
#include "platform/UI/MenuSocialTemplateView.h"
#include "platform/UI/Shelf/MenuShelfTemplateView.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/MenuVideoChest/MenuVideoChestTemplateView.h"
#include "platform/UI/MenuVisitingEntity/MenuVisitingEntityView.h"
#include "platform/UI/Shop/MenuHCEntityView.h"
#include "platform/UI/Shop/MenuShopOfferView.h"
#include "platform/UI/Shop/ShopDialog.h"
#include "platform/UI/Shop/MenuShopView.h"
#include "platform/UI/Storage/MenuStorageTemplateView.h"
#include "platform/UI/SwitchMissionDialog/SwitchMissionDialogView.h"
#include "platform/UI/UIViewVGP.h"
#include "platform/UI/VideoMenu/MenuVideoTemplateView.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Managers::MessageIDs;
using Managers::MessagePost;

MenuSceneController::~MenuSceneController() {
    // Cancelled first, because the tasks tied to this token in Bound work on this object's cache
    // and flags and must not resume once those are gone.
    _lifetime.cancel();
    MenuSceneContext::ClearParentContainer(_sceneContainer);
}

void MenuSceneController::SetSceneContainer(eng::Container* container) {
    // The old container is withdrawn while _sceneContainer still holds it, since
    // ClearParentContainer compares against the pointer it is given. After the assignment below,
    // the old one could no longer be named. Passing null leaves no parent set.
    MenuSceneContext::ClearParentContainer(_sceneContainer);
    _sceneContainer = container;
    MenuSceneContext::SetParentContainer(container);
}

// Keeps the pointers without owning them. It has to run before the first load of an uncached menu:
// while _sceneLoader is null, Load logs an error and opens nothing. The inventory and touch
// manager may be null, and their steps are then skipped.
void MenuSceneController::Init(ISceneLoader& sceneLoader, PlayerInventory* playerInventory,
                               TouchManager* touchManager) {
    _sceneLoader = &sceneLoader;
    _playerInventory = playerInventory;
    _touchManager = touchManager;
}

void MenuSceneController::RefreshRaycasters() {
    if (TouchManager* touches = _touchManager.get()) touches->FindGraphicRaycasters();
}

// The pointer leads into the _menuScenes vector, so adding or erasing an entry can make it dangle.
// Do not keep it across a co_await; call Find again afterwards.
MenuSceneController::Entry* MenuSceneController::Find(const std::string& key) {
    for (Entry& entry : _menuScenes)
        if (entry.first == key) return &entry;
    return nullptr;
}

const MenuSceneController::Entry* MenuSceneController::Find(const std::string& key) const {
    for (const Entry& entry : _menuScenes)
        if (entry.first == key) return &entry;
    return nullptr;
}

void MenuSceneController::LoadMenuScene(const std::string& sceneName, OnSceneLoaded onSceneLoaded) {
    Quorrel::Awaiting::Forget(LoadMenuSceneAsync(sceneName, std::move(onSceneLoaded)));
}

// The name and callback are taken by value because the coroutine can still be suspended after the
// caller's own arguments have gone.
eng::Task<> MenuSceneController::LoadMenuSceneAsync(std::string sceneName, OnSceneLoaded onSceneLoaded) {
    return Bound(Load(std::move(sceneName), std::move(onSceneLoaded)));
}

eng::Task<> MenuSceneController::Load(std::string sceneName, OnSceneLoaded onSceneLoaded) {
    MenuLoadingLockActive = true;
    // Runs for each request, including those refused further down, so an entity in transit or
    // using its ability is dropped even when no menu opens in the end.
    if (_playerInventory != nullptr) {
        _playerInventory->RemoveEntityInTransit();
        _playerInventory->RemoveEntityUsingAbility();
    }
    LoadingScene = true;

    // This path has no co_await, so the view is active and the callback has run before the
    // coroutine first gives up control. The object is activated ahead of the callback, which
    // therefore receives a live menu.
    if (Entry* cached = Find(sceneName)) {
        UIViewBase* view = cached->second.get();
        if (view != nullptr) {
            eng::SceneObject& object = view->sceneObject();
            object.setActive(true);
            if (onSceneLoaded) onSceneLoaded(object);
            RefreshRaycasters();
        }
        LoadingScene = false;
        // Both flags are down before the broadcast, so a listener that reads them or opens another
        // menu from its handler does not find this request still marked as busy.
        MenuLoadingLockActive = false;
        if (view != nullptr) MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnMenuEnabled, sceneName);
        co_return;
    }

    // Two names are in play from here on: sceneName is the menu key, used for the cache and the
    // broadcasts, while *scene is the interface scene the table maps it to, used for the director
    // and the loader.
    const std::string* scene = VerrinConstants::menus().find(sceneName);
    if (scene == nullptr || _sceneLoader == nullptr) {
        LoadingScene = false;
        MenuLoadingLockActive = false;
        eng::logError("menuScene:[" + sceneName + "] has no interface scene in the menus table; not opened");
        co_return;
    }

    // A menu whose scene is not built yet is refused here, so its request ends quietly rather than as a
    // failed load.
    if (!eng::engine().sceneDirector().isRegistered(*scene)) {
        LoadingScene = false;
        MenuLoadingLockActive = false;
        eng::logWarning("menuScene:[" + sceneName + "] is not built yet (no scene '" + *scene +
                        "'); not opened");
        co_return;
    }

    eng::Ref<UIViewBase> view;
    try {
        // Nothing is cached until this wait ends, so a second request for the same key made
        // meanwhile also misses the cache and starts its own load.
        view = co_await _sceneLoader->LoadUISceneAsync<UIViewBase>(*scene, true);
    } catch (...) {
        // Every flag this request set goes, so the next menu can open.
        LoadingScene = false;
        MenuLoadingLockActive = false;
        // Rethrown so that whoever awaits the task learns of the failure. The cache has not been
        // touched, so a later request for this key tries the load afresh.
        throw;
    }
    // Keeps one entry per key. If requests A and B for the same key both miss the cache, the first
    // to finish adds the entry and the second replaces the view inside it.
    if (Entry* raced = Find(sceneName))
        raced->second = view;
    else
        _menuScenes.emplace_back(sceneName, view);

    UIViewBase* shown = view.get();
    if (shown != nullptr && shown->rootContainer) {
        if (onSceneLoaded) onSceneLoaded(shown->sceneObject());
        // MenuLoadingLockActive stays set on this branch, unlike on the cached path, because the
        // interface root still has to animate the new menu in.
        LoadingScene = false;
        RefreshRaycasters();
    } else {
        LoadingScene = false;
        // The callback was not run for this menu, so nothing has been handed over to be animated
        // and the lock is lowered here instead.
        MenuLoadingLockActive = false;
        eng::logWarning("menuScene:[" + sceneName + "] doesn't contain a rootContainer, add one or else it won't work");
    }
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnMenuEnabled, sceneName);
}

eng::Task<> MenuSceneController::UnloadMenuScene(std::string sceneName, bool destroy) {
    return Bound(Unload(std::move(sceneName), destroy));
}

eng::Task<> MenuSceneController::Unload(std::string sceneName, bool destroy) {
    MenuUnLoadingLockActive = true;
    Entry* entry = Find(sceneName);
    if (entry == nullptr) {
        // The lock goes first, so the interface is not left blocked by a request that fails.
        MenuUnLoadingLockActive = false;
        throw std::out_of_range("The given key '" + sceneName + "' was not present in the dictionary.");
    }
    // Hiding keeps the entry, which lets the next load of this key take the cached path without
    // the loader.
    if (!destroy) {
        if (UIViewBase* view = entry->second.get()) {
            view->sceneObject().setActive(false);
            view->OnHideSelf();
        }
    } else {
        // With no table row or no loader there is nothing to await, and the entry is simply
        // forgotten below.
        const std::string* scene = VerrinConstants::menus().find(sceneName);
        if (scene != nullptr && _sceneLoader != nullptr) {
            try {
                co_await _sceneLoader->UnloadUIAsync(*scene, Find(sceneName)->second.get());
            } catch (...) {
                // A failed unload clears the lock but leaves the entry cached and sends no
                // OnMenuDisabled, so the menu still counts as loaded.
                MenuUnLoadingLockActive = false;
                throw;
            }
        }
        // Looked up again: the cache may have changed during the wait.
        for (auto it = _menuScenes.begin(); it != _menuScenes.end(); ++it)
            if (it->first == sceneName) {
                // Erasing invalidates the iterator, so the loop must stop here; as keys are
                // unique, there is no second match to look for.
                _menuScenes.erase(it);
                break;
            }
        RefreshRaycasters();
    }
    MenuUnLoadingLockActive = false;
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnMenuDisabled, sceneName);
}

// Works through its own copy of the keys, one menu at a time, because Unload may erase from
// _menuScenes between steps. An exception from one key ends the loop, and the keys after it are
// left as they were.
eng::Task<> MenuSceneController::UnloadEach(std::vector<std::string> keys, bool destroy) {
    for (const std::string& key : keys) co_await Unload(key, destroy);
}

namespace {
std::vector<std::string> KeysOf(const std::vector<std::pair<std::string, eng::Ref<Quorrel::Groundwell::UI::UIViewBase>>>& cache) {
    std::vector<std::string> keys;
    keys.reserve(cache.size());
    for (const auto& entry : cache) keys.push_back(entry.first);
    return keys;
}
}  // namespace

// The keys are collected at the call itself, so a menu cached after that is not part of this pass.
eng::Task<> MenuSceneController::UnloadAllMenuScenes() { return Bound(UnloadEach(KeysOf(_menuScenes), false)); }

eng::Task<> MenuSceneController::DestroyAllMenuScenes() { return Bound(UnloadEach(KeysOf(_menuScenes), true)); }

eng::Task<> MenuSceneController::CleanupManager() { return Bound(Cleanup()); }

eng::Task<> MenuSceneController::Cleanup() {
    // The views are hidden before the cache is emptied; in the other order Unload would find no
    // entry for the first key and throw std::out_of_range.
    co_await UnloadEach(KeysOf(_menuScenes), false);
    _menuScenes.clear();
}

namespace {

// Each view's scene under its name, unless one is registered already.
template <class... Views>
void RegisterScenes() {
    eng::SceneDirector& director = eng::engine().sceneDirector();
    // The lambda takes no argument to deduce View from, so the fold below names each type through
    // operator(). It runs in list order: if two views shared a SceneName, the earlier one would be
    // registered and the later one skipped.
    const auto one = [&director]<class View>() {
        if (!director.isRegistered(View::SceneName))
            director.registerScene(View::SceneName, [](eng::Scene& scene) { View::BuildScene(scene); });
    };
    (one.template operator()<Views>(), ...);
}

}  // namespace

// Load refuses a scene the director does not know, so this has to run before the first menu is
// opened. A new menu built by code needs its view in this list, or a registration elsewhere, as
// well as a row in the menus table.
void MenuSceneController::RegisterMenuScenes() {
    RegisterScenes<BasicDialogView, MenuVideoTemplateView, AdTokenDialogView, MenuVideoChestTemplateView,
                   MenuShopOfferView, MenuHCEntityView, ShopDialog, MenuShopView, MenuCalendarView,
                   MenuMiniEventView, EditDisplayNameView, BasicMilestoneView, BasicPromptView,
                   EraseDataDialogView, ManagePrivacyDialogView, EditBondedNameView, EditRemarkableNameView,
                   MenuFlowerPlacementView, MenuEventBonusChestView, MenuMiniEventEndOfferView,
                   MenuMiniEventEndSummaryView, MenuBookTemplateView, MenuPollenView, MenuVisitingEntityView,
                   MenuBuffView, SwitchMissionDialogView, MenuStorageTemplateView, MenuDecorationView,
                   MenuSocialTemplateView, MenuSettingsSplashView, MenuSettingsView, MenuConnectView,
                   MenuShelfTemplateView, MenuNewsView>();
}

bool MenuSceneController::IsMenuShowing(const std::string& menuName, UIViewBase** menuView) const {
    // Cleared up front so that a caller reusing its pointer does not keep an earlier view when the
    // answer is false.
    if (menuView != nullptr) *menuView = nullptr;
    const Entry* entry = Find(menuName);
    UIViewBase* view = entry != nullptr ? entry->second.get() : nullptr;
    if (view == nullptr || !view->sceneObject().activeSelf()) return false;
    if (menuView != nullptr) *menuView = view;
    return true;
}

std::optional<std::string> MenuSceneController::GetMenuSceneName(const eng::SceneObject* menuScene) const {
    if (menuScene == nullptr) return std::nullopt;
    const UIViewVGP* view = menuScene->getComponent<UIViewVGP>();
    if (view == nullptr) return std::nullopt;
    // Matches by the identity of the view, not by name, so a second copy of a cached menu's scene
    // gives no key. What comes back is the menu key, not the scene name from the table.
    for (const Entry& entry : _menuScenes)
        if (entry.second.get() == view) return entry.first;
    return std::nullopt;
}

}  // namespace VerrinGamePlatform::UI
