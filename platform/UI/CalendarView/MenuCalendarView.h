#pragma once
// The calendar menu (key "CALENDAR", scene "MenuCalendar"): the reward panel, the month grid and the
// social panel on one view, wired to the calendar manager. A tap on today's unclaimed cell claims the
// daily reward: the soft-currency amount rises from the cell over the overlay, the manager pays the
// coins and records the day and the beetle bank's hard currency in one call, and two coins fly along
// arcs into the bank's button, whose label counts up from the savings before the claim to the savings
// now (at once when no coins can fly). The flight only shows what the claim saved: it adds nothing, so a
// menu closed mid-flight, a missing coin template or a killed game keeps the bank as the claim left it. A
// claim refused by the manager (today claimed already, the calendar not started) shows nothing.
//
// The view of its menu scene (BuildScene), injected by the scene's installer as the scene is built;
// every service is optional. The coins it makes are its own objects, destroyed when it is disabled;
// their flights end with them, arrival and all. Main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/UI/UIViewVGP.h"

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
class CalendarManager;
class LunarPhaseManager;
class PlayerInventory;
class ZodiacPhaseManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class DialogManager;
class MenuCalendarDateView;
class MenuCalendarOverPanelAnim;
class MenuCalendarRewardView;
class MenuCalendarSocialMediaView;
class StaticInterfaceLayer;

class MenuCalendarView : public UIViewVGP {
public:
    using IAudioController = Quorrel::Audio::IAudioController;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using ParticleEffectAction = std::function<void(eng::Transform& parent, eng::Vector3 position)>;

    static constexpr const char* SceneName = "MenuCalendar";
    static constexpr const char* RECEIVE_HC_AUDIO = "Player/Receive_HC";
    static constexpr const char* COIN_TEMPLATE = "CalendarAnimatedHC";

    eng::Ref<MenuCalendarOverPanelAnim> OverPanelAnim;
    eng::Ref<eng::SceneObject> _currencyParticleContainer;
    int _beetlebankToastOffset = 120;
    Installers::ObjectTemplate _animatedHCPrefab;
    std::shared_ptr<eng::Sprite> _hardCurrencySprite;
    eng::Ref<eng::SceneObject> _animTarget;
    float _arcHeightPercentage = 0.3f;
    float _hcAnimationTime = 0.9f;

    using Inject =
        eng::Deps<eng::Optional<Managers::CalendarManager>, eng::Optional<DialogManager>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<StaticInterfaceLayer>, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<Managers::LunarPhaseManager>, eng::Optional<Managers::ZodiacPhaseManager>,
                  eng::Optional<IAudioController>, eng::Optional<Stagehold::IPlatformServer>>;
    void Init(Managers::CalendarManager* calendarManager, DialogManager* dialogManager,
              Sprites::AssetLoader* assetLoader, ILocalisationProvider* localisationManager,
              StaticInterfaceLayer* staticInterfaceLayer, Managers::PlayerInventory* inventory,
              Managers::LunarPhaseManager* lunarPhaseManager,
              Managers::ZodiacPhaseManager* zodiacPhaseManager, IAudioController* audioController,
              Stagehold::IPlatformServer* platformServer);

    void ShowMenu();
    void OnHideSelf() override;
    void OnClaimRewardHandle(eng::Vector3 claimPos);
    void HandleBeetleBankAnimation();
    std::pair<eng::Vector3, eng::Vector3> CreateBezierControlPoints(eng::Vector3 p1, eng::Vector3 p2) const;
    void ShowMaxBankSavingsReachedDisplay();
    void SetUpParticleEffect(ParticleEffectAction particleEffectAction) {
        _particleEffectAction = std::move(particleEffectAction);
    }

    // ---- What tests and the scripted player read ----
    Managers::CalendarManager* Calendar() const { return _calendarManager; }
    Managers::PlayerInventory* Inventory() const { return _playerInventory; }
    MenuCalendarRewardView* RewardView() const;
    MenuCalendarDateView* DateView() const;
    MenuCalendarSocialMediaView* SocialMediaView() const;
    // Claims this menu made that the manager paid.
    int Claims() const { return _claims; }
    // The coins in flight.
    std::size_t CoinsInFlight() const;

    // Called as the menu scene's container goes with the game scene's: the menu lets go of the services.
    void Dispose();

    static MenuCalendarView& BuildScene(eng::Scene& scene);

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    void OnCoinArrived(int coin, int initialSavings, eng::Ref<eng::SceneObject> coinObject);
    void DestroyCoins();

    Managers::CalendarManager* _calendarManager = nullptr;
    DialogManager* _dialogManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    IAudioController* _audioController = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    ParticleEffectAction _particleEffectAction;
    eng::Ref<MenuCalendarRewardView> _rewardView;
    eng::Ref<MenuCalendarDateView> _dateView;
    eng::Ref<MenuCalendarSocialMediaView> _socialMediaView;
    std::vector<eng::Ref<eng::SceneObject>> _hcPrefabList;
    eng::Vector3 _lastClaimPos;
    int _claims = 0;
};

}  // namespace VerrinGamePlatform::UI
