#pragma once
// The pollen flower: it works shifts on the wall clock, bought in the pollen-flower menu (which charges
// them and calls LaunchFlowerShift), so a shift runs on while the game is closed; once ready, a tap
// harvests it and its nectar flies out as clumps to the pollen slots of its home room. While idle the menu
// upgrades it (levels 1 to 5, charged by the menu); a working flower can be hurried with hard currency or
// skipped forward by a video.
//
// Its nectar record ("generatedNectar", one "room_slot_type" string per clump lying in the garden) is
// written before any clump flies, so closing the game mid-flight loses none; at load the clumps are
// rebuilt from it. The nectar to come and the wait are recomputed from the shift and level at load.
//
// A component on its entity's object, made by its kind's template factory; its handlers are bound to it
// and its waits are its own routines, so none outlives it. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Signals/Connection.h"
#include "game/Effects/FlareEffectTypes.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/Managers/PollenManager.h"

namespace eng {
class ParticleSystem;
}
namespace Glissom::Managers {
class GameMarkerManager;
class GameParticleManager;
}  // namespace Glissom::Managers

namespace Glissom::Entities {

class PollenFlowerEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<PollenFlowerEntity> {};
    using PollenManager = VerrinGamePlatform::Managers::PollenManager;
    using ShiftCallback = std::function<void(int duration, int pollenProduced, int shiftID)>;

    enum class FlowerState : std::int32_t { IDLE = 0, WORKING = 1, READY = 2 };

    using Inject = EntityDeps<Managers::GameMarkerManager&, eng::Optional<Managers::GameParticleManager>,
                              PollenManager&>;
    template <class... Base>
    void Init(Managers::GameMarkerManager& gameMarkerManager,
              Managers::GameParticleManager* gameParticleManager, PollenManager& pollenManager,
              Base&&... base) {
        _gameMarkerManager = &gameMarkerManager;
        _gameParticleManager = gameParticleManager;
        _pollenManagerRules = &pollenManager;
        GameEntity::Init(std::forward<Base>(base)...);
    }

    // The kind's shipped template: the flower's skeleton with its five stages and five skins, its sparkles
    // and its pulsing light.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    static constexpr const char* _animationName = "NectarFlower";
    static constexpr eng::Vector3 timerOffset{0.0f, -0.25f, -20.0f};
    static constexpr eng::Vector3 reticleOffset{0.0f, 1.3f, -20.0f};
    static constexpr eng::Vector3 flareOffset{0.0f, 1.0f, 1.0f};
    // The sparkles' place at each level.
    static eng::Vector3 SparklesOffset(int level);

    // ---- Shifts, as the menu and the status panel call them ----

    // Starts a shift: duration in seconds and nectar as offered (buffed). Closes the menu.
    void LaunchFlowerShift(int duration, int pollenProduced, int shiftID);
    // One level up (nothing at the top level); buyValue is the hard currency the menu charged.
    void UpgradeFlowerLevel(int buyValue);
    // Hard currency for the time left; too little opens the buy dialog and the shift goes on.
    void HurryShift();
    // A watched video moves the shift on by thirty minutes.
    void SkipForwardShift();
    // The shift's nectar times scalar (the bees' ability).
    void ScalePollenProduced(int scalar);
    // The price cut the flower's abilities give its next shift.
    int GetNextShiftCostMultiplier() const;
    // A tutorial's shift callback: the same launch with the tutorial's short wait.
    ShiftCallback UseTutorialCallback();

    // ---- State, as the bees, abilities and tutorials read it ----

