#pragma once
// The lasting guidance of the garden mini event's menu, one component per page: attention markers on the
// page-switch, fertiliser, special-deals and premium-pack buttons and pulsing planting hints over the
// seed items, shown from the garden event's state so the player sees what to do next. Every refresh hides
// all it may show and then shows what the state calls for. It listens to the manager and the garden
// rules only while its page shows, and acts only in a Garden event: in a wisp event it shows and hides
// nothing.
//
// A component of a page of the menu's scene; its listeners are scoped connections and its pulses its own
// routines, so nothing outlives it. Main thread only.
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class MiniEventGardenSubmanager;
class MiniEventManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class ScaleUIOscillatorComponent;
}

namespace VerrinGamePlatform::Tutorials {

class GuidanceMiniEventMenu : public eng::Component {
public:
    enum class MiniEventTabType { Garden = 0, Reward = 1 };

    // The step whose completion lets the planting hints show.
    static constexpr const char* PlantingHintsAfterStep = "MINI_EVENT_TUT_CLAIMREWARD";
    static constexpr float HintFadeSeconds = 3.0f;
    static constexpr float HintHighAlpha = 0.65f;
    static constexpr float HintLowAlpha = 0.3f;

    // ---- Set up in the layout; any may be missing ----
    eng::Ref<eng::SceneObject> _changeTabButtonAttentionObject;
    // One per seed type, in the garden rules' order; each carries an image.
    std::vector<eng::Ref<eng::SceneObject>> _seedPlantingGuidanceObjectArray;
    eng::Ref<eng::SceneObject> _fertiliserButtonAttentionObject;
    eng::Ref<eng::SceneObject> _specialDealsButtonAttentionObject;
    eng::Ref<eng::SceneObject> _premiumSeedBagButtonAttentionObject;
    eng::Ref<UI::ScaleUIOscillatorComponent> _tabButtonUIOscillator;
    MiniEventTabType _miniEventPageType = MiniEventTabType::Garden;
    bool _fadeInSeedGuidance = false;

    using Inject = eng::Deps<eng::Optional<Managers::MiniEventManager>,
                             eng::Optional<Managers::MiniEventGardenSubmanager>,
                             eng::Optional<Managers::PlayerInventory>>;
    void Init(Managers::MiniEventManager* miniEventManager,
              Managers::MiniEventGardenSubmanager* miniEventGardenSubManager,
              Managers::PlayerInventory* playerInventory);

    // The page's refresh; a page type out of range raises eng::ArgumentOutOfRangeException.
    void HandleGuidanceTasks();
    void SubscribeListeners();
    void UnSubscribeListeners();
    // Stops the hints' pulses and hides every marker and hint of the garden page.
    void DisableAllGardenGuidance();
    void DisableAllRewardsGuidance();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void HandleGardenGuidanceTasks();
    void HandleRewardGuidanceTasks();
    bool GardenEventRuns() const;
    void StopTabPulse();
    void StartTabPulse();
    // The hint's pulse: from alpha 0 unless skipped, then 0.65 and 0.3 in turn, 3 s each, until stopped.
    eng::Routine GuidanceFadeAnimation(eng::Ref<eng::Image> guidanceImage, bool skipInitialFade);

    Managers::MiniEventManager* _miniEventManager = nullptr;
    Managers::MiniEventGardenSubmanager* _gardenSubManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    std::vector<eng::Connection> _listeners;
    std::vector<eng::RoutineHandle> _fades;
};

}  // namespace VerrinGamePlatform::Tutorials
