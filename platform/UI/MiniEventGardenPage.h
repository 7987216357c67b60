#pragma once
// The garden page of the mini-event menu: the owned seeds as a row of seed items, the five plant spots,
// the fertiliser (use one, or buy one for HC), the premium seed pack (open one, or buy one for HC), a
// rewarded-video hurry of every growing plant and a packs button that shows the seed page over this one.
// A seed is planted by dragging its item onto a spot: inside the drag zone a drop plants on the nearest
// free spot (the lower index on a tie), elsewhere on the spot under the pointer. Showing the page claims a
// due free pack and opens the basic packs owned.
//
// Every rule is the garden rules'; the page calls them and redraws on their events, which it holds as
// connections from its showing to its hiding. The spots redraw every 0.5 s of level time with one time
// stamp for all. Both HC buttons pass the standard spend protection; the buy-fertiliser button then stays
// inert until the next spot refresh, so one confirmation buys once. Hiding the page hides the seed page.
// The pointer and the spots meet in the world of the main camera. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "platform/UI/MiniEventPage.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
class Sprite;
class UiRect;
}  // namespace eng
namespace Quorrel::Forgewright {
class BuildConfiguration;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class BuffManager;
class MiniEventGardenSubmanager;
class MiniEventManager;
class PlayerInventory;
class RewardVideoManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class ButtonDownStateHandler;
class InterfaceButton;
class MiniEventPlantSpot;
class MiniEventSeedItem;
class StaticInterfaceLayer;

class MiniEventGardenPage : public MiniEventPage {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using BuildConfiguration = Quorrel::Forgewright::BuildConfiguration;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr float COUNTING_SPOTS_GAP = 0.5f;
    static constexpr int HURRY_SECONDS_DECREMENT = 1800;
    static constexpr int DEBUG_FERTILISER = 10;
    static constexpr int DEBUG_FAST_GROW_SECONDS = 1200;

    eng::Ref<eng::Button> ButtonUseFertiliser;
    eng::Ref<ButtonDownStateHandler> ButtonUseFertiliserDownState;
    eng::Ref<InterfaceButton> ButtonBuyFertiliser;
    eng::Ref<eng::Button> SpendProtectionButton;
    eng::Ref<eng::Button> ButtonDebugGiveFertiliser;
    eng::Ref<eng::Button> ButtonDebugFastGrow20M;
    eng::Ref<eng::RichLabel> FertiliserDesc;
    std::vector<eng::Ref<MiniEventSeedItem>> OwnedSeeds;
    std::vector<eng::Ref<MiniEventPlantSpot>> PlantSpots;
    // Optional: without it every drop takes the spot under the pointer.
    eng::Ref<eng::UiRect> DragZone;
    eng::Ref<eng::Image> DraggedItem;
    eng::Ref<eng::RichLabel> DraggedItemScore;
    eng::Ref<InterfaceButton> ButtonVideoHurry;
    eng::Ref<InterfaceButton> interfaceButtonBuyPackPremium;
    eng::Ref<eng::Button> buttonUseSeedPackPremium;
    eng::Ref<eng::RichLabel> seedPackCountText;
    eng::Ref<eng::RichLabel> fertiliserCountText;
    // Shows the seed page over this one; hidden while there is none.
    eng::Ref<eng::Button> ButtonPacks;
    bool _usePurchasedEventItemsImmediately = false;

    using Inject =
        eng::Deps<eng::Optional<TimeManager>, eng::Optional<Managers::MiniEventManager>,
                  eng::Optional<BuildConfiguration>, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<Managers::RewardVideoManager>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<Managers::MiniEventGardenSubmanager>, eng::Optional<StaticInterfaceLayer>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<Managers::BuffManager>>;
    void Init(TimeManager* timeManager, Managers::MiniEventManager* miniEventManager,
              BuildConfiguration* buildConfiguration, Managers::PlayerInventory* playerInventory,
              Managers::RewardVideoManager* rewardVideoManager, ILocalisationProvider* localisationProvider,
              Managers::MiniEventGardenSubmanager* gardenManager, StaticInterfaceLayer* staticInterfaceLayer,
              Sprites::AssetLoader* assetLoader, Managers::BuffManager* buffManager);

    void ShowPage() override;
    void HidePage() override;

    // The seed page the packs button shows; null hides the button.
    void SetSeedPage(MiniEventPage* seedPage);
    MiniEventPage* SeedPage() const { return _seedPage; }

    bool GetFirstEmptyPlantSpot(MiniEventPlantSpot*& plantSpot, bool fromRight);
    bool GetFirstOwnedSeedItem(MiniEventSeedItem*& miniEventSeedItem, bool fromRight);

    void OnUserFertiliserHandle();
    void UsePremiumSeedPackHandle();
    void DebugGive10Fertiliser();
    void DebugFastGrow20M();
    void OnDragStarted(int seedIndex, std::shared_ptr<eng::Sprite> seedSprite);
    void OnDragEnded();
    void HurryAllSeedsInGarden();
    void DisableRewardVideoSubscriptions();
    void OnPacksPressed();
    // The player holds the button's price in HC.
    bool CanAfford(InterfaceButton& button) const;

    // The drop at a screen point (OnDragEnded takes the pointer's): the spot it plants on, or -1.
    int DropTarget(eng::Vector2 screen);
    void DropAt(eng::Vector2 screen);
    // The points label's opacity at a drag distance d: 1 below 6, else 20 / d, 0 below 0.1.
    static float DraggedScoreAlpha(float distance);
    bool IsDragging() const { return _isDragging; }
    int DraggedSeedIndex() const { return _draggedSeedIndex; }
    float LastCountingTime() const { return _lastCountingTime; }
    int SpotRefreshes() const { return _spotRefreshes; }
    void RefreshPlantSpots();

    // Our layout of the page and its widgets under the page's object.
    static MiniEventGardenPage& Build(eng::SceneObject& parent, const std::string& name);

protected:
    void onCreate() override;
    void onUpdate() override;
    void CheckActive() override;

private:
    void RefreshFertilisers();
    void RefreshSeeds();
    void RefreshPacks();
    void RefreshFertiliserText();
    void ShowPlantSpots();
    void SetUpRewardVideoButton();
    void EnableVideoHurryButton();
    void DisableVideoHurryButton();
    bool CanDisplayGardenMenuAdButton() const;
    void CheckToFireOpenSeedsSequence();
    void HandlePlantBonusAnimation(int plantSpotIndex);
    void OnBuyFertiliser();
    void OnBuyPremiumPack();
    void HideSpendProtection();
    void FollowPointer();
    eng::Vector2 PointerScreen();
    std::string Text(const std::string& key) const;

    TimeManager* _timeManager = nullptr;
    Managers::MiniEventManager* _miniEventManager = nullptr;
    BuildConfiguration* _buildConfiguration = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    Managers::RewardVideoManager* _rewardVideoManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Managers::MiniEventGardenSubmanager* _gardenEventManager = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Managers::BuffManager* _buffManager = nullptr;
    MiniEventPage* _seedPage = nullptr;

    bool _isDragging = false;
    int _draggedSeedIndex = 0;
    float _lastCountingTime = 0.0f;
    int _spotRefreshes = 0;
    eng::Vector3 _dragOriginPoint;
    eng::Vector2 _lastPointer;
    // From the showing to the hiding.
    std::vector<eng::Connection> _showingConnections;
};

}  // namespace VerrinGamePlatform::UI
