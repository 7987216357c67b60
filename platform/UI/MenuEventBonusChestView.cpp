/*
 * Runs a bonus chest menu in which one chest can be claimed either by a video or by an HC
 * purchase. OnMenuOpen takes the cost and three parallel lists of chances, amounts and items, and
 * fills the chest lines from them. Both routes end in HandleClaimBonusChest, where _claimed lets
 * the first one through and turns later ones away until the next opening. _videoAvailable and
 * _playingAd together decide how the watch button looks, so SetButton has to follow a change to
 * either. Init must run before onStart, which uses the services and button handles it stores.
 */
#include "platform/UI/MenuEventBonusChestView.h"

#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuEventBonusChestViewInstaller.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/MiniEventBonusChestItem.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

// Stores the services and hands the shared pieces on to the chest lines, the purchase helper and
// the watch button helper. The scene's chest lines and buttons must already be assigned, because
// they are read here once.
void MenuEventBonusChestView::Init(IAudioController* audioController,
                                   StaticInterfaceLayer& staticInterfaceLayer,
                                   Managers::RewardVideoManager* rewardVideoManager,
                                   Managers::IRewardVideoManager* videos,
                                   Managers::PlayerInventory& playerInventory, IDialogManager* dialogManager,
                                   ILocalisationProvider* localisation,
                                   Stagehold::IPlatformServer* platformServer) {
    _audioController = audioController;
    _staticInterfaceLayer = &staticInterfaceLayer;
    _rewardVideoManager = rewardVideoManager;
    _videos = videos;
    _playerInventory = &playerInventory;
    _platformServer = platformServer;
    // Built before the next line, which looks its text up through it. SetButton later reuses that
    // text without asking for it again.
    _purchase = MiniEventHCPurchase{dialogManager, localisation, &playerInventory, _staticInterfaceLayer};
    _noVideoAvailableText = _purchase.Text(NO_VIDEO_AVAILABLE_TEXT);
    for (const auto& held : _chestItems)
        if (MiniEventBonusChestItem* line = held.get()) line->Initialize(localisation);
    _watch.button = _watchButton;
    _watch.interfaceButton = _watchButtonInterface;
    // The button starts online when the server exists, the device has a network and the server
    // reports itself online. With no server it starts offline. GoOnline and GoOffline change this
    // afterwards.
    _watch.SetOnline(_platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                         _platformServer->IsOnline(),
                     false);
    LoadOffScreen();
}

void MenuEventBonusChestView::onStart() {
    UIViewVGP::onStart();
    // The flag pairs this subscription with the one Unsubscribe in onDestroy, so neither is done
    // twice and a view that never started does not unsubscribe.
    if (_platformServer != nullptr && !_subscribedOffline) {
        _platformServer->Subscribe(this);
        _subscribedOffline = true;
    }
    // The button callbacks hold a handle instead of a bare pointer, so a press that arrives after
    // the view is gone does nothing.
    const eng::Ref<MenuEventBonusChestView> self(this);
    if (eng::Button* watch = _watchButton.get())
        watch->onClick += [self] {
            if (MenuEventBonusChestView* view = self.get()) view->OnWatchButtonPressed();
        };
    if (eng::Button* buy = _purchaseWithHCButton.get())
        buy->onClick += [self] {
            if (MenuEventBonusChestView* view = self.get()) view->OnPurchaseWithHC();
        };
    HandleVideoAvailability();
    SetButton();
    // Tells OnMenuOpen that it may refresh the button itself. An opening before this point skips
    // that refresh, since the two calls above do the same work.
    _isLoaded = true;
}

void MenuEventBonusChestView::onDestroy() {
    if (_platformServer != nullptr && _subscribedOffline) _platformServer->Unsubscribe(this);
    _subscribedOffline = false;
}

void MenuEventBonusChestView::GoOnline() {
    _watch.SetOnline(true, false);
}
void MenuEventBonusChestView::GoOffline() {
    _watch.SetOnline(false, false);
}

void MenuEventBonusChestView::PlayAudio(const char* audioEvent) const {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(audioEvent);
}

// Resets the claim for a new chest and shows its contents. With 3 chances, 3 amounts and 2 items,
// the loop stops after 2 lines, and a further line keeps whatever it showed before.
void MenuEventBonusChestView::OnMenuOpen(int hcCost, std::vector<int> chances, std::vector<int> amounts,
                                         std::vector<std::string> items) {
    if (_isLoaded) {
        HandleVideoAvailability();
        SetButton();
    }
    // Without this reset, a view opened a second time would ignore both the video and the
    // purchase.
    _claimed = false;
    _chestHCCost = hcCost;
    _chances = std::move(chances);
    _amounts = std::move(amounts);
    _items = std::move(items);
    // The opener keeps to the view's lines; a list that does not fills only the lines both have.
    for (std::size_t i = 0;
         i < _chances.size() && i < _amounts.size() && i < _items.size() && i < _chestItems.size(); ++i)
        if (MiniEventBonusChestItem* line = _chestItems[i].get())
            line->SetChestItemInfo(_chances[i], _amounts[i], _items[i]);
    if (eng::RichLabel* cost = _purchaseWithHCButtonCostLabel.get())
        cost->text = std::to_string(_chestHCCost);
    // Connected for as long as the menu is open. OnMenuClose drops the connection, so blocker
    // presses meant for another menu do not reach this one.
    _blockerPressed = StaticInterfaceLayer::OnBlockerPressed().connect([this] { OnMenuClose(); });
}

