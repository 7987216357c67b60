#pragma once
// The base component of every garden creature and object: its saved record (shared with the save, so a
// change here is a change of the save), the nectar target the game database writes, the collaborators
// every entity needs, its place in the world, the registry and the rooms, its wall-clock timer with the
// ways to shorten it, its timed ability effects, its interaction gates and reticles, and its floating
// feedback. Derived entities decide when a timer starts, how long it waits and what completion means.
//
// Made by an object-template factory, which injects the collaborators through Init; they outlive the
// entity. The refresh routines run on the entity itself and the room tracking on the shared runner by
// handle, so none outlives it. Main thread only.
//
// Timers: the record keeps the start stamp ("lastTimeStamp"), the entity its wait; the time left is
// recomputed from the game clock. Everything is computed in 64-bit seconds, so timers hold past 2038.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/EntityFSMState.h"
#include "platform/Entities/EntityFSMTransition.h"
#include "platform/Effects/IReticleTemplate.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/ToastTemplate.h"
#include "platform/Tutorials/SoftGuidanceKeys.h"

namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell {
class TouchManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace eng {
class Animator;
class Skeleton;
class SpriteRenderer;
}  // namespace eng
namespace VerrinGamePlatform::Data {
class DecorData;
class Reference;
class SlotDataItem;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Managers {
class EntityManager;
class IAbilityManager;
class ICollectionManager;
class ICreatureManager;
class IDecorationManager;
class IEffectManager;
class IEventManager;
class IExpansionManager;
class IMiniEventManager;
class IPollenManager;
class IRemarkableManager;
class IRoomManager;
class ISummonManager;
class MapManager;
class MiscManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class IDialogManager;
class StaticInterfaceLayer;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Entities {

class IGameEntityAnimator;
class IGameEntityMovementController;

// Which animation back end the entity's animation node carries.
enum class AnimatorType : std::int32_t { NONE = 0, ENGINE = 1, SKELETAL = 2 };

class GameEntity : public eng::Component {
public:
    using EntityFSMState = Entities::EntityFSMState;
    using EntityFSMTransition = Entities::EntityFSMTransition;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using TouchManager = Quorrel::Groundwell::TouchManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using IAudioController = Quorrel::Audio::IAudioController;
    using Action = std::function<void()>;
    using SparkleAction = std::function<void(eng::Vector3)>;
    using Easement = std::function<float(float)>;

    using Inject =
        eng::Deps<Managers::MapManager&, Managers::EntityManager&, TimeManager&, Managers::IRoomManager&,
                  Gatewise::CoroutineManager&, ILocalisationProvider&, UI::ToastTemplate::Factory&,
                  UI::SpeechBubble::Factory&, TouchManager&, UI::StaticInterfaceLayer&,
                  IGameEntityAnimator&, IGameEntityMovementController&, Effects::IReticleTemplate::Factory&,
                  UI::RewardIconTemplate::Factory&, Managers::PlayerInventory&,
                  Managers::IExpansionManager&, Managers::MiscManager&, UI::IDialogManager&,
                  Managers::IPollenManager&, Managers::ISummonManager&, Data::Reference&,
                  Managers::IMiniEventManager&, Managers::IEventManager&, Managers::IDecorationManager&,
                  Managers::IAbilityManager&, Managers::IEffectManager&, Managers::ICollectionManager&,
                  Managers::IRemarkableManager&, IAudioController&, AnalyticsManager&,
                  Managers::ICreatureManager&>;

    // Stores the collaborators; the base uses some, the derived entities the rest.
    void Init(Managers::MapManager& mapManager, Managers::EntityManager& entityManager,
              TimeManager& timeManager, Managers::IRoomManager& roomManager,
              Gatewise::CoroutineManager& coroutineManager, ILocalisationProvider& localisationProvider,
              UI::ToastTemplate::Factory& toastFactory, UI::SpeechBubble::Factory& speechBubbleFactory,
              TouchManager& touchManager, UI::StaticInterfaceLayer& staticInterfaceLayer,
              IGameEntityAnimator& gameEntityAnimator, IGameEntityMovementController& movementController,
              Effects::IReticleTemplate::Factory& reticleFactory,
              UI::RewardIconTemplate::Factory& rewardIconFactory,
              Managers::PlayerInventory& playerInventory, Managers::IExpansionManager& expansionManager,
              Managers::MiscManager& miscManager, UI::IDialogManager& dialogManager,
              Managers::IPollenManager& pollenManager, Managers::ISummonManager& summonManager,
              Data::Reference& reference, Managers::IMiniEventManager& miniEventManager,
              Managers::IEventManager& eventManager, Managers::IDecorationManager& decorationManager,
              Managers::IAbilityManager& abilityManager, Managers::IEffectManager& effectManager,
              Managers::ICollectionManager& collectionManager,
              Managers::IRemarkableManager& remarkableManager, IAudioController& audioController,
              AnalyticsManager& analyticsManager, Managers::ICreatureManager& creatureManager);

    // ---- What a frame reads ----

    // The fields an entity's frame step and its animation and movement read every frame lie together,
    // next to the component's own, so that a frame costs a line or two of each entity rather than one
    // a field: with a thousand creatures the garden's frame no longer fits the cache.

    // The timer's last computed remainder; 0 once the timer is done (StopTimer stores it unclamped).
    std::int64_t timeLeft = 0;
    // The animation state the entity animator works on.
    eng::Ref<eng::SceneObject> animationNode;
    Entities::AnimatorType AnimatorType = Entities::AnimatorType::NONE;
    eng::Ref<eng::Animator> Animator;
    eng::Ref<eng::Skeleton> SkeletalComponent;

protected:
    IGameEntityAnimator* _gameEntityAnimator = nullptr;
    IGameEntityMovementController* _movementController = nullptr;

public:
    // ---- Saved record ----

    Data::EntityDataItem data;
    int storedNectarTarget = 0;

    void SetData(const Data::EntityDataItem& value) { data = value; }
    Data::EntityDataItem& GetData() { return data; }
    // The record takes the object's local position and scale; then, when asked, the home room.
    void UpdateData(bool setHomeRoomID);
    // The record takes the placement as UpdateData does, without the creature list's copy: the record
    // when it belongs in the list (the entity has an inventory), for a caller that writes many at once.
    const Data::EntityDataItem* RecordPlacement(bool setHomeRoomID);
    // The home room nearest to the record's position, told to the registry before it is stored.
    void SetHomeRoomID();
    int GetFuseLevel() const { return data.fuseLevel; }
    // The decoration record of a decoration entity; none for the others.
    std::shared_ptr<Data::DecorData> GetDecorData() const { return _decorItem; }

    // ---- World placement ----

    // Puts the object where its record says, on the record's layer, after finding its home room;
    // broadcasts that the entity exists.
    void PlaceEntityInWorld();
    // Joins the registry; an entity whose object is on its way out is logged and left out.
    void RegisterEntityWithEntityManager();
    // The object's world position becomes (x, y) of the point, keeping its own z.
    void ResetEntityPosition(eng::Vector3 position);
    // Every sprite renderer of the entity (or of its animation node, when it has one; the skeletal player's
    // meshes when that node carries one) takes the order, inactive ones included.
    void SetGameLayerOrder(int sortingOrder);
    // Half the size of the object's own sprite; kept as it was when the object has no sprite renderer.
    void SetSpriteOffset();
    eng::Vector3 GetSpriteOffset() const { return spriteOffset; }
    // The entity's own end (a hatch, an emergence, a sale, storing), in this order: stops listening to
    // the theming messages and tracking the room, leaves the registry, tells the others, takes its tied
    // record out of the player's creature list, runs the creators' clean-up and destroys the object.
    void Cleanup();
    // The same when the scene is torn down (the registry's clean-up), except that the tied record stays
    // in the creature list, so the save written after the teardown still holds the creature.
    void CleanupWithScene();
    // True while CleanupWithScene runs: a creator's clean-up that would change the save reads it.
    bool IsEndingWithScene() const { return _endingWithScene; }
    // Ties the record, as it is now, to the entity's life: its own end removes that record from the
    // player's creature list (nothing when the list does not hold it); the scene's teardown does not.
    void TieRecordToLife();

    // ---- Slot ----

    void SetSlotInformation(Data::SlotType slotType, const std::string& slotID);
    Data::SlotDataItem GetSlotDataItem() const;

    // ---- Timer ----

    // Length of the current wait in seconds, set by the derived entity before it starts the timer.
    std::int32_t waitTime = 0;
    // (The last computed remainder, timeLeft, heads the fields every frame reads.)
    // True from a hurry until the timer next completes or restarts.
    bool maturing = false;
    // The start stamp as it was before the last hurry or skip.
    std::int64_t originalTimeStamp = 0;
    // Run once, then cleared, when the timer completes: a hurry's charge waits here.
    Action OnMatureComplete;
    // The timer toast above the entity, made by the derived entity.
    eng::Ref<UI::ToastTemplate> Timer;
    eng::RoutineHandle timerRoutine;
    eng::RoutineHandle effectTimerRoutine;

    // The skip a watched video gives, in seconds.
    static constexpr std::int64_t SKIP_SECONDS = 1800;

    // Starts the once-a-second refresh and refreshes at once; the toast ends hidden. A timer already
    // past completes inside the call.
    virtual void StartTimer();
    // Stops the refresh and stores the time left, unclamped.
    virtual void StopTimer();
    // Run when the timer completes; nothing in the base.
    virtual void OnTimerComplete() {}
    // Recomputes the time left and writes the toast; with no time left the timer completes.
    void UpdateTimeLeft();
    // A new wait begins now.
    void UpdateTimeStamp();
    // Moves the start back so that the next refresh finds no time left.
    void Mature();
    // A hurry: the cost of the time left (0 when free), charged when the timer completes, then
    // onComplete. Too little hard currency opens only the buy dialog.
    void MatureWithHC(Action onComplete, bool free);
    // Drops a pending charge and puts the start stamp back as it was before the hurry.
    void CancelMature();
    // Thirty minutes off the wait; maturing when that covers the time left.
    void SkipForward();
    void SkipForwardWithVideo(Action OnComplete);
    // Caps the time left at maxSeconds.
    void LimitWaitingTime(std::int32_t maxSeconds);

    // ---- Timed effects ----

    // Checks the record's effects once a second, ending the expired ones; checks at once.
    void StartEffectTimer();
    void StopEffectTimer();
    // Applies the running effects again, then ends the expired ones.
    void RefreshAbilities();

    // ---- Feedback ----

    // Floats "-cost" and a hard-currency icon up from the entity; nothing for a cost of 0.
    void AnnounceHCSpent(int hcCost);
    // Floats the ability's name and icon up from the entity; the sparkle action gets the icon's world
    // position halfway through the move.
    void AnnounceAbilityUsed(const std::string& abilityName, SparkleAction sparkleAction = {},
                             const std::optional<std::string>& itemID = std::nullopt,
                             std::optional<float> itemSize = std::nullopt);
    // Scales the object up to twice its size and back, each way over actionTime.
    void ScaleSequence(float actionTime, Easement easement);

    // ---- Targeting and interaction ----

    // Cleared by derived entities while they must not be tapped.
    bool manualInteractable = true;
    eng::Ref<Effects::IReticleTemplate> abilityReticle;
    eng::Ref<Effects::IReticleTemplate> transitReticle;
    // The soft-guidance hints this entity suppresses (authored on the template).
    std::vector<Tutorials::SoftGuidanceKeys> DisableSoftGuidanceKeys;

    bool CanBeAbilityTarget(const GameEntity* entityUsingAbility) const;
    // A tap while another entity uses an ability: this one becomes its target when it is a valid one, and
    // the ability's user is let go. False when no entity uses an ability (the tap is this entity's own).
    bool TakeTapAsAbilityTarget();
    // The start of a tap on a creature that waits (egg, pupa): a wait that has run out ends a hurry's
    // hold; a hurry under way refuses the tap. False when refused.
    bool AcceptTapWhileMaturing();
    bool CanBeAbilityTarget(const GameEntity* entityUsingAbility,
                            std::optional<std::string>& abilityID) const;
    // Handlers of the player state's ability and transit events (placed, entity, title; the title is
    // not used): a target lights its reticle while the entity is placed.
    void CheckIfShouldLightUpAbility(bool placed, eng::Component* entityUsingAbility,
                                     const std::optional<std::string>& title);
    void CheckIfShouldLightUpTransit(bool placed, eng::Component* entityInTransit,
                                     const std::optional<std::string>& title);
    bool GameEntityDraggable() const;
    // Shows or hides the first guidance-target marker under the entity.
    void SetGuidanceTarget(bool visible);

    // ---- Room tracking ----

    // The room the entity stood in at the last check; 0 or below is unknown.
    std::int32_t currentRoom = 0;
    eng::RoutineHandle currentRoomUpdateRoutine;
    static constexpr float CURRENT_ROOM_UPDATE_DELAY = 0.1f;

    // Checks the entity's room every 0.1 s on the shared runner and broadcasts each change.
    void StartCurrentRoomUpdate();
    void StopCurrentRoomUpdate();

    // ---- Creature theming ----

    void SubscribeToCreatureThemingEvents();
    void UnSubscribeToCreatureThemingEvents();
    std::optional<std::string> GetCreatureThemingEventSkin() const;
    // The localised text of today's narrative key; none without a running event.
    std::optional<std::string> GetCreatureThemingEventTodayDialogue() const;

    // ---- Feedback and events ----

    eng::Vector3 spriteOffset;
    // Run by Cleanup; creators add their own clean-up.
    eng::Multicast<> OnCleanup;
    // Set by derived entities; run by the ability rules after an ability of this entity fired.
    Action OnAbilityUsed;
    // Run by NotifyNectarUpdated; one handler at a time through ClaimUpdateHandler.
    eng::Multicast<> OnNectarUpdated;
    void ClaimUpdateHandler(const eng::Delegate<>& handler);
    void DeregisterNectarUpdateHandler() { OnNectarUpdated.clear(); }
    void NotifyNectarUpdated() { OnNectarUpdated(); }

    // ---- Animation state (the entity animator works on it) ----

    // (The animation node, its animator type, animator and skeleton are among the fields every frame
    // reads.)
    // Animation name -> part name -> its renderer (a sprite renderer, or a skeletal part's mesh view).
    std::map<std::string, std::map<std::string, eng::Ref<eng::Component>>> animationParts;
    bool animationPartsLoaded = false;
    std::vector<std::string> skinNames;
    std::vector<std::string> actionNames;
    std::string selectedSkin;
    std::string currAnimName;
    eng::RoutineHandle animationRoutine;
    float animationSpeedScalar = 1.0f;

    // The first direct child of the container (the entity's object when none) of that name becomes the
    // animation node (else an earlier one stays); its back end is the skeletal player when it carries one,
    // else the engine's animator, else none.
    void SetupAnimator(const std::string& targetAnimationName, eng::SceneObject* container = nullptr);
    // The hash of the animator's first parameter of that name, cached by the entity under the name; false
    // and -1 when it has none (nothing cached).
    bool TryGetParameterHash(const std::string& parameterName, const eng::Animator& animator, int& result);

    // ---- Operations the concrete entities override ----

    // Called with true when a status panel starts showing this entity, false when it stops.
    virtual void OnStatusPanelSpotlight(bool) {}
    virtual bool CanBeTransitTarget(const GameEntity*) const { return false; }
    // No entity in transit or a transit target, no entity using an ability or its target, and tappable.
    virtual bool GameEntityInteractable() const;
    // Counts the collected nectar towards the goals.
    virtual void NectarCollected(int nectarForEntity, int nectarTarget);
    virtual void ShowFullFeedback() {}
    virtual int GetMaxLevel() const { return 0; }
    virtual bool CheckCollision(const GameEntity*) const { return false; }
    virtual void StartDeath(GameEntity*, int) {}
    // Called by the movement every moving frame.
    virtual void UpdateMovingInfo(eng::Vector2, float) {}
    // After UpdateTimeLeft has set the time left.
    virtual void OnTimeLeftUpdated() {}
    virtual void HandleOnCreatureThemingEventStarted() {}
    virtual void HandleOnCreatureThemingEventEnded() {}
    virtual bool IsStoringBlocked() const { return false; }
    virtual bool IsSellingBlocked() const { return false; }

protected:
    Managers::MapManager* _mapManager = nullptr;
    Managers::EntityManager* _entityManager = nullptr;
    Managers::IRoomManager* _roomManager = nullptr;
    TimeManager* _timeManager = nullptr;
    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;
    ILocalisationProvider* _localisationProvider = nullptr;
    UI::ToastTemplate::Factory* _toastFactory = nullptr;
    UI::SpeechBubble::Factory* _speechBubbleFactory = nullptr;
    TouchManager* _touchManager = nullptr;
    UI::StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    // (The entity animator and the movement controller are among the fields every frame reads.)
    Effects::IReticleTemplate::Factory* _reticleFactory = nullptr;
    UI::RewardIconTemplate::Factory* _rewardIconFactory = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    Managers::IExpansionManager* _expansionManager = nullptr;
    Managers::MiscManager* _miscManager = nullptr;
    UI::IDialogManager* _dialogManager = nullptr;
    Managers::IPollenManager* _pollenManager = nullptr;
    Managers::ISummonManager* _summonManager = nullptr;
    Data::Reference* _reference = nullptr;
    Managers::IMiniEventManager* _miniEventManager = nullptr;
    Managers::IEventManager* _eventManager = nullptr;
    Managers::IDecorationManager* _decorationManager = nullptr;
    Managers::IAbilityManager* _abilityManager = nullptr;
    Managers::IEffectManager* _effectManager = nullptr;
    Managers::ICollectionManager* _collectionManager = nullptr;
    Managers::IRemarkableManager* _remarkableManager = nullptr;
    IAudioController* _audioController = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    Managers::ICreatureManager* _creatureManager = nullptr;

    std::string _currentSlotID;
    Data::SlotType _currentSlotType{};
    // True while a creature-theming event for this entity type runs.
    bool _creatureThemingEventIsActive = false;
    std::shared_ptr<Data::DecorData> _decorItem;
    // Where the hard-currency spend icon shows, relative to the entity.
    eng::Vector3 _hcRewardIconSpawnPoint;
    std::map<std::string, int> _parameterHashCache;

private:
    void EndEntity();
    // The record the entity's own end takes out of the creature list.
    std::optional<Data::EntityDataItem> _recordTiedToLife;
    bool _endingWithScene = false;
    // The game clock in Unix seconds.
    std::int64_t Now() const;
    // What is left of the wait: stamp + wait - now.
    std::int64_t RemainingSeconds() const;
    // Runs the step every second of frame time, from the frame it starts in.
    eng::RoutineHandle StartEverySecond(void (GameEntity::*step)());
    // Checks the record's effects: the running ones in map order, then the expired ones.
    void SplitEffects(std::vector<std::string>* running, std::vector<std::string>& expired) const;
    void CheckEffects();
    // The charge of a completed hurry.
    void ChargeHurry(std::int64_t cost, const Action& onComplete);
    void LightUpReticle(bool placed, bool isTarget, eng::Ref<Effects::IReticleTemplate>& reticle);
    void OnCreatureThemingEventStartedMessage(std::string entityType);
    void OnCreatureThemingEventEndedMessage(std::string entityType);
    // One floating icon with its label: made through the factory, attached at the offset with its scale
    // multiplied by `scale`, its sprite awaited, then moved and faded; the sparkle gets the icon's world
    // position halfway through the move.
    struct FloatingIcon {
        eng::Vector3 offset;
        eng::Vector3 scale{1.0f, 1.0f, 1.0f};
        std::string label;
        eng::Vector3 labelStart;
        std::string itemID;
        eng::Vector3 iconStart;
        float iconSize = 0;
        // The fade form: the icon's fade follows the move.
        bool fadeForm = false;
        // Where icon and label go, and when (seconds); the fade form's timings.
        struct Motion {
            eng::Vector3 iconEnd;
            eng::Vector3 labelEnd;
            float moveDuration = 0;
            float fadeInDuration = 0;
            float fadeOutDuration = 0;
            float waitDuration = 0;
            Easement moveEasing;
            Easement fadeEasing;
        } motion;
        SparkleAction sparkle;
    };
    eng::Task<> FloatIconAsync(FloatingIcon floating);
    // Sets the theming flag and runs its hook for a message about this entity's type.
    void SetCreatureThemingEventActive(const std::string& entityType, bool active);
};

}  // namespace VerrinGamePlatform::Entities
