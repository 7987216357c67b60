#pragma once
// The butterfly: the adult stage. It hovers, picks a destination, flies there and perches on a moth slot
// while its wall-clock yield timer runs; the player harvests it, drags it along a drawn path, fuses two of
// one species or has one lay an egg; abilities make it take off, land or fly to the mission perch.
//
// Its behaviour is a nine-state machine (the platform's `EntityStateMachine`) driven by flags and targets
// that touches, abilities and the other creatures set; the frame step recomputes the conditions, so at
// most one transition happens per frame. The body's view follows the heading while it flies.
//
// The class is split by concern over several sources: MothEntity.cpp (start-up, state machine,
// destinations, hover and perch motion), MothEntityFlight.cpp (the flight display), MothEntityYield.cpp
// (yield, harvest, nectar, levels, glow), MothEntityTouch.cpp (touch, status panel, drag, missions,
// storage) and MothEntityFusing.cpp (fusing and egg laying).
//
// A component on its entity's object, made by its kind's template factory; its subscriptions are scoped
// connections or handle-bound methods and its delayed steps and motions hold it by handle or are routines
// of its own object, so none outlives it. Main thread only.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tween/Ease.h"
#include "game/Entities/EntityDeps.h"
#include "game/Entities/FlightDisplay.h"
#include "game/Entities/MothInput.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Entities/EntityStateMachine.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class SceneObject;
class SpriteRenderer;
class Sprite;
}  // namespace eng
namespace Gatewise {
class IPersistenceManager;
}
namespace VerrinGamePlatform::Animation {
class AnimationCommand;
}
namespace VerrinGamePlatform::Data {
class SpeciesItem;
}
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class BuffManager;
class EntitySpawnManager;
class ForestManager;
class RoomManager;
class StorageManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class ToastTemplate;
}
namespace Glissom::Managers {
class GameMarkerManager;
class GameParticleManager;
}  // namespace Glissom::Managers

// ---- States and movement (added) ----
namespace eng {
class BoxShape2;
}

namespace Glissom::Entities {

class MothEntity : public VerrinGamePlatform::Entities::GameEntity, public FlightDisplay {
public:
    class Factory : public eng::Factory<MothEntity> {};
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;
    using BuffManager = VerrinGamePlatform::Managers::BuffManager;
    using ForestManager = VerrinGamePlatform::Managers::ForestManager;
    using StorageManager = VerrinGamePlatform::Managers::StorageManager;
    using EntitySpawnManager = VerrinGamePlatform::Managers::EntitySpawnManager;
    using SlotDataItem = VerrinGamePlatform::Data::SlotDataItem;
    using EntityStateMachine = VerrinGamePlatform::Entities::EntityStateMachine;

    // The shipped template: the entity and its touch box on the root, the three skeletal children
    // "MothSmall", "MothMedium", "MothLarge" (each with a "body" child and the flap, idle clips), the
    // level glow, the coin.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();
    // The three size skeletons under the root (each with every species' skin), and which one shows; the
    // mission's display double wears them too.
    static void AddSkeletons(eng::SceneObject& root);
    static void ShowSkeleton(eng::SceneObject& root, const std::string& animationName);
    // The skeleton of a species' size word ("Small" and so on); null for a word the size table lacks.
    static const char* SkeletonForSize(const std::string& sizeWord);

