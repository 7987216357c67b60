#pragma once
// The menu of the running mini event: the view of the menu scene "MINIEVENT", which the interface root
// loads and shows as its current layer. It holds two pages of the page base (the garden page, used only
// by garden events, and the reward page every event has) and switches between them by a tab; over them
// the reveal panel plays every opened seed pack and every reward claim, and a milestone block sits under
// the page. Two deals buttons lead to the shop, whose closing reopens the menu. The menu keeps no rule
// state: it reads the mini-event manager and the garden rules at each refresh and changes things only
// through their operations, which check again.
//
// Subscriptions: the manager's claims and end, the garden rules' pack openings and the orientation are
// held for the view's life, one each; while a page shows, one to the points (the prestige texts) and one
// bus listener of the completion, both gone once the menu closes. An egg reward is followed to the
// garden (the camera pans to the new egg and the menu closes) only when an egg slot is free and the
// population below its cap; else a dialog says the egg went to storage and the menu stays. The egg
// slots and the cap are read through the interface root's hooks, the orientation handler through the root.
// Main thread only.
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/UI/Color.h"
#include "platform/Enumerations/MiniEventSeedPackTypes.h"
#include "platform/Managers/Orientation.h"
#include "platform/UI/BasicView.h"

class MiniEventPage;

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
class SceneObject;
class UiRect;
}  // namespace eng
namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class MiniEventGardenSubmanager;
class MiniEventManager;
class OrientationHandler;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class MiniEventGiftMilestoneBlock;
class MiniEventOpenPackAnim;
class MiniEventUIVariantController;
class StaticInterfaceLayer;
class ThemeGroup;
class TopLeftButtonsLayerTemplate;

class MenuMiniEventView : public BasicView {
public:
    static constexpr const char* SceneName = "MenuMiniEvent";
    enum class MiniEventPageTypes { Garden = 0, Reward = 1 };

    // Builds the menu's scene by code (MenuMiniEventViewScene.cpp): backings, title, the two pages with
    // a block each, the tab and deals buttons with their badges, the milestone block, the reveal panel,
    // the prestige text and the close button; its container binds the view.
    static MenuMiniEventView& BuildScene(eng::Scene& scene);

    // ---- Layout ----
    eng::Ref<eng::UiRect> BackingImagePanel;
    eng::Ref<MiniEventOpenPackAnim> OpenPackAnimPanel;
    eng::Ref<MiniEventPage> GardenPage;
    eng::Ref<MiniEventPage> RewardPage;
    eng::Ref<MiniEventGiftMilestoneBlock> GiftMilestoneBlock;
    eng::Ref<MiniEventGiftMilestoneBlock> AlternateGardenGiftMilestoneBlock;
    eng::Ref<eng::Button> GardenDealsButton, SpiritDealsButton;
    eng::Ref<eng::Button> ChangeTabButton;
    eng::Ref<eng::RichLabel> ChangeTabText;
    eng::Ref<eng::RichLabel> _titleText;
    eng::Ref<eng::Button> AlternateRewardsMenuChangeTabButton;
    eng::Ref<eng::RichLabel> AlternateRewardsMenuChangeTabText;
    eng::Ref<ThemeGroup> _mainThemeGroup;
    eng::Ref<eng::SceneObject> GardenDealsAttention, SpiritDealsAttention;
    eng::Ref<eng::Image> _backGroundImage;
    eng::Ref<eng::SceneObject> _fullScreenBackingObject, _standardMenuBackingObject;
    std::string _gardenEventTitleKey = "MINI_EVENT_GARDEN_TITLE";
    eng::Ref<MiniEventUIVariantController> _miniEventUIVariantController;
    std::vector<eng::Ref<eng::RichLabel>> _prestigeMultiplierTexts;
    eng::Ref<eng::SceneObject> _completeBadge, _completeXPIncrease;
    std::vector<eng::Ref<eng::Image>> _accentImages;
    std::vector<eng::Ref<eng::RichLabel>> _accentTexts;
    eng::Color PAGE_ACCENT_COLOUR_NORMAL{1, 0, 1, 1};
    eng::Color PAGE_ACCENT_COLOUR_PRESTIGE{0, 1, 1, 1};

    // Raised when a page is entered and when the menu is hidden.
    eng::Multicast<> OnMiniEventPageShow, OnMiniEventPageHide;

