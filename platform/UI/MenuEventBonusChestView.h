#pragma once
// The mini event's bonus chest menu (key "MINIEVENT_BONUS_CHEST", scene "MenuMiniEventBonusChest"): what
// the chest may hold, line by line, opened by a rewarded video (or an ad token spent instead) or bought
// for its HC price. The opener calls OnMenuOpen with the price and the lines at each opening of the
// cached scene. An opening announces itself once (`Goal_EventBonusChestRewarded`, true when bought with
// HC) and closes the menu; the mini-event manager's listener charges and gives. A video that fails or
// gives no reward spends nothing: the gap between mini-event videos starts again only with a reward.
//
// The watch button shows while a video may be offered and none plays; with none it stays, disabled,
// and a press tells why under it; offline it is disabled at half alpha. The close button is inert while
// a video plays. Its subscriptions (the blocker, the video's results, a video becoming available) are
// scoped connections. Main thread only.
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/UI/MiniEventHCPurchase.h"
#include "platform/UI/UIViewVGP.h"
#include "platform/UI/VideoMenu/VideoWatchButton.h"

namespace eng {
class Button;
class RichLabel;
class Scene;
class SceneObject;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Stagehold {
class IPlatformServer;
}
namespace VerrinGamePlatform::Managers {
class PlayerInventory;
class RewardVideoManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class IDialogManager;
class InterfaceButton;
class MiniEventBonusChestItem;
class StaticInterfaceLayer;

class MenuEventBonusChestView : public UIViewVGP, public Stagehold::IOfflineSubscribable {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;

    static constexpr const char* SceneName = "MenuMiniEventBonusChest";
    static constexpr const char* NO_VIDEO_AVAILABLE_TEXT = "NO_VIDEO_AVAILABLE";

    eng::Ref<eng::Button> _watchButton;
    eng::Ref<InterfaceButton> _watchButtonInterface;
    eng::Ref<eng::Button> _purchaseWithHCButton;
    eng::Ref<eng::RichLabel> _purchaseWithHCButtonCostLabel;
    eng::Ref<eng::SceneObject> _blocker;
    std::vector<eng::Ref<MiniEventBonusChestItem>> _chestItems;

    // The plays go through the video interface, the mini event's video gap and its notice through the
    // manager; in the game both are the one rewarded-video manager.
    using Inject =
        eng::Deps<eng::Optional<IAudioController>, StaticInterfaceLayer&,
                  eng::Optional<Managers::RewardVideoManager>, eng::Optional<Managers::IRewardVideoManager>,
                  Managers::PlayerInventory&, eng::Optional<IDialogManager>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Stagehold::IPlatformServer>>;
    void Init(IAudioController* audioController, StaticInterfaceLayer& staticInterfaceLayer,
              Managers::RewardVideoManager* rewardVideoManager, Managers::IRewardVideoManager* videos,
              Managers::PlayerInventory& playerInventory, IDialogManager* dialogManager,
              ILocalisationProvider* localisation, Stagehold::IPlatformServer* platformServer);

    void OnMenuOpen(int hcCost, std::vector<int> chances, std::vector<int> amounts,
                    std::vector<std::string> items);
    // The interface root's blocker was pressed while the menu was open.
    void OnMenuClose();
    void OnCloseButtonPressed();
    void OnWatchButtonPressed();
    void OnPurchaseWithHC();
    bool ignoreBackButton() const override { return _playingAd; }

    void GoOnline() override;
    void GoOffline() override;

    // The state, as tests read it.
    int ChestHCCost() const { return _chestHCCost; }
    const std::vector<int>& Chances() const { return _chances; }
    const std::vector<int>& Amounts() const { return _amounts; }
    const std::vector<std::string>& Items() const { return _items; }
    bool PlayingAd() const { return _playingAd; }
    bool VideoAvailable() const { return _videoAvailable; }
    const VideoWatchButton& WatchButton() const { return _watch; }

    // Builds the menu's scene by code: the view on a canvas with its lines, watch, buy and close buttons
    // and the blocker that covers it while a video plays; the scene's container injects the view.
    static MenuEventBonusChestView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void HandleVideoAvailability();
    void SetButton();
    void DisplayAd(bool skipAd);
    void OnAdWatchSuccessful();
    void OnVideoFailed();
    void HandleClaimBonusChest(bool purchasedWithHC);
    void ShowBlocker(bool shown);
    void PlayAudio(const char* audioEvent) const;

    IAudioController* _audioController = nullptr;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Managers::RewardVideoManager* _rewardVideoManager = nullptr;
    Managers::IRewardVideoManager* _videos = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    MiniEventHCPurchase _purchase;
    std::string _noVideoAvailableText = NO_VIDEO_AVAILABLE_TEXT;

    int _chestHCCost = 0;
    std::vector<int> _chances, _amounts;
    std::vector<std::string> _items;
    bool _playingAd = false;
    bool _videoAvailable = false;
    bool _isLoaded = false;
    bool _subscribedOffline = false;
    // This opening's chest was announced: a late word of the same video announces nothing.
    bool _claimed = false;
    VideoWatchButton _watch;

    eng::Connection _blockerPressed;
    eng::Connection _videoBecameAvailable;
    Managers::IRewardVideoManager::VideoActions _videoResults;
};

}  // namespace VerrinGamePlatform::UI