    // The game's own collaborators, then the base's. The optional ones may be missing in a scene without
    // them (tests): what needs them is then skipped.
    using Inject = EntityDeps<Managers::GameMarkerManager&, eng::Optional<Managers::GameParticleManager>,
                              RoomManager&, eng::Optional<ForestManager>, eng::Optional<EntitySpawnManager>,
                              eng::Optional<StorageManager>, eng::Optional<AbilityManager>,
                              eng::Optional<BuffManager>, eng::Optional<Gatewise::IPersistenceManager>>;
    template <class... Base>
    void Init(Managers::GameMarkerManager& gameMarkerManager, Managers::GameParticleManager* gameParticleManager,
              RoomManager& roomManager, ForestManager* forestManager, EntitySpawnManager* entitySpawnManager,
              StorageManager* storageManager, AbilityManager* abilityManager, BuffManager* buffManager,
              Gatewise::IPersistenceManager* persistenceManager, Base&&... base) {
        InitOwn(gameMarkerManager, gameParticleManager, roomManager, forestManager, entitySpawnManager,
                storageManager, abilityManager, buffManager, persistenceManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(Managers::GameMarkerManager& gameMarkerManager, Managers::GameParticleManager* gameParticleManager,
                 RoomManager& roomManager, ForestManager* forestManager, EntitySpawnManager* entitySpawnManager,
                 StorageManager* storageManager, AbilityManager* abilityManager, BuffManager* buffManager,
                 Gatewise::IPersistenceManager* persistenceManager = nullptr);

    // ---- Constants ----

    static constexpr int MIN_PERCH_WAIT_TIME = 20;
    static constexpr int MAX_PERCH_WAIT_TIME = 30;
    static constexpr int MIN_IDLE_WAIT_TIME = 4;
    static constexpr int MAX_IDLE_WAIT_TIME = 7;
    static constexpr float FLYING_APPROX_Z_POS = -30.0f;
    static constexpr float INTERACTION_APPROX_Z_POS = -38.0f;
    // The view sectors' bounds and Pi are the flight display's.

    // ---- State machine ----

    // A flying step of the movement reads, of the butterfly's own fields, only the flight display's
    // (the base, just above) and these, which share its last line.
    //
    // Every flying step stops the hover: these two tell it whether there is anything to stop (the
    // hover's routines and the perch round lie elsewhere). Set when a hover routine starts
    // (`_hoverRoutine`, `_initialFlyUpRoutine`) and when a perch pick takes the current round
    // (`_perchAnimationRound`); cleared by the stop.
    bool _hoverMotionHeld = false;
    bool _perchRoundHeld = false;
    // The touch box on the butterfly's root (its size and offset follow the species' size), which a
    // moving frame places.
    eng::Ref<eng::BoxShape2> _touchBox;

    // What the frame step of a butterfly reads and writes every frame lies in four cache lines of the
    // object, so that it costs a few lines per butterfly rather than one per field. It reads the two
    // targets' records only at their ends, where each tells whether it is set: the egg slot's end opens
    // the first two lines and the perch's the last two, which reach the machine's own frame fields; the
    // perch record's body fills the lines between. (Member order only: the sizes decide it.)
    std::optional<SlotDataItem> _targetEggSlot;
    // The machine's ten condition flags lie one after the other, made when it is built: the first's.
    bool* _conditionFlags = nullptr;
    // What the perched frame step reads wakes a butterfly asleep on its perch when written.
    template <class T>
    using Input = MothInput<MothEntity, T>;
    // The current state's name (mirrors the machine); initially "Hover".
    Input<std::string> _currentState{this, "Hover"};
    // Seconds left in the current dwell; may become slightly negative. Counted down by the engine's
    // count-down sleep while the butterfly sleeps on its perch (`_dwellSlot`), so a read takes it back.
    MothInput<MothEntity, float, true> _stateTime{this, 0.0f};
    std::ptrdiff_t _dwellSlot = -1;
    Input<std::optional<eng::Vector3>> targetLocation{this, std::nullopt};

    // ---- Flags ----

    bool _takeOff = true;
    // Freezes the state machine: set while this butterfly waits to be fused with.
    bool disableAI = false;
    bool dragging = false;
    bool _missioning = false;
    bool _leavingMissionSlot = false;
    bool _mothCanFuse = false;
    bool newFormActive = false;

    // ---- Targets ----

    std::optional<SlotDataItem> _targetPerch;
    std::string _targetFuseID;

    Input<bool> _touchesDown{this, false};
    Input<bool> _mothCanHarvest{this, false};
    // The hover leg, which a hovering frame reads.
    eng::Vector2 _hoverStartPosition;
    eng::Vector2 _hoverEndPosition;

    // Its frame fields first, then its records' indexes.
    EntityStateMachine _fsm;

    // ---- Targets read less often ----

    std::optional<int> targetRoomID;
    eng::Ref<MothEntity> _targetFuseEntity;
    std::optional<int> _hoverRoomID;

    // ---- Hover and flight ----

    // (The hover leg's start and end are among the fields every frame reads, above.)
    eng::RoutineHandle _hoverRoutine;
    eng::RoutineHandle _initialFlyUpRoutine;
    float _initialFlyUpScalar = 1.3f;
    float _mothSpeedScalar = 1.0f;
    eng::Vector3 _finalDragDestination;
    eng::Vector3 _perchOffset;

    // ---- Display ----

    std::string _animationName = "MothMedium";
    // The flight's heading, flap and view are the flight display's (FlightDisplay).

    // ---- Offsets (by size, set at start-up) ----

    eng::Vector3 _timerOffset{0.0f, -1.0f, 0.0f};
    eng::Vector3 _fullTextOffset{0.0f, 1.0f, 0.0f};
    eng::Vector3 _coinOffset{0.0f, 1.0f, 0.0f};
    eng::Vector3 _glowOffset;
    float _glowScale = 1.0f;
    eng::Vector2 _perchSizeOffset;
    float sizeToTimerOffset = -1.0f;
    eng::Vector3 _flareOffset{0.0f, 0.0f, 1.0f};
    eng::Vector3 _flareLayEggOffset{0.0f, 0.75f, -30.0f};
    eng::Vector3 _sparkleOffset{0.0f, 0.6f, 0.0f};

    // ---- Widgets ----

    // Set by the template.
    eng::Ref<eng::SceneObject> LevelGlowSprite;
    std::string _levelAuraSprite = "LevelAura";
    std::string _maxLevelAuraSprite = "MaxLevelAura";
    eng::Ref<eng::SceneObject> _animatedCoin;
    // Created at start-up from the toast factory.
    eng::Ref<VerrinGamePlatform::UI::ToastTemplate> _fullText;
    // The species record of `speciesIdentifier`; null when the tables lack it.
    std::shared_ptr<VerrinGamePlatform::Data::SpeciesItem> _speciesItem;

    // ---- States and movement (MothEntity.cpp) ----

    bool IsFlying() const { return _currentState == "FlyToLocation"; }
    bool IsPerching() const { return _currentState == "Perching"; }
    bool IsHovering() const { return _currentState == "Hover"; }
    bool IsPreHovering() const { return _currentState == "PreHover"; }
    const std::string& GetStateString() const { return _currentState; }
    bool IsFusingOrLaying() const { return disableAI || !_targetFuseID.empty() || _targetEggSlot.has_value(); }
    bool StateInteractable() const { return !IsFusingOrLaying(); }

    void SetupFSM();
    // The frame step: the dwell, the conditions, one evaluation.
    void FrameStep(float deltaTime);
    // A perched butterfly whose yield is ready and shown and whom nothing touches or sends anywhere
    // would find the same nothing to do every frame but count its dwell down: it parks its frame step
    // until one of those changes (WakeOnInput: a write of an Input, its time left, its coin), the dwell
    // counted down meanwhile in the engine's count-down sleep.
    void SleepIfSettled();
    // Called by the Inputs before each write: the dwell comes back from the count-down sleep as the
    // frame steps would have left it.
    void WakeOnInput() {
        if (_dwellSlot >= 0) WakeDwell();
        if (parked()) setParked(false);
    }
    // Called by a read of the dwell.
    void WakeOnRead() {
        if (_dwellSlot >= 0) WakeOnInput();
    }
    void WakeDwell();
    void UpdateParameters();
    void CleanPerchSlot();

    void MigrateToNearestEmptyPerch();
    void MigrateToRandomEmptyPerch();
    void MigrateToRandomRoom();
    // The room and point of a low-population room away from where the other butterflies go.
    std::pair<int, eng::Vector2> GetRandomRoomPoint() const;
    void OnMigrateComplete();
    void OnMovementComplete(bool attachToPerchNearby);
    void AttachToPerchIfNearBy();
    std::optional<SlotDataItem> PerchNearBy() const;
    void OnFlyToPerchComplete();
    void OnDragMovementComplete();

    void PlayHoverAnimation(bool flyUp);
    void StopHoverAnimation();
    void StartPerchAnimation();
    // The perching state's exit action (abilities and the form toggle make the butterfly take off by it).
    void PerchingExit();
    // A depth drawn around the flying plane.
    void SetFlyingDepth();

    // ---- Flight display (MothEntityFlight.cpp) ----

    void UpdateMovingInfo(eng::Vector2 movingVector, float speed) override;
    void SwitchDisplayFlying(eng::Vector2 movingVector);
    void SwitchDisplayHovering();
    void UpdateDisplay(float angle, float lowerBound);
    void FlipScaleX() { FlightDisplay::FlipScaleX(*this); }

    // ---- Yield, harvest, nectar and levels (MothEntityYield.cpp) ----

    void UpdateWaitTime();
    int GetMaxLevel() const override;
    bool HasReachedMaxLevel() const;
    bool CheckMothNotMaxFuseLevel() const;
    void InitialiseCurrentLevel();
    void InitialiseFuseLevel();
    int GetNextHarvestMultiplier();
    void Harvest();
    void TryHarvest();
    void TryHarvestDelay(float delay);
    void NectarCollected(int nectarForEntity, int nectarTarget) override;
    void RefreshScoreAndFireParticles();
    void CheckToDisplayLevelGlowGuidance();
    void ShowFullFeedback() override;
    void ShowFeedback(const std::string& text);
    void OnStatusPanelSpotlight(bool hasSpotlight) override;
    bool IsYieldReady() const { return timeLeft < 1; }

    // ---- Touch, status panel, drag, missions, storage (MothEntityTouch.cpp) ----

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchDrag(eng::Vector2 touchPosition);
    bool OnTouchExit(eng::Vector2 touchPosition);
    void OpenMothStatus();
    bool IsStoringBlocked() const override;
    bool IsSellingBlocked() const override;
    bool CanStore() const;
    void StoreEntity();
    bool CanToggleForm() const;
    void ToggleNewForm();
    void ForceTakeOff();
    void ForceLand();
    bool CanForceFlyToMissionPerch() const;
    void ForceFlyToMissionPerch();
    void FlyToMissionPerch(bool attachOnArrival);
    void FlyAwayFromMissionPerch();
    bool CanBeAbilityTargetOutString(const GameEntity* entityUsingAbility, std::optional<std::string>& abilityID) const;
    void TutorialShowToastForAMoment();
    // Ends a running drag: clears `dragging` and tells the movement controller.
    void CleanDragging();

    // ---- Fusing and egg laying (MothEntityFusing.cpp) ----

    bool CanFuse();
    bool CanBeTransitTarget(const GameEntity* entityInTransit) const override;
    void FuseWithSC();
    void OpenFuseSelect();
    // The tapped partner's side of a fuse: this butterfly (B) was tapped while `seeker` (A) is in transit.
    void StartFuseAsPartner(MothEntity& seeker);
    void StartFuseSeek(const std::string& fuseTarget);
    void StartFuseWait();
    void OnFuseSeekComplete();
    void FuseDance(MothEntity* baseEnt, MothEntity* fuseEnt);
    void FuseButterflies(MothEntity* baseEnt, MothEntity* fuseEnt);
    bool CanLayEgg() const;
    void LayEggWithHC();
    // False when no empty egg slot was found: nothing was started.
    bool LayEgg(int layEggHCCost);
    void OnLayEggArrival();
    void OnLayEggComplete();
    // The "LayEgg" state's enter action: the egg, when its slot is still free, then off to a random room.
    void OnEnterLayEgg();

    // ---- Yield, harvest, nectar and levels (added) ----

    // The aura the level glow shows: `_levelAuraSprite` or `_maxLevelAuraSprite`; empty before the first
    // showing.
    std::string shownLevelAura;
    // The glow's own scale, taken at its first showing, which the size's glow scale multiplies.
    std::optional<eng::Vector3> _glowBaseScale;
    // The glow's one endless turn.
    eng::RoutineHandle _glowTurning;
    eng::Routine TurnLevelGlow();
    // The player's creature list takes the record as it is now.
    void StoreYieldRecord();

    // ---- Touch, status panel, drag, missions, storage (added) ----

    // Logs and answers true while the butterfly may not be stored.
    bool RefuseStoringWhileBusy() const;
    // ---- States and movement (added) ----

    // Builds the view table.
    MothEntity();
    // (The touch box on the butterfly's root is among the fields every frame reads, above.)
    // Payload of `OnEntityDragged`: where the butterfly was when it finished the drawn path, and itself.
    using DraggedMessage = std::pair<eng::Vector3, eng::Ref<MothEntity>>;

protected:
    void onStart() override;
    // The frame step with the frame's time.
    void onUpdate() override;
    // A butterfly gone without its clean-up must not leave saving blocked.
    void onDestroy() override;
    // Stored or hidden, it starts awake when it comes back.
    void onDisable() override;
    void OnTimeLeftUpdated() override;

    Managers::GameMarkerManager* _gameMarkerManager = nullptr;
    Managers::GameParticleManager* _gameParticleManager = nullptr;
    RoomManager* _rooms = nullptr;
    ForestManager* _forestManager = nullptr;
    EntitySpawnManager* _entitySpawnManager = nullptr;
    StorageManager* _storageManager = nullptr;
    AbilityManager* _abilities = nullptr;
    BuffManager* _buffManager = nullptr;

    // The HC a running lay charged, refunded when the slot is taken on arrival.
    int _layEggHCCost = 0;
    // Saving waits while a paid lay is under way: a save between the charge and the egg, then a kill,
    // would keep the charge without the egg.
    Gatewise::IPersistenceManager* _persistenceManager = nullptr;
    bool _layBlocksSaving = false;
    void BlockSavingForLay(bool block);
    eng::Connection _transitConnection;
    eng::Connection _abilityConnection;

    // ---- Fusing and egg laying (added) ----

    // Runs the step after the delay on the shared runner, only while this butterfly lives.
    void RunFusingStepAfter(float seconds, void (*step)(MothEntity&));
    // The empty egg slot nearest to the butterfly; none when the garden has no empty one.
    std::optional<SlotDataItem> NearestEmptyEggSlot() const;
    // Gives a running lay's charge back (once; nothing for a free lay) and forgets it.
    void RefundLayEgg(const std::string& reason);
    // A butterfly that ends while its paid lay is under way (a restart's teardown included) gives the
    // charge back: the egg it paid for will never come.
    void OnCleanupDuringLay();
    // Drops the fuse partner: with no partner left the seeker returns to hovering.
    void ClearFuseTarget();
    // The partner this seeker flies to has ended before the fuse.
    void OnFusePartnerCleanup();
    // The seeker this partner waits for has ended before the fuse: the partner is free again.
    void OnFuseSeekerCleanup();

    // ---- States and movement (added) ----

    // The states' actions.
    void PreHoverEnter();
    void PreHoverUpdate();
    void FlyToLocationExit();
    void PerchingEnter();
    void PerchingUpdate();
    void HoverUpdate();
    void ConsumingWaypointsExit();
    void DraggingEnter();
    void FusingEnter();
    void MissioningEnter();
    void MissioningExit();
    void OnMissionPerchArrival();
    // A migration at the butterfly's speed, interruptible, straight (no curve).
    void Migrate(eng::Vector3 target, const std::optional<std::vector<eng::Vector3>>& routePoints,
                 void (MothEntity::*onFinish)());
    // A step that runs later only while the butterfly lives.
    std::function<void()> Later(void (MothEntity::*step)());
    eng::Vector2 Position2D() const;
    void SetDepth(float z);
    void ResetNodeRotation();
    void SetNodeXScaleSign(int sign);
    // The touch box's offset with its y made positive.
    void RaiseTouchBox();
    void PlayFlap(const std::string& action, float speed);
    void PickPerchAnimation(int round);
    eng::Routine TakeOffAfter(float seconds);
    eng::Routine FlyUp(bool flyUp);
    eng::Routine HoverBobbing();
    eng::Routine MoveLocal(eng::Vector2 from, eng::Vector2 to, float duration, eng::Ease ease);
    eng::Routine AudioAfter(std::string id, float seconds);
    eng::RoutineHandle _takeOffRoutine;
    // Each perch pick plays under a round; an action's end picks again only in the latest round, so a
    // flap or a new perch animation that interrupts it ends the chain.
    int _perchAnimationRound = 0;

private:
    void OnOwnCleanup();
    void ApplySizeTable();
    void PlayAudio(const std::string& id, float delay = 0.0f);
    std::string Species() const { return data.speciesIdentifier.value_or(""); }
};

}  // namespace Glissom::Entities