void MenuEventBonusChestView::OnMenuClose() {
    stopAllRoutines();
    _blockerPressed.disconnect();
}

// ---- The video ----

void MenuEventBonusChestView::HandleVideoAvailability() {
    // A missing manager counts as no video, and the early return below then leaves nothing to wait
    // for.
    _videoAvailable =
        _rewardVideoManager != nullptr && _rewardVideoManager->MiniEventCanUsePrimaryVideoHurryCheck();
    if (_videoAvailable || _rewardVideoManager == nullptr) return;
    // One wait however often the menu opens; it ends itself at the first video.
    _videoBecameAvailable = _rewardVideoManager->OnVideoBecomeAvailableAction.connect([this] {
        _videoAvailable = true;
        SetButton();
        _videoBecameAvailable.disconnect();
    });
}

// Works out three states. With a video available and none playing, the button is shown and
// enabled. While one plays it is hidden, whatever the availability. With neither, it is shown but
// disabled, with the tooltip.
void MenuEventBonusChestView::SetButton() {
    _watch.Show(_videoAvailable && !_playingAd);
    if (_videoAvailable || _playingAd) {
        _watch.SetInteractable(true, false);
        return;
    }
    // Shown anyway, disabled, telling why when pressed.
    _watch.Show(true);
    _watch.SetInteractable(false, false);
    _watch.SetNoVideoToolTip(_staticInterfaceLayer.get(), _noVideoAvailableText);
}

void MenuEventBonusChestView::ShowBlocker(bool shown) {
    if (eng::SceneObject* blocker = _blocker.get()) blocker->setActive(shown);
}

void MenuEventBonusChestView::OnWatchButtonPressed() {
    // The null check on _videos also covers DisplayAd and OnAdWatchSuccessful, which use it
    // unchecked further along this route.
    if (_playingAd || _claimed || _videos == nullptr || !_watch.Pressable(false)) return;
    const eng::Ref<MenuEventBonusChestView> self(this);
    // The first callback plays the video; the second goes straight to the reward without one.
    _videos->CheckAdTokenWatch(
        [self] {
            if (MenuEventBonusChestView* view = self.get()) view->DisplayAd(false);
        },
        [self] {
            if (MenuEventBonusChestView* view = self.get()) view->DisplayAd(true);
        },
        Managers::AdPlacementName(Managers::AdPlacement::MINI_EVENT_BONUS_CHEST));
}

void MenuEventBonusChestView::DisplayAd(bool skipAd) {
    if (skipAd) {
        OnAdWatchSuccessful();
        return;
    }
    // Set before TryPlayVideo because OnVideoFailed ignores a failure while this is false. One
    // reported from within that call would otherwise leave the blocker up.
    _playingAd = true;
    ShowBlocker(true);
    SetButton();
    const eng::Ref<MenuEventBonusChestView> self(this);
    _videoResults = _videos->TryPlayVideo(
        [self] {
            if (MenuEventBonusChestView* view = self.get()) view->OnAdWatchSuccessful();
        },
        [self] {
            if (MenuEventBonusChestView* view = self.get()) view->OnVideoFailed();
        },
        Managers::AdPlacement::MINI_EVENT_BONUS_CHEST);
}

void MenuEventBonusChestView::OnAdWatchSuccessful() {
    // A second success, or one arriving after a purchase, must not count another video as watched.
    if (_claimed) return;
    // Counted before the claim, because the claim asks again whether a video is available.
    _videos->HandleMiniEventPrimaryHurryVideoWatched();
    HandleClaimBonusChest(false);
}

void MenuEventBonusChestView::OnVideoFailed() {
    // A claim clears _playingAd, so a failure reported after it changes nothing. On a real failure
    // _claimed stays false, and the chest can still be won or bought.
    if (!_playingAd) return;
    ShowBlocker(false);
    _playingAd = false;
    HandleVideoAvailability();
    SetButton();
}

// ---- Buying and the claim ----

