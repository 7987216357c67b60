/*
 * Runs one opening of a menu that pays a reward for a watched video. Init stores the services,
 * SetUpVideoChestRewards leaves the reward and its claim action, and OnMenuOpen then starts SetUp,
 * which fills the texts and waits for the picture. Three flags, _videoAvailable, _playingAd and
 * _rewardClaimable, decide what SetButtons shows, so a change to one of them is followed by a call
 * to SetButtons. A press leads from OnWatchButtonPressed to OnVideoSuccess or OnVideoFailed.
 * Closing goes through the interface root's blocker, whose signal brings OnMenuClose.
 */
#include "platform/UI/MenuVideoChest/MenuVideoChestTemplateView.h"

#include <exception>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Installers/Menus/MenuVideoChestViewInstaller.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

eng::RichLabel& VideoChestLabel(eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
    auto& label = eng::UiBuilder::makeRect(parent, name, anchor, {800, 100}).addComponent<eng::RichLabel>();
    // Labels let presses through, so the one lying inside the watch button does not swallow the
    // press meant for the button.
    label.raycastTarget = false;
    return label;
}

}  // namespace

void MenuVideoChestTemplateView::Init(ILocalisationProvider* localisation,
                                      Managers::RewardVideoManager& rewardVideoManager,
                                      Sprites::AssetLoader* assetLoader,
                                      StaticInterfaceLayer& staticInterfaceLayer,
                                      Stagehold::IPlatformServer* platformServer,
                                      Managers::PlayerInventory& playerInventory, TimeManager& timeManager,
                                      Data::Reference& reference) {
    // The three pointer parameters may be null and are tested wherever they are used. The video
    // manager, the inventory and the time manager are used without a test, so Init has to run
    // before the first opening.
    _localisation = localisation;
    _rewardVideoManager = &rewardVideoManager;
    _assetLoader = assetLoader;
    _staticInterfaceLayer = &staticInterfaceLayer;
    _platformServer = platformServer;
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
    _reference = &reference;
    // Before the first opening, which may come before the view starts.
    _noVideoAvailableText = Text(NO_VIDEO_AVAILABLE_TEXT);
    // The watch helper takes its own references to the button's parts here, so BuildScene must
    // have set them before Init runs. With no platform server the button starts as offline.
    _watch.button = _watchButton;
    _watch.interfaceButton = _watchButtonInterface;
    // No ad tokens in the chest's menu: a watch is always a video.
    _watch.SetOnline(_platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                         _platformServer->IsOnline(),
                     false);
}

void MenuVideoChestTemplateView::onStart() {
    UIViewVGP::onStart();
    // The flag keeps a second start from subscribing twice, and lets onDestroy undo only a
    // subscription that was really made.
    if (_platformServer != nullptr && !_subscribedOffline) {
        _platformServer->Subscribe(this);
        _subscribedOffline = true;
    }
}

void MenuVideoChestTemplateView::onDestroy() {
    // The server was handed a raw pointer to this view, so it has to be taken back before the view
    // goes.
    if (_platformServer != nullptr && _subscribedOffline) _platformServer->Unsubscribe(this);
    _subscribedOffline = false;
}

