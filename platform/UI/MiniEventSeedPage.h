#pragma once
// The garden event's seed-pack page: the free pack with its cooldown and a rewarded-video hurry, the
// owned basic and premium packs with their open and buy buttons, and a row of seed items. The rules of
// packs and seeds are the garden rules'; the page reads them on each refresh and changes them only
// through their operations (the menu plays the opening of every pack opened).
//
// The countdown counts its own copy of the time left, one second a tick, and reads the rules again only
// at its start and after a video hurry; one countdown runs at a time. A buy passes the spend protection
// (the buy-HC dialog when short), then the rules' buy, which spends and grants within one call; the
// button stays inert until the packs are drawn again. A negative saved pack count shows x0 and is saved
// as 0. The page hosts nothing itself: the screen that holds it shows and hides it. Main thread only.
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "platform/Enumerations/MiniEventSeedPackTypes.h"
#include "platform/UI/MiniEventPage.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
class Slider;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class MiniEventGardenSubmanager;
class MiniEventManager;
class PlayerInventory;
class RewardVideoManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class InterfaceButton;
class MiniEventSeedItem;
class StaticInterfaceLayer;

class MiniEventSeedPage : public MiniEventPage {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using MiniEventSeedPackTypes = Enumerations::MiniEventSeedPackTypes;

    static constexpr int HURRY_SECONDS_DECREMENT = 1800;

    eng::Ref<eng::Slider> FreePackSlider;
    eng::Ref<eng::Image> FreeSeedPackIcon;
    eng::Ref<eng::SceneObject> FreeSeedPackIconGlow;
    eng::Ref<eng::Image> SeedPackAIcon;
    eng::Ref<eng::Image> SeedPackBIcon;
    eng::Ref<eng::Button> ButtonClaimFreePack;
    eng::Ref<eng::Button> ButtonUseSeedPackA;
    eng::Ref<eng::Button> ButtonUseSeedPackB;
    eng::Ref<eng::Button> SpendProtectionButton;
    eng::Ref<InterfaceButton> InterfaceButtonBuyPackA;
    eng::Ref<InterfaceButton> InterfaceButtonBuyPackB;
    eng::Ref<InterfaceButton> ButtonVideoHurry;
    eng::Ref<eng::RichLabel> FreePackDesc;
    eng::Ref<eng::RichLabel> FreePackCountingLabel;
    eng::Ref<eng::RichLabel> OwnedSeekPackANum;
    eng::Ref<eng::RichLabel> OwnedSeekPackBNum;
    std::vector<eng::Ref<MiniEventSeedItem>> OwnedSeeds;
    eng::Ref<eng::SceneObject> PackInCD;

    // Every service is optional, so a menu scene without one still builds; the page then does less.
    using Inject =
        eng::Deps<eng::Optional<Managers::MiniEventManager>, eng::Optional<Managers::RewardVideoManager>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<Managers::MiniEventGardenSubmanager>, eng::Optional<StaticInterfaceLayer>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<Quorrel::Audio::IAudioController>>;
    void Init(Managers::MiniEventManager* miniEventManager, Managers::RewardVideoManager* rewardVideoManager,
              ILocalisationProvider* localisationProvider, Managers::PlayerInventory* playerInventory,
              Managers::MiniEventGardenSubmanager* gardenEventManager,
              StaticInterfaceLayer* staticInterfaceLayer, Sprites::AssetLoader* assetLoader,
              Quorrel::Audio::IAudioController* audioController = nullptr);

    // The page as the mini-event menu builds it by code (MiniEventSeedPageScene.cpp), hidden.
    static MiniEventSeedPage& Build(eng::SceneObject& parent);

    void ShowPage() override;
    void HidePage() override;

    void ClaimFreePackHandle();
    void UseSeedPackAHandle();
    void UseSeedPackBHandle();
    void BuySeedPackAHandle();
    void BuySeedPackBHandle();
    void HurryFreePackWithVideoHandle();
    void RefreshFreePack();
    void DisableRewardVideoSubscriptions();

    int LeftTime() const { return _leftTime; }

protected:
    void CheckActive() override;

private:
    void RefreshPacks();
    void RefreshSeeds();
    void BuyPack(MiniEventSeedPackTypes packType);
    void UsePack(MiniEventSeedPackTypes packType);
    eng::Routine FreePackCountingDown();
    void EnableVideoHurryButton();
    void DisableVideoHurryButton();
    void HideSpendProtectionButton();
    std::string Text(const char* key) const;

    Managers::MiniEventManager* _miniEventManager = nullptr;
    Managers::RewardVideoManager* _rewardVideoManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Managers::MiniEventGardenSubmanager* _gardenEventManager = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    int _leftTime = 0;
    eng::RoutineHandle _countdown;
    eng::Connection _packChanged;
    eng::Connection _seedChanged;
};

}  // namespace VerrinGamePlatform::UI