void MenuEventBonusChestView::OnPurchaseWithHC() {
    PlayAudio("Player/Receive_Reward");
    const eng::Ref<MenuEventBonusChestView> self(this);
    const std::string cost = std::to_string(_chestHCCost);
    // The reopening callback carries its own copies of the cost and lists and a handle to the
    // interface root, so it does not depend on this view still existing. The last callback does
    // need the view, and claims the chest through it.
    _purchase.Offer(
        *this, _chestHCCost,
        _purchase.Text("MINI_EVENT_BUY_BONUS_CHEST", {cost, _purchase.Text("HC_PLURAL")}),
        [held = _staticInterfaceLayer, cost = _chestHCCost, chances = _chances, amounts = _amounts,
         items = _items] {
            if (StaticInterfaceLayer* root = held.get())
                root->OpenMiniEventBonusChestView(cost, chances, amounts, items);
        },
        nullptr,
        [self] {
            if (MenuEventBonusChestView* view = self.get()) view->HandleClaimBonusChest(true);
        });
}

// Common end of both routes. It adds nothing to the inventory itself: it broadcasts the claim,
// with true for a purchase and false for a video.
void MenuEventBonusChestView::HandleClaimBonusChest(bool purchasedWithHC) {
    if (_claimed) return;
    _claimed = true;
    // Cleared before SetButton below, which would otherwise keep the watch button hidden.
    _playingAd = false;
    ShowBlocker(false);
    PlayAudio("Player/Receive_Reward");
    Managers::MessagePost<bool>::Instance().Broadcast(Managers::MessageIDs::Goal_EventBonusChestRewarded,
                                                      purchasedWithHC);
    HandleVideoAvailability();
    SetButton();
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->BlockerPressed();
}

void MenuEventBonusChestView::OnCloseButtonPressed() {
    // The blocker is up while a video plays, so the menu cannot be closed from this button until
    // the video has succeeded or failed.
    if (eng::SceneObject* blocker = _blocker.get(); blocker != nullptr && blocker->activeSelf()) return;
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->BlockerPressed();
}

// ---- The scene ----

MenuEventBonusChestView& MenuEventBonusChestView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuEventBonusChestView>();
    view.rootContainer = root;
    view.blocker =
        eng::UiBuilder::makeRect(root, "Shade", {0.5f, 0.5f}, {4000, 4000}).addComponent<eng::Image>();
    const auto label = [](eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
        auto& made = eng::UiBuilder::makeRect(parent, name, anchor, {800, 90}).addComponent<eng::RichLabel>();
        // Labels let presses through to the button they lie on.
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    for (int i = 0; i < Managers::MiniEventManager::BONUS_CHEST_LINES; ++i) {
        eng::SceneObject& line = eng::UiBuilder::makeRect(root, "ChestItem" + std::to_string(i),
                                                          {0.5f, 0.8f - 0.08f * i}, {800, 90});
        auto& item = line.addComponent<MiniEventBonusChestItem>();
        item._itemContent = label(line, "Content", {0.5f, 0.5f});
        view._chestItems.emplace_back(item);
    }
    eng::SceneObject& watch = eng::UiBuilder::makeRect(root, "WatchButton", {0.3f, 0.3f}, {360, 110});
    auto& background = watch.addComponent<eng::Image>();
    view._watchButton = watch.addComponent<eng::Button>();
    auto& watchInterface = watch.addComponent<InterfaceButton>();
    watchInterface.background = background;
    watchInterface.icon =
        eng::UiBuilder::makeRect(watch, "Icon", {0.2f, 0.5f}, {80, 80}).addComponent<eng::Image>();
    watchInterface.externalLabel = label(watch, "Label", {0.6f, 0.5f});
    view._watchButtonInterface = watchInterface;
    eng::SceneObject& buy = eng::UiBuilder::makeRect(root, "PurchaseWithHCButton", {0.7f, 0.3f}, {360, 110});
    buy.addComponent<eng::Image>();
    view._purchaseWithHCButton = buy.addComponent<eng::Button>();
    view._purchaseWithHCButtonCostLabel = label(buy, "Cost", {0.5f, 0.5f});
    eng::SceneObject& close = eng::UiBuilder::makeRect(root, "CloseButton", {0.9f, 0.9f}, {100, 100});
    close.addComponent<eng::Image>();
    const eng::Ref<MenuEventBonusChestView> held(&view);
    close.addComponent<eng::Button>().onClick += [held] {
        if (MenuEventBonusChestView* shown = held.get()) shown->OnCloseButtonPressed();
    };
    // Over everything while a video plays.
    eng::SceneObject& blocker = eng::UiBuilder::makeRect(root, "VideoBlocker", {0.5f, 0.5f}, {4000, 4000});
    blocker.addComponent<eng::Image>();
    view._blocker = blocker;
    // Starts hidden, since an active blocker makes the close button do nothing.
    blocker.setActive(false);
    auto installer = std::make_unique<Installers::MenuEventBonusChestViewInstaller>();
    installer->view = root;
    // Installed last, when the lines and buttons that Init reads are all in place.
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