    using Inject =
        eng::Deps<eng::Optional<Configuration::VGPGameConfiguration>,
                  eng::Optional<Managers::MiniEventManager>, eng::Optional<StaticInterfaceLayer>,
                  eng::Optional<Quorrel::Audio::IAudioController>, eng::Optional<Gatewise::CoroutineManager>,
                  eng::Optional<Data::Reference>, eng::Optional<IDialogManager>,
                  eng::Optional<Quorrel::Groundwell::Localisation::ILocalisationProvider>,
                  eng::Optional<Managers::MiniEventGardenSubmanager>,
                  eng::Optional<TopLeftButtonsLayerTemplate>, eng::Optional<Sprites::AssetLoader>>;
    void Init(Configuration::VGPGameConfiguration* gameConfig, Managers::MiniEventManager* miniEventManager,
              StaticInterfaceLayer* staticInterfaceLayer, Quorrel::Audio::IAudioController* audioController,
              Gatewise::CoroutineManager* coroutineManager, Data::Reference* reference,
              IDialogManager* dialogManager,
              Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider,
              Managers::MiniEventGardenSubmanager* gardenEventManager,
              TopLeftButtonsLayerTemplate* topLeftButtonsLayerTemplate, Sprites::AssetLoader* assetLoader);

    // ---- Opening ----
    // The garden page for every event type but Capture and Customer, the reward page for those two.
    void ShowDefaultView();
    void ShowGardenView();
    void ShowRewardView();
    // Makes the menu visible; the page is chosen already, so the flag is not read.
    void OnMenuOpen(bool gardenPage);
    void OnHideSelf() override;

    MiniEventPageTypes PreviousPageType() const { return _previousPageType; }
    MiniEventPageTypes CurrentPageType() const { return _currentPageType; }
    MiniEventPage* ShowingPage() const;
    // How many times the menu was made visible.
    int Openings() const { return _openings; }

    // ---- Controls ----
    void OnButtonChangeTabsClicked();
    void OnButtonGardenDealsClicked();
    void OnButtonCloseClicked();
    void HandleBackingPressed();

    // ---- Handlers of other parts' events ----
    void OnPackOpenedHandle(Enumerations::MiniEventSeedPackTypes packType, const std::vector<int>& seedList);
    void OnRewardClaimedHandle(const std::vector<std::string>& rewardList, bool lastReward);
    void OnMiniEventEnded();
    void OnOrientationChange(Managers::Orientation orientation);
    void RefreshCurrentPage();
    void SetPrestigeXPText(int basePoints, int buffPoints);
    void OnSeedPlanted() { _seedPlanted = true; }
    void OnFreeSeedPackClaimed() { _freeSeedPackClaimed = true; }

    // The prestige difficulty's whole percent: (multiplier - 1) x 100, truncated.
    static int PrestigePercent(float multiplier);

protected:
    void onStart() override;

private:
    void InitPagesBeforeShowing(bool forceCloseOpenPackPanel);
    void EnterPage(MiniEventPage* page);
    void UpdateChangeTabText();
    void HandleChangeTabButtonSwitching();
    void SetupPrestigeVisuals();
    void SetTitleText();
    void SetPrestigeXPText();
    void SetupRewardsCompleted();
    void RefreshMilestoneBlock();
    void HidePagesBeforeClosing();
    void ShowRootContainer(bool shown);
    void CloseMenu();
    void OnEggGifted(std::string eggID);
    void HandleEventEggRewarded();
    void ResizeBacking();
    bool WispEvent() const;
    std::string Localise(const std::string& key) const;
    std::string Localise(const std::string& key, const std::vector<std::string>& arguments) const;
    void PlayAudio(const char* audioEvent) const;

    Configuration::VGPGameConfiguration* _gameConfig = nullptr;
    Managers::MiniEventManager* _miniEventManager = nullptr;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Quorrel::Audio::IAudioController* _audioController = nullptr;
    eng::Ref<Managers::OrientationHandler> _orientationHandler;
    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;
    Data::Reference* _reference = nullptr;
    IDialogManager* _dialogManager = nullptr;
    Quorrel::Groundwell::Localisation::ILocalisationProvider* _localisationProvider = nullptr;
    Managers::MiniEventGardenSubmanager* _gardenEventManager = nullptr;
    eng::Ref<TopLeftButtonsLayerTemplate> _topLeftButtonsLayerTemplate;
    Sprites::AssetLoader* _assetLoader = nullptr;

    std::vector<eng::Ref<MiniEventPage>> _allPages;
    eng::Ref<MiniEventPage> _showingPage;
    MiniEventPageTypes _previousPageType = MiniEventPageTypes::Garden;
    MiniEventPageTypes _currentPageType = MiniEventPageTypes::Garden;
    std::string _cachedRewardedEggID;
    bool _freeSeedPackClaimed = false;
    bool _seedPlanted = false;
    int _openings = 0;

    eng::Connection _rewardClaimed, _packOpened, _eventEnded, _orientationChanged;
    // Held while a page shows.
    eng::Connection _pointsChanged;
};

}  // namespace VerrinGamePlatform::UI
