#pragma once
// The video chest menu (key "VIDEO_CHEST", scene "MenuVideoChest"): the one reward a video chest holds,
// with its picture, name and amount, and a watch button. A watched video runs the opener's claim action
// and closes the menu; a failed one leaves the menu as it was. The opener calls
// SetUpVideoChestRewards, then OnMenuOpen, at each opening of the cached scene.
//
// One video at a time: a press while a video plays, or after this opening's video was watched, plays
// none; the claim action of an opening runs at most once, however often the ads library tells the
// reward, and an opening that comes again before the close listens to the interface root's blocker
// once. The watch button shows while a video is there and none plays; with none there it stays,
// disabled, and its press tells why under it; offline it is disabled.
//
// Its subscriptions (the blocker, the video's results, a video becoming available) are scoped
// connections, and its picture load ends with it. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform-server/MailAttachment.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/UI/UIViewVGP.h"
#include "platform/UI/VideoMenu/VideoWatchButton.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
}  // namespace eng
namespace Stagehold {
class IPlatformServer;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class PlayerInventory;
class RewardVideoManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class InterfaceButton;
class StaticInterfaceLayer;

class MenuVideoChestTemplateView : public UIViewVGP, public Stagehold::IOfflineSubscribable {
public:
    using Action = std::function<void()>;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;

    static constexpr const char* SceneName = "MenuVideoChest";
    static constexpr const char* CHEST_EXTERNAL_TITLE_TEXT = "FYBER_VIDEO_CHEST";
    static constexpr const char* CHEST_INTERNAL_TITLE_TEXT = "FYBER_PERSONALISED_REWARD";
    static constexpr const char* CHEST_CONTAINS = "FYBER_CHEST_CONTAINS";
    static constexpr const char* BUTTON_WATCH_TEXT = "FYBER_WATCH";
    static constexpr const char* NO_VIDEO_AVAILABLE_TEXT = "NO_VIDEO_AVAILABLE";
    static constexpr float BLOCKER_OPACITY = 70.0f / 255.0f;

    // The template's parts.
    eng::Ref<eng::RichLabel> _watchButtonLabel, _internalTitleLabel, _externalTitleLabel;
    eng::Ref<eng::Button> _watchButton;
    eng::Ref<InterfaceButton> _watchButtonInterface;
    eng::Ref<eng::Image> _blocker;
    eng::Ref<eng::RichLabel> _videoChestContainsLabel;
    eng::Ref<eng::Image> _videoChestRewardImage;
    eng::Ref<eng::RichLabel> _videoChestRewardLabel;

    using Inject = eng::Deps<eng::Optional<ILocalisationProvider>, Managers::RewardVideoManager&,
                             eng::Optional<Sprites::AssetLoader>, StaticInterfaceLayer&,
                             eng::Optional<Stagehold::IPlatformServer>, Managers::PlayerInventory&,
                             TimeManager&, Data::Reference&>;
    void Init(ILocalisationProvider* localisation, Managers::RewardVideoManager& rewardVideoManager,
              Sprites::AssetLoader* assetLoader, StaticInterfaceLayer& staticInterfaceLayer,
              Stagehold::IPlatformServer* platformServer, Managers::PlayerInventory& playerInventory,
              TimeManager& timeManager, Data::Reference& reference);

    void SetUpVideoChestRewards(const Stagehold::MailAttachment& reward, Action onRewardClaimed);
    void OnMenuOpen();
    // The interface root's blocker was pressed while the menu was open.
    void OnMenuClose();
    void OnCloseButtonPressed();
    void OnWatchButtonPressed();
    bool ignoreBackButton() const override { return _playingAd; }
    void SetUpWatchButtonOnlineStatus(bool online);
    void SetUpWatchButtonInteractableStatus(bool interactable);

    void GoOnline() override { SetUpWatchButtonOnlineStatus(true); }
    void GoOffline() override { SetUpWatchButtonOnlineStatus(false); }

    // The state, as tests read it.
    bool PlayingAd() const { return _playingAd; }
    bool RewardClaimable() const { return _rewardClaimable; }
    bool VideoAvailable() const { return _videoAvailable; }
    bool IsOnline() const { return _watch.IsOnline(); }
    bool WatchInteractable() const { return _watch.IsInteractable(); }
    const Stagehold::MailAttachment& VideoChestReward() const { return _videoChestReward; }
    // The reward's text: the item's name, "{0}\n{1}h" for a buff (its quantity in minutes), "{0} x{1}"
    // above one item.
    std::string RewardText() const;

    // Builds the menu's scene by code: the view on a canvas with its titles, reward, watch button,
    // close button and the blocker that covers the menu while a video plays; the scene's container,
    // a child of the game scene's, injects the view.
    static MenuVideoChestTemplateView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    eng::Task<> SetUp();
    void HandleVideoAvailability();
    void SetButtons();
    void OnVideoSuccess();
    void OnVideoFailed();
    std::string Text(const std::string& key) const;

    ILocalisationProvider* _localisation = nullptr;
    Managers::RewardVideoManager* _rewardVideoManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    Data::Reference* _reference = nullptr;

    bool _playingAd = false;
    bool _rewardClaimable = false;
    bool _videoAvailable = false;
    std::string _noVideoAvailableText = NO_VIDEO_AVAILABLE_TEXT;
    VideoWatchButton _watch;
    bool _subscribedOffline = false;
    bool _watchAttached = false;
    Stagehold::MailAttachment _videoChestReward;
    Action _onVideoChestRewardClaimed;

    eng::Connection _blockerPressed;
    eng::Connection _videoBecameAvailable;
    Managers::IRewardVideoManager::VideoActions _videoResults;
};

}  // namespace VerrinGamePlatform::UI