    bool IsFlowerReadyToHarvest() const { return timeLeft < 1 && GetState() == FlowerState::READY; }
    bool Working() const { return GetState() == FlowerState::WORKING; }
    bool Ready() const { return GetState() == FlowerState::READY; }
    bool Idling() const { return GetState() == FlowerState::IDLE; }
    FlowerState GetState() const { return static_cast<FlowerState>(data.state); }
    // The record's state, without any look or side effect.
    void SetState(FlowerState state) { data.state = static_cast<std::int32_t>(state); }
    // The normalised time of the flower's current animation (whole cycles count up).
    float GetCurrentAnimationProgress() const;
    // Seconds of one cycle of the charging animation at the current level.
    float GetChargingAnimationLength() const;
    int PollenProduced() const { return _pollenProduced; }
    int Level() const { return data.currLevel; }
    int ColorID() const { return data.colorID; }
    const std::vector<std::string>& NectarRecord() const { return nectarRecord; }
    const std::string& LevelName() const { return _levelName; }
    const std::string& SkinName() const { return _skinName; }
    // The pulsing light and the sparkles show while idle.
    bool LightOn() const;

    // One-off actions: the next harvest, the next completion of the timer. Setting one replaces the last.
    void SetOnHarvest(Action action) { OnHarvest = std::move(action); }
    void SetOnReadyToHarvest(Action action) { OnReadyToHarvest = std::move(action); }
    void ResetOnHarvest() { OnHarvest = nullptr; }
    void ResetOnReadyToHarvest() { OnReadyToHarvest = nullptr; }

    // ---- Looks and nectar ----

    // The next colour, wrapping from the last to the first; the state's look replays in it.
    void ChangeFlowerColor();
    // Bursts the shift's nectar out now.
    void Burst();
    // The tutorial's nectar: laid in place at once, recorded and counted.
    void FakeInitialisePollen(int numPollen);

    // ---- Engine and routing ----

    void OnTimerComplete() override;
    void OnStatusPanelSpotlight(bool hasSpotlight) override;
    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);
    void HandleBuffActivation(std::string buffID);

protected:
    void onStart() override;

private:
    void InitialiseFlowerColor();
    void InitialiseFlowerLevel();
    void SetFlowerLevel();
    void InitialiseState();
    void InitialiseShift();
    void InitialisePollen();
    void ChangeState(FlowerState state, bool refreshTimer);
    void StartFlowerShift();
    void HarvestFlower();
    void PlayAnim(const std::string& action, int loop, Action onAnimationEnd = {});
    void ShowLight();
    void HideLight();
    void ChargeSequence();
    void BurstSequence(const PollenManager::PollenMap& map);
    PollenManager::PollenMap ComputePollenMap(int pollenAmount);
    void ReleasePollen(const PollenManager::PollenMap& map);
    void BirthPollenEntities(const PollenManager::PollenMap& map, eng::Vector3 origin);
    // Makes one clump of the map entry at the point, its record string and its death callback.
    GameEntity* MakeClump(const PollenManager::PollenMapEntry& entry, eng::Vector3 position, bool resting);
    void RemovePollenReferences(eng::Ref<GameEntity> clump, const std::string& record,
                                const std::string& slotID, PollenManager::ClumpType type, int nectarLeftOver);
    // The record takes the working copy of the nectar record.
    void WriteNectarRecord();
    // The creature list's copy of the record takes this one's, so the next save holds it.
    void SaveRecord();
    // A clump in a pollen slot of that id; none when the id names no pollen slot (nectar laid at the
    // flower's own slot).
    void PlaceInPollenSlot(GameEntity& clump, const std::string& slotID);
    void Flare(Effects::FlareEffectTypes type, Action onComplete);
    void ShowAttention(bool visible);
    void OnCleanupFlower();
    void StopTimerToast();

    Managers::GameMarkerManager* _gameMarkerManager = nullptr;
    Managers::GameParticleManager* _gameParticleManager = nullptr;
    PollenManager* _pollenManagerRules = nullptr;

    int _pollenProduced = 0;
    std::vector<std::string> nectarRecord;
    eng::Ref<VerrinGamePlatform::Effects::IReticleTemplate> reticleAttention;
    eng::Ref<VerrinGamePlatform::Effects::IReticleTemplate> reticleSelect;
    Action OnHarvest;
    Action OnReadyToHarvest;
    std::string _levelName = "Stage1_";
    std::string _skinName = "NectarFlower01";
    float _cachedMultiplier = 1.0f;
    eng::Connection _abilityConnection;
};

}  // namespace Glissom::Entities