std::string MenuVideoChestTemplateView::Text(const std::string& key) const {
    // Without a localisation provider the key itself becomes the text.
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

void MenuVideoChestTemplateView::SetUpVideoChestRewards(const Stagehold::MailAttachment& reward,
                                                        Action onRewardClaimed) {
    // Replaces what the previous opening left: a claim action that was not run by then is dropped
    // here without running.
    _videoChestReward = reward;
    _onVideoChestRewardClaimed = std::move(onRewardClaimed);
}

void MenuVideoChestTemplateView::OnMenuOpen() {
    // Cleared before SetUp, because HandleVideoAvailability asks the manager only while nothing is
    // claimable. Left set from the last opening, the flag would also make OnWatchButtonPressed
    // refuse every press.
    _rewardClaimable = false;
    Quorrel::Awaiting::Forget(startTask(SetUp()));
    // An opening that comes again before the close still listens once.
    _blockerPressed = StaticInterfaceLayer::OnBlockerPressed().connect([this] { OnMenuClose(); });
}

eng::Task<> MenuVideoChestTemplateView::SetUp() {
    // Availability comes first, since SetButtons reads the flag that it sets.
    HandleVideoAvailability();
    SetButtons();
    if (eng::RichLabel* label = _internalTitleLabel.get()) label->text = Text(CHEST_INTERNAL_TITLE_TEXT);
    if (eng::RichLabel* label = _externalTitleLabel.get()) label->text = Text(CHEST_EXTERNAL_TITLE_TEXT);
    if (eng::RichLabel* label = _watchButtonLabel.get()) label->text = Text(BUTTON_WATCH_TEXT);
    if (eng::RichLabel* label = _videoChestContainsLabel.get()) {
        label->text = Text(CHEST_CONTAINS);
        label->sceneObject().setActive(true);
    }
    // SetUp runs at each opening of the same view, and += adds to the handlers already there, so
    // the flag keeps the button at one handler.
    if (!_watchAttached) {
        if (eng::Button* button = _watchButton.get()) {
            const eng::Ref<MenuVideoChestTemplateView> self(this);
            button->onClick += [self] {
                if (MenuVideoChestTemplateView* view = self.get()) view->OnWatchButtonPressed();
            };
            _watchAttached = true;
        }
    }
    // Text and item name are copied before the wait, since SetUpVideoChestRewards may replace the
    // reward while the picture loads. The copy of the name is what the check after the wait
    // compares with.
    const std::string text = RewardText();
    const std::string item = _videoChestReward.itemName;
    std::shared_ptr<eng::Sprite> sprite;
    if (_assetLoader != nullptr) sprite = co_await _assetLoader->GetItemSprite(item, destroyToken());
    // A later opening with another reward has set itself up meanwhile.
    if (item != _videoChestReward.itemName) co_return;
    if (eng::Image* image = _videoChestRewardImage.get()) {
        // Without a sprite the image keeps the one it had; it is made visible either way.
        if (sprite) image->sprite = sprite;
        image->sceneObject().setActive(true);
    }
    if (eng::RichLabel* label = _videoChestRewardLabel.get()) {
        label->text = text;
        label->sceneObject().setActive(true);
    }
}

std::string MenuVideoChestTemplateView::RewardText() const {
    const std::string& item = _videoChestReward.itemName;
    const int quantity = _videoChestReward.itemQuantity;
    // The raw item name is the fallback: if the name lookup throws, or there is no reference data,
    // it is shown as it is and the buff format is not used.
    std::string name = item;
    bool buff = false;
    if (_reference != nullptr) {
        // The reward comes from a downloaded pool: a name that does not read shows the item as it is.
        try {
            name = _reference->GetLocalisedNameForItem(std::optional<std::string>(item));
            std::vector<std::string> groups;
            buff = _reference->GetCategoryForItem(item, groups) == Enumerations::SheetItemCategories::Buff;
        } catch (const std::exception& error) {
            eng::logWarning("[MenuVideoChestTemplateView] no name for the reward '" + item +
                            "': " + error.what());
        }
    }
    // A buff's quantity is in minutes and the division drops the remainder: 120 gives "2h", 90
    // gives "1h". For other items 3 gives the name followed by "x3", while 1 or less gives the
    // bare name.
    if (buff) return eng::format("{0}\n{1}h", name, quantity / 60);
    if (quantity > 1) return eng::format("{0} x{1}", name, quantity);
    return name;
}

void MenuVideoChestTemplateView::HandleVideoAvailability() {
    // Once this opening's video has paid, the flag keeps its value and the manager is not asked
    // again until the next opening clears _rewardClaimable.
    if (!_rewardClaimable) _videoAvailable = _rewardVideoManager->IsRewardVideoAvailable();
    if (_videoAvailable) return;
    // One wait however often the menu opens; it ends itself at the first video.
    _videoBecameAvailable = _rewardVideoManager->OnVideoBecomeAvailableAction.connect([this] {
        _videoAvailable = true;
        SetButtons();
        _videoBecameAvailable.disconnect();
    });
}

void MenuVideoChestTemplateView::SetButtons() {
    // The button shows only when a video can be started now. With a video there and none played,
    // it shows; while one plays, or after it has paid, this call hides it and the branch below
    // returns. Only when all three flags are false does the code go on to the disabled button.
    _watch.Show(_videoAvailable && !_rewardClaimable && !_playingAd);
    if (_videoAvailable || _rewardClaimable || _playingAd) {
        _watch.SetInteractable(true, false);
        return;
    }
    // Shown anyway, disabled, telling why when pressed.
    _watch.Show(true);
    _watch.SetInteractable(false, false);
    _watch.SetNoVideoToolTip(_staticInterfaceLayer.get(), _noVideoAvailableText);
}

void MenuVideoChestTemplateView::SetUpWatchButtonOnlineStatus(bool online) {
    _watch.SetOnline(online, false);
}

void MenuVideoChestTemplateView::SetUpWatchButtonInteractableStatus(bool interactable) {
    _watch.SetInteractable(interactable, false);
}

void MenuVideoChestTemplateView::OnWatchButtonPressed() {
    // One video an opening: a press while one plays, or after it paid, plays none.
    if (_playingAd || _rewardClaimable) return;
    // Set before the call to TryPlayVideo, because both result handlers ignore a result that comes
    // while _playingAd is false; a result given during the call itself would be lost otherwise.
    _playingAd = true;
    // While this object is active OnCloseButtonPressed does nothing, so the menu cannot be closed
    // by its button during the video.
    if (_blocker) _blocker->sceneObject().setActive(true);
    SetButtons();
    const eng::Ref<MenuVideoChestTemplateView> self(this);
    // The returned connections are kept in a member, as the results arrive through them after this
    // method has ended. The next video's connections take their place.
    _videoResults = _rewardVideoManager->TryPlayVideo(
        [self] {
            if (MenuVideoChestTemplateView* view = self.get()) view->OnVideoSuccess();
        },
        [self] {
            if (MenuVideoChestTemplateView* view = self.get()) view->OnVideoFailed();
        },
        Managers::AdPlacement::DEFAULT_VIDEO_WHEEL);
}

void MenuVideoChestTemplateView::OnVideoSuccess() {
    // A result told twice, or after the other one, finds the flag already cleared and stops here.
    if (!_playingAd) return;
    if (_blocker) _blocker->sceneObject().setActive(false);
    _playingAd = false;
    // Set before the claim action runs, so a press that comes from now on in this opening plays no
    // second video.
    _rewardClaimable = true;
    // Taken before it runs, so no later word of this video's reward runs it again.
    Action claimed = std::move(_onVideoChestRewardClaimed);
    _onVideoChestRewardClaimed = nullptr;
    // The reward is claimed before the blocker press closes the menu. The goal message below goes
    // out even when no claim action was set.
    if (claimed) claimed();
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->BlockerPressed();
    SetButtons();
    Managers::MessagePost<>::Instance().Broadcast(Managers::MessageIDs::Goal_WatchVideo);
}

void MenuVideoChestTemplateView::OnVideoFailed() {
    if (!_playingAd) return;
    if (_blocker) _blocker->sceneObject().setActive(false);
    _playingAd = false;
    // The failed attempt may have used up the last video, so availability is asked again; if none
    // is left this also starts the wait for the next one. The claim action is untouched, so
    // another try can still pay.
    HandleVideoAvailability();
    SetButtons();
}

void MenuVideoChestTemplateView::OnMenuClose() {
    _playerInventory->SetLastVideoMenuCloseTimeStamp(_timeManager->GetCurrentTimestamp());
    // Ends the listening that OnMenuOpen began, so a blocker press meant for another menu does not
    // count as a close of this one. The wait for a video is left running and may still update the
    // buttons after the close.
    _blockerPressed.disconnect();
    _rewardVideoManager->OnUIClosedHandler();
}

void MenuVideoChestTemplateView::OnCloseButtonPressed() {
    // Nothing is closed directly here: the press is passed to the interface root, and OnMenuClose
    // follows from its signal, the same path as a tap on the blocker.
    if (_blocker && _blocker->sceneObject().activeSelf()) return;
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->BlockerPressed();
}

MenuVideoChestTemplateView& MenuVideoChestTemplateView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuVideoChestTemplateView>();
    // The parts are created from back to front: the shade first, then the titles, reward and
    // buttons, and the video blocker after them.
    view.rootContainer = root;
    view.blocker =
        eng::UiBuilder::makeRect(root, "Shade", {0.5f, 0.5f}, {4000, 4000}).addComponent<eng::Image>();
    view._externalTitleLabel = VideoChestLabel(root, "ExternalTitle", {0.5f, 0.85f});
    view._internalTitleLabel = VideoChestLabel(root, "InternalTitle", {0.5f, 0.75f});
    view._videoChestContainsLabel = VideoChestLabel(root, "ChestContains", {0.5f, 0.65f});
    view._videoChestRewardImage =
        eng::UiBuilder::makeRect(root, "RewardImage", {0.5f, 0.5f}, {200, 200}).addComponent<eng::Image>();
    view._videoChestRewardLabel = VideoChestLabel(root, "RewardLabel", {0.5f, 0.38f});
    eng::SceneObject& watch = eng::UiBuilder::makeRect(root, "WatchButton", {0.5f, 0.22f}, {360, 110});
    auto& background = watch.addComponent<eng::Image>();
    view._watchButton = watch.addComponent<eng::Button>();
    auto& watchInterface = watch.addComponent<InterfaceButton>();
    watchInterface.background = background;
    watchInterface.icon =
        eng::UiBuilder::makeRect(watch, "Icon", {0.2f, 0.5f}, {80, 80}).addComponent<eng::Image>();
    watchInterface.externalLabel = VideoChestLabel(watch, "Label", {0.6f, 0.5f});
    // The label belongs to two owners: InterfaceButton holds it as its external label, and the
    // view writes the watch text into it during SetUp.
    view._watchButtonLabel = watchInterface.externalLabel;
    view._watchButtonInterface = watchInterface;
    eng::SceneObject& close = eng::UiBuilder::makeRect(root, "CloseButton", {0.9f, 0.9f}, {100, 100});
    close.addComponent<eng::Image>();
    // The handler looks the view up at the time of the press instead of holding a plain reference
    // to it.
    const eng::Ref<MenuVideoChestTemplateView> held(&view);
    close.addComponent<eng::Button>().onClick += [held] {
        if (MenuVideoChestTemplateView* shown = held.get()) shown->OnCloseButtonPressed();
    };
    // Over everything while a video plays.
    eng::SceneObject& blocker = eng::UiBuilder::makeRect(root, "VideoBlocker", {0.5f, 0.5f}, {4000, 4000});
    view._blocker = blocker.addComponent<eng::Image>();
    blocker.setActive(false);
    // Picture, amount and heading stay hidden until SetUp has filled them, so the first opening
    // shows no empty parts.
    view._videoChestRewardImage->sceneObject().setActive(false);
    view._videoChestRewardLabel->sceneObject().setActive(false);
    view._videoChestContainsLabel->sceneObject().setActive(false);
    // Installed after all parts are set, because the injection runs Init, which copies the watch
    // button's references.
    auto installer = std::make_unique<Installers::MenuVideoChestViewInstaller>();
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
