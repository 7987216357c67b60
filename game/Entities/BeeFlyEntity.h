#pragma once
// The bee-fly: a garden creature that hovers, now and then flies to another room, and eats the nectar
// clumps it touches while the player drags it. It fills from empty over mid to full (its stage's pollen
// target); a full bee-fly waits, and a tap pops it: it pays a reward rolled from the misc dictionaries'
// tables, empties, gains a level and, at the levels its stage table names, grows into the next stage with a
// new skin. Its behaviour is a six-state machine (the platform's `EntityStateMachine`) driven by flags that
// touches, flights and its fullness set; at most one transition happens per frame.
//
// Everything a pop changes (the reward, the emptied nectar, the level and stage, the used-up bounty
// effect) is written into the creature list's record in the frame of the tap, before any animation, so a
// save taken at any frame holds the reward once. Saved fields out of range are clamped when the bee-fly is
// made; without a stage or a reward table it neither fills nor pops.
//
// The class is split by concern: BeeFlyEntity.cpp (start-up, state machine, eating, wandering, touch,
// panel, camera and introduction), BeeFlyEntityReward.cpp (the harvest, the reward roll and grant, the
// reward show, the pop and the stage-up) and BeeFlyEntityDisplay.cpp (animations, idle variety, hover bob
// and facing).
//
// A component on its entity's object, made by its kind's template factory; its subscriptions are scoped
// connections, its movement ends and delayed actions are handle-bound, and its waits are routines or tasks
// of its own object, so none outlives it. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Data/RewardItemTier.h"
#include "platform/Data/RewardStageItem.h"
#include "platform/Entities/EntityStateMachine.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class BoxShape2;
class SceneObject;
class Sprite;
}  // namespace eng
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class CollectionManager;
class OrientationHandler;
class PlayerInventory;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace VerrinGamePlatform::UI {
class RewardIconTemplate;
class ToastTemplate;
}  // namespace VerrinGamePlatform::UI
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class BeeFlyEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<BeeFlyEntity> {};

    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;
    using CollectionManager = VerrinGamePlatform::Managers::CollectionManager;
    using OrientationHandler = VerrinGamePlatform::Managers::OrientationHandler;
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using GameParticleManager = Managers::GameParticleManager;
    using EntityStateMachine = VerrinGamePlatform::Entities::EntityStateMachine;
    using RewardStageItem = VerrinGamePlatform::Data::RewardStageItem;
    using RewardItemTier = VerrinGamePlatform::Data::RewardItemTier;

    // Without the ability rules nothing multiplies; without the collection a "FLOWER" tier finds no
    // flower (and pays hard currency). The camera and the orientation live on scene objects a scene may
    // lack: looked up when used.
    using Inject = EntityDeps<RoomManager&, eng::Optional<AbilityManager>, eng::Optional<CollectionManager>,
                              eng::Optional<GameParticleManager>, eng::Optional<AssetLoader>,
                              eng::Lazy<CameraManager>, eng::Lazy<OrientationHandler>>;
    template <class... Base>
    void Init(RoomManager& roomManager, AbilityManager* abilityManager, CollectionManager* collectionManager,
              GameParticleManager* gameParticleManager, AssetLoader* assetLoader,
              eng::LazyRef<CameraManager> cameraManager, eng::LazyRef<OrientationHandler> orientationHandler,
              Base&&... base) {
        InitOwn(roomManager, abilityManager, collectionManager, gameParticleManager, assetLoader,
                std::move(cameraManager), std::move(orientationHandler));
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(RoomManager& roomManager, AbilityManager* abilityManager,
                 CollectionManager* collectionManager, GameParticleManager* gameParticleManager,
                 AssetLoader* assetLoader, eng::LazyRef<CameraManager> cameraManager = {},
                 eng::LazyRef<OrientationHandler> orientationHandler = {});

    // The shipped template: the touch box and the skeleton with one skin a stage and every action of the
    // key table.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();
    // The animation keys and their actions.
    static const std::map<std::string, std::string>& AnimationTable();

    enum FullnessStates : std::int32_t {
        BEEFLY_FULLNESS_STATE_EMPTY = 0,
        BEEFLY_FULLNESS_STATE_MID = 1,
        BEEFLYFULLNESS_STATE_FULL = 3,
    };

    // ---- Constants ----

    static constexpr int MIN_HOVER_TIME = 10;
    static constexpr int MAX_HOVER_TIME = 20;
    static constexpr int MIN_DELAY_SECONDARY_ANIM = 20;
    static constexpr int MAX_DELAY_SECONDARY_ANIM = 30;
    // In front of the nearest the camera comes (-50), as the other creatures are; dragged, 2 nearer.
    static constexpr float FLYING_APPROX_Z_POS = -34.0f;
    static constexpr float INTERACTION_APPROX_Z_POS = -36.0f;
    static constexpr const char* SET_EGG_REWARD_YOUNG = "setEgg_11_010";
    static constexpr const char* SET_EGG_REWARD_ADULT = "setEgg_11_020";
    static constexpr const char* SET_EGG_REWARD_SET = "11";

    // ---- Fields ----

    std::string _currentState = "None";
    EntityStateMachine _fsm;
    // The machine's own condition flags, in the order SetupFSM makes them.
    bool* _conditionFlags = nullptr;
    std::optional<eng::Vector3> targetLocation;
    float _stateTime = 0.0f;
    bool _takeOff = true;
    bool _touchesDown = false;
    bool dragging = false;
    bool disableAI = false;
    eng::Vector2 _hoverStartPosition;
    eng::RoutineHandle _hoverRoutine;
    eng::RoutineHandle _secondaryAnimRoutine;
    std::string _animationName = "BeeFlyStage01";
    std::map<std::string, std::string> anim;
    eng::Ref<eng::BoxShape2> hitBox;
    std::vector<RewardStageItem> _stageDetails;
    eng::Ref<VerrinGamePlatform::UI::ToastTemplate> _fullText;
    eng::Vector3 _fullTextOffset{0.0f, -1.0f, 0.0f};
    eng::Vector3 _flareOffset{0.0f, 0.0f, 1.0f};
    eng::Vector3 _cameraPanPointPortrait;
    eng::Vector3 _cameraPanPointLandscape;
    // Raised once at the end of creation.
    eng::Multicast<> OnInit;

    // The reward show's pieces and timings.
    eng::Ref<VerrinGamePlatform::UI::RewardIconTemplate> rewardIcon;
    std::shared_ptr<eng::Sprite> raySprite;
    eng::Vector3 startPosIcon{0.0f, 0.0f, -1.0f};
    eng::Vector3 endPosIcon{0.0f, 3.5f, -1.0f};
    eng::Vector3 startScale{0.8f, 0.8f, 0.8f};
    eng::Vector3 endScale{1.0f, 1.0f, 1.0f};
    float moveDuration = 0.8f;
    float fadeDuration1 = 1.0f;
    float fadeDuration2 = 1.0f;
    float waitDuration1 = 1.0f;
    float waitDuration2 = 1.0f;
    float raysWaitDuration = 0.2f;
    float particlesWaitDuration = 0.4f;

    // The flower a "FLOWER" tier pays, from an HC range; the collection's lookup unless a test sets it.
    // Empty when no flower lies in the range.
    std::function<std::string(int minHC, int maxHC)> rewardFlowerInHCRange;

    // ---- Queries ----

    bool IsFlying() const { return _currentState == "FlyToLocation"; }
    bool IsHovering() const { return _currentState == "Hover"; }
    bool IsAdult() const { return data.currStage >= GetMaxStage(); }
    bool IsEmpty() const { return data.currFullnessState == BEEFLY_FULLNESS_STATE_EMPTY; }
    bool IsMid() const { return data.currFullnessState == BEEFLY_FULLNESS_STATE_MID; }
    bool IsFull() const { return data.currFullnessState == BEEFLYFULLNESS_STATE_FULL; }
    bool StateInteractable() const { return !disableAI; }
    int GetMaxLevel() const override;
    int GetMaxStage() const;
    int GetLevelsToNextGrowth() const;
    std::int32_t currFullnessState() const { return data.currFullnessState; }
    float eatLength() const;
    eng::Vector3 GetPanPointForOrientation();
    bool Initialsed() const;
    // Whether the tables a pop needs are there; false (logged once) when either is empty.
    bool CanPop();

    // ---- Growth and fullness ----

    void InitialiseCurrentLevel();
    void UpdateCurrentStage();
    void UpdateCurrentFullnessState();
    // The nectar target of the current stage; 0 when the stage has no row.
    int NectarTarget() const;

    // ---- Eating ----

    void NectarCollected(int nectarForEntity, int nectarTarget) override;
    int GetNectarMultiplier();

    // ---- Touch, movement, panel ----

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchDrag(eng::Vector2 touchPosition);
    bool OnTouchExit(eng::Vector2 touchPosition);
    void OnMovementComplete();
    void SetUpBeeFlyStatusPanel();
    void OnStatusPanelSpotlight(bool) override {}
    void ShowToastForAMoment(const std::string& message);

    // ---- Tutorial ----

    void OnTutorialStartHandle() { IntroduceEntityCheck(); }
    void IntroduceEntityCheck();
    void OnEntityIntroduced();

    // ---- Harvest and reward (BeeFlyEntityReward.cpp) ----

    void TryHarvest();
    void Harvest();
    int GetBountyMultiplier();
    void GiveReward(int bountyMultiplier);
    std::string CaculateReward();
    void PlayPopAnimation(bool stageUpgrade);
    void UpgradeStage(bool stageUpgrade);
    void ScaleTransition(float scaleTime, float scale1, float scale2, Action onComplete1, Action onComplete2,
                         Action onComplete3, Easement easement);
    // The hard currency an "FB_n" reward pays; none when the id is no "FB" reward. An amount that does not
    // read is logged and pays 0.
    static std::optional<int> FBRewardAmount(const std::string& rewardID);
    // Pays a rolled reward: an "FB" id its hard currency, any other through the item grammar; a flower
    // gains the bounty's count more.
    static void PayReward(VerrinGamePlatform::Managers::PlayerInventory& inventory,
                          const std::string& rewardID, bool flower, int bountyMultiplier);
    // The reward show's label: the amount of a currency id ("HC", "SC", "FB", "HD"), else the item's name,
    // with " x" and the multiplier above 1.
    static std::string RewardLabel(const std::string& rewardID, const std::string& localisedName,
                                   int bountyMultiplier);

    // ---- Animation (BeeFlyEntityDisplay.cpp) ----

    std::string GetHoverAnimation() const;
    std::string GetFlyAnimation() const;
    std::string GetEatAnimation() const;
    std::string GetLaughAnimation() const;
    std::optional<std::string> GetHoverToLaughAnimation() const;
    void PlayAnimation(const std::string& key);
    void PlayEatAnimation() { PlayAnimation(GetEatAnimation()); }
    void PlayHoverAnimation();
    void PlayFlyAnimation();
    void PlayEmptyToMidAnimation();
    void PlayMidToFullAnimation();
    void Smile();
    void Laugh();
    void Stretch();
    void Dance();
    void Wink();
    void Giggle();
    void Shake();
    void Sneeze();
    void PlaySecondaryAnimation();
    void StopSecondaryAnimRoutine();
    // The idle animations that may play now with their weights, in order (empty when the current
    // animation is no hover or fly loop).
    std::vector<std::pair<void (BeeFlyEntity::*)(), float>> SecondaryAnimationCandidates() const;
    void SecondaryAnimation();
    void PlayHoverRoutine();
    void StopHoverRoutine();
    void UpdateMovingInfo(eng::Vector2 movingVector, float speed) override;
    void SwitchDisplayFlying(eng::Vector2 movingVector);
    void SwitchDisplayForMovementVector(float dirAngle);
    void FlipScaleX();
    // The action playing on track 0.
    std::string CurrentAction() const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    using Sequence = std::vector<std::pair<std::string, int>>;

    void SetupFSM();
    void FrameStep(float deltaTime);
    void UpdateStateParameters();
    void HoverUpdate();
    void SetDepth(float z);
    void OnOwnCleanup();
    void SaveRecord();
    void SetCameraPanPoints();
    // Clamps the saved fields to what the tables allow, logging each change.
    void ClampSavedFields();
    void RunAfter(float seconds, Action action);
    // Each step is a key and its loop count; a count of 0 plays the key once backwards.
    void Run(const Sequence& sequence);
    void PlayIdle(const char* key, const char* audioEvent);
    bool CurrentIs(std::initializer_list<const char*> keys) const;
    eng::Routine BobRoutine();
    eng::Routine SecondaryAnimRoutine(float wait);
    eng::Task<> RewardShow(std::string rewardID, int bountyMultiplier);
    eng::Task<> RewardShowSteps(std::string rewardID, int bountyMultiplier);
    void Reskin();
    void FinishStageUp();
    void Thaw();

    RoomManager* _rooms = nullptr;
    AbilityManager* _abilities = nullptr;
    CollectionManager* _collection = nullptr;
    GameParticleManager* _particles = nullptr;
    AssetLoader* _assetLoader = nullptr;
    eng::LazyRef<CameraManager> _cameraManager;
    eng::LazyRef<OrientationHandler> _orientationHandler;
    eng::Connection _abilityConnection;
    eng::Connection _blockerConnection;
    // Whether the reward rolled last is a flower (the set-egg flower or a "FLOWER" tier's).
    bool _rewardIsFlower = false;
    bool _tablesMissingLogged = false;
};

}  // namespace Glissom::Entities
