/*
 * Runs a bee-fly from creation to cleanup: restoring its saved record, choosing its behaviour each
 * frame, feeding it, and answering touches. Touch handlers, movement callbacks and eating do not
 * switch states themselves; they change shared members such as _touchesDown, targetLocation,
 * _takeOff and data.currFullnessState. FrameStep copies those into the machine's flags, the
 * transition checks read the flags, and the state callbacks write the members back. In onStart the
 * stage table must be read before the saved fields are clamped, because level, stage, nectar
 * target and skin name all follow from it.
 */
#include "game/Entities/BeeFlyEntity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/ArgumentException.h"
#include "engine/UI/WorldText.h"
#include "game/Effects/FlareEffectTypes.h"
#include "game/Entities/PollenFlowerBeeEntity.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::UI::ToastDisplayType;
using VerrinGamePlatform::UI::ToastTemplate;

namespace {

// The machine's parameters, as the checks read them.
namespace beefly_condition {
constexpr const char* TL = "TargetLocation";
constexpr const char* TD = "TouchesDown";
constexpr const char* WR = "WaypointsRemaining";
constexpr const char* TR = "TimeRemaining";
constexpr const char* TO = "TakeOff";
constexpr const char* SF = "StateFull";
// The order of the machine's flags (see SetupFSM).
enum Flag : std::size_t {
    TargetLocation,
    TouchesDown,
    WaypointsRemaining,
    TimeRemaining,
    TakeOff,
    StateFull
};
// Entry n must name the flag whose enum value is n. UpdateStateParameters writes by index while
// the checks ask by name, so swapping two entries here alone would feed, say, the touch flag to
// the checks that ask for the target.
constexpr const char* names[] = {TL, TD, WR, TR, TO, SF};
}  // namespace beefly_condition

}  // namespace

// Describes how to build a bee-fly object: the component, a 1.8 by 1.8 touch box and four child
// nodes that carry the stage skeletons.
VerrinGamePlatform::Installers::ObjectTemplate BeeFlyEntity::Template() {
    return {"BeeFly", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<BeeFlyEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {1.8f, 1.8f};
                entity.hitBox = box;
                // A function-local static, so the data is built on the first use and then shared
                // by all four stage nodes and by later bee-flies. It is held as const because a
                // change for one would show in the others.
                static const std::shared_ptr<const eng::SkeletonData> skeleton = [] {
                    auto made = std::make_shared<eng::SkeletonData>();
                    made->slots.push_back({"body", "body", {}});
                    made->skins = {eng::Skin("default"), eng::Skin("BeeFlyStage01"),
                                   eng::Skin("BeeFlyStage02"), eng::Skin("BeeFlyStage03"),
                                   eng::Skin("BeeFlyStage04")};
                    // Lengths in seconds: the eating is what the eat throttle counts.
                    for (const auto& [key, action] : AnimationTable())
                        made->animations.push_back({action, key.rfind("EAT", 0) == 0 ? 1.5f : 1.0f});
                    return std::shared_ptr<const eng::SkeletonData>(std::move(made));
                }();
                // One node a stage, each named as its skeleton, so the reskin finds the stage's node.
                for (int stage = 1; stage <= 4; ++stage)
                    root.createChild("BeeFlyStage0" + std::to_string(stage))
                        .addComponent<eng::Skeleton>()
                        .setData(skeleton);
            }};
}

// Stores what the bee-fly itself needs; Init calls it before handing the remaining dependencies to
// GameEntity. The pointers other than the room manager may be null and are tested where they are
// used.
void BeeFlyEntity::InitOwn(RoomManager& roomManager, AbilityManager* abilityManager,
                           CollectionManager* collectionManager, GameParticleManager* gameParticleManager,
                           AssetLoader* assetLoader, eng::LazyRef<CameraManager> cameraManager,
                           eng::LazyRef<OrientationHandler> orientationHandler) {
    anim = AnimationTable();
    _rooms = &roomManager;
    _abilities = abilityManager;
    _collection = collectionManager;
    _particles = gameParticleManager;
    _assetLoader = assetLoader;
    _cameraManager = std::move(cameraManager);
    _orientationHandler = std::move(orientationHandler);
    // A finder that is already set is kept. Without a collection it stays empty, so its user must
    // test it before calling.
    if (collectionManager != nullptr && !rewardFlowerInHCRange)
        rewardFlowerInHCRange = [collectionManager](int minHC, int maxHC) {
            return collectionManager->GetRandomBeeFlyRewardFlowerInHCRange(minHC, maxHC);
        };
}

// ---- Creation ----

void BeeFlyEntity::onStart() {
    // 1.
    SetupFSM();
    // 2.
    if (_miscManager != nullptr && _miscManager->miscDict)
        _stageDetails = _miscManager->miscDict->beeflyStageDetails;
    // Needs the stage table read just above, and must come before the fullness and the skin name,
    // which are both worked out from the repaired nectar and stage.
    ClampSavedFields();
    // With the last meal at 0, the throttle in NectarCollected lets the first meal after a load
    // play its eat animation, whatever time was saved.
    data.lastEatTimeStamp = 0;
    // Fullness is derived from nectar and target, so the saved value is overwritten here. This is
    // what mends a saved fullness that ClampSavedFields only logs.
    UpdateCurrentFullnessState();
    SaveRecord();
    // 3.
    OnCleanup.add(eng::bind(this, &BeeFlyEntity::OnOwnCleanup));
    // 4.
    _animationName = "BeeFlyStage0" + std::to_string(data.currStage);
    _gameEntityAnimator->InitAnimator(*this, _animationName, nullptr);
    // The same string names the stage's child node and its skin, for example BeeFlyStage03 for
    // stage 3, so the names made in Template must keep this pattern.
    _gameEntityAnimator->SwitchSkin(*this, _animationName, _animationName);
    // 5.
    PlayHoverRoutine();
    // 6. A connection replaces the one before, so the handler is never there twice.
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    // 7.
    const int priority = VerrinConstants::touchPriorityDraggableEntity;
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &BeeFlyEntity::OnTouchDown),
                                            priority);
    _touchManager->RegisterDragButtonAction(sceneObject(), eng::bindFunc(this, &BeeFlyEntity::OnTouchDrag),
                                            priority);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &BeeFlyEntity::OnTouchExit),
                                          priority);
    _touchManager->RegisterCancelledButtonAction(sceneObject(),
                                                 eng::bindFunc(this, &BeeFlyEntity::OnTouchExit), priority);
    // 8.
    if (_toastFactory != nullptr) {
        ToastTemplate& toast = _toastFactory->Create();
        toast.AddToastToGameObject(sceneObject(), ToastDisplayType::BelowEntity, _fullTextOffset, false,
                                   false);
        toast.SetVisible(false, true, false, true);
        _fullText = toast;
    }
    // 9.
    SetDepth(eng::Rng::shared().range(FLYING_APPROX_Z_POS - 4.0f, FLYING_APPROX_Z_POS + 4.0f));
    // 10.
    SetCameraPanPoints();
    // 11. Not awaited; the load ends with the bee-fly.
    if (_assetLoader != nullptr) {
        const eng::Ref<BeeFlyEntity> self(this);
        // The lambda captures nothing and takes its values as parameters, because parameters are
        // kept in the coroutine's own frame while captures would die with the temporary lambda at
        // the first suspension.
        startTask(
            [](eng::Ref<BeeFlyEntity> owner, AssetLoader* loader, eng::CancelToken token) -> eng::Task<> {
                auto sprite = co_await loader->GetItemSprite("FrogRays", token);
                if (BeeFlyEntity* me = owner.get()) me->raySprite = std::move(sprite);
            }(self, _assetLoader, destroyToken()));
    }
    // 12.
    if (_rewardIconFactory != nullptr) {
        auto& icon = _rewardIconFactory->Create();
        icon.AddRewardIconToGameObject(sceneObject(), {0.0f, 0.0f, 0.0f});
        rewardIcon = icon;
    }
    setTicks(eng::TickUpdate);
    // Raised last, so listeners find the machine, the record, the skin and the touch handlers
    // already set up.
    OnInit();
}

// Repairs the record in two passes: first what can be judged without a stage table (no negative
// nectar or level), then what needs one, in the order level, stage, nectar. Each step uses the
// result of the one before, since the level picks the stage and the stage picks the nectar target.
void BeeFlyEntity::ClampSavedFields() {
    const auto clamp = [this](std::int32_t& field, std::int32_t low, std::int32_t high, const char* name) {
        // std::clamp is undefined when its upper bound is below its lower one, so the upper bound
        // is raised to low if a table yields a smaller number.
        const std::int32_t kept = std::clamp(field, low, std::max(low, high));
        if (kept == field) return;
        CLog::LogError("[BeeFlyEntity] The saved " + std::string(name) + " " + std::to_string(field) +
                       " of bee-fly " + data.GUID.value_or("") + " is out of range; it reads " +
                       std::to_string(kept));
        field = kept;
    };
    if (_stageDetails.empty()) {
        CLog::LogError("[BeeFlyEntity] The bee-fly's stage table is empty: it neither fills nor pops");
        _tablesMissingLogged = true;
    }
    const std::int32_t fullness = data.currFullnessState;
    if (fullness != BEEFLY_FULLNESS_STATE_EMPTY && fullness != BEEFLY_FULLNESS_STATE_MID &&
        fullness != BEEFLYFULLNESS_STATE_FULL)
        CLog::LogError("[BeeFlyEntity] The saved currFullnessState " + std::to_string(fullness) +
                       " of bee-fly " + data.GUID.value_or("") +
                       " is no fullness; it is read again from the nectar");
    // With the largest int as upper bound only negative values change: -5 becomes 0, while 900
    // stays.
    clamp(data.currNectar, 0, std::numeric_limits<std::int32_t>::max(), "currNectar");
    clamp(data.currLevel, 0, std::numeric_limits<std::int32_t>::max(), "currLevel");
    // Without a table nothing more is known: the record is kept as it was saved.
    if (_stageDetails.empty()) return;
    clamp(data.currLevel, 0, GetMaxLevel(), "currLevel");
    InitialiseCurrentLevel();
    // The stage follows the level; a saved stage outside the table is bad data (a new bee-fly's 0 is not).
    const std::int32_t savedStage = data.currStage;
    // This replaces the saved stage whenever some row's level has been reached. If none has, the
    // saved stage survives the call, which is why the range is tested afterwards and falls back to
    // 1.
    UpdateCurrentStage();
    if (data.currStage < 1 || data.currStage > GetMaxStage()) data.currStage = 1;
    if (savedStage != 0 && (savedStage < 1 || savedStage > GetMaxStage()))
        CLog::LogError("[BeeFlyEntity] The saved currStage " + std::to_string(savedStage) + " of bee-fly " +
                       data.GUID.value_or("") + " is out of range; it reads " +
                       std::to_string(data.currStage));
    // A target lowered by a download leaves no more nectar than fills the stage.
    if (const int target = NectarTarget(); target > 0) clamp(data.currNectar, 0, target, "currNectar");
}

// Undoes what creation and flights left with other objects. The movement is cancelled under the
// same GUID it was started with.
void BeeFlyEntity::OnOwnCleanup() {
    targetLocation.reset();
    _movementController->ForceCancelMovement(data.GUID.value_or(""), *this);
    _abilityConnection.disconnect();
    _blockerConnection.disconnect();
}

void BeeFlyEntity::onUpdate() {
    FrameStep(eng::engine().time().delta);
}

void BeeFlyEntity::SetDepth(float z) {
    sceneObject().transform().setLocalDepth(z);
}

void BeeFlyEntity::SaveRecord() {
    // The creature list keeps its own copy of the record: the bee-fly's growth must reach it.
    if (_playerInventory != nullptr) _playerInventory->UpdateCreatureRecord(data);
}

// ---- Growth and fullness ----

int BeeFlyEntity::GetMaxLevel() const {
    // Takes the last row as the highest, so the table must be sorted by rising level and stage.
    // The backward search in UpdateCurrentStage relies on the same order.
    return _stageDetails.empty() ? 0 : _stageDetails.back().level;
}

int BeeFlyEntity::GetMaxStage() const {
    return _stageDetails.empty() ? 0 : _stageDetails.back().stage;
}

// Returns -1 when there is no further stage, which includes an empty table, since the maximum
// stage is then 0 and IsAdult holds.
int BeeFlyEntity::GetLevelsToNextGrowth() const {
    if (IsAdult()) return -1;
    // Stages count from 1 and rows from 0, so the current stage number is already the index of the
    // next stage's row. At stage 2 and level 7, with a third row at level 10, the result is 3.
    const auto next = static_cast<std::size_t>(std::max(data.currStage, 0));
    if (next >= _stageDetails.size()) return -1;
    return _stageDetails[next].level - data.currLevel;
}

void BeeFlyEntity::InitialiseCurrentLevel() {
    if (data.currLevel > GetMaxLevel()) data.currLevel = GetMaxLevel();
}

// Searches from the highest row down and stops at the first level already reached. With rows at
// levels 0, 5 and 10, level 7 skips the third row and takes the stage of the second.
void BeeFlyEntity::UpdateCurrentStage() {
    for (auto row = _stageDetails.rbegin(); row != _stageDetails.rend(); ++row)
        if (row->level <= data.currLevel) {
            data.currStage = row->stage;
            return;
        }
}

// Row n - 1 is expected to hold stage n. A stage outside the table gives 0, which callers read as
// "cannot be filled" and must not divide by.
int BeeFlyEntity::NectarTarget() const {
    const int position = data.currStage - 1;
    if (position < 0 || position >= static_cast<int>(_stageDetails.size())) return 0;
    return _stageDetails[static_cast<std::size_t>(position)].pollenTarget;
}

// The lower bound belongs to empty and the upper one to full. With a target of 50, 30 nectar (0.6)
// is still empty, 31 is mid and 50 or more is full.
void BeeFlyEntity::UpdateCurrentFullnessState() {
    const int target = NectarTarget();
    // Without a target there is nothing to fill: the bee-fly stays empty.
    const float ratio = target > 0 ? static_cast<float>(data.currNectar) / static_cast<float>(target) : 0.0f;
    data.currFullnessState = ratio <= 0.6f  ? BEEFLY_FULLNESS_STATE_EMPTY
                             : ratio < 1.0f ? BEEFLY_FULLNESS_STATE_MID
                                            : BEEFLYFULLNESS_STATE_FULL;
}

// ---- Eating ----

int BeeFlyEntity::GetNectarMultiplier() {
    return _abilities != nullptr ? _abilities->GetAbilityMultiplier(*this, "incBflyPol", false) : 1;
}

// Books one helping of nectar, multiplied by the ability, and picks at most one animation for it.
// The base class is given the multiplied amount too, so both count the same helping.
void BeeFlyEntity::NectarCollected(int nectarForEntity, int nectarTarget) {
    // 1. and 2.
    const int eaten = nectarForEntity * GetNectarMultiplier();
    GameEntity::NectarCollected(eaten, nectarTarget);
    // 3.
    data.currNectar += eaten;
    // The sum is not capped at the target: 45 plus 10 against 50 stores 55, which still reads as
    // full. The flare is shown only while the bee-fly remains short of the target.
    if (data.currNectar < nectarTarget && _particles != nullptr)
        _particles->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::CollectNectar, _flareOffset,
                                      {}, true);
    // 4.
    const std::int32_t before = data.currFullnessState;
    UpdateCurrentFullnessState();
    SaveRecord();
    // A change of fullness takes the place of the eat animation. Only empty to mid is animated
    // here; on reaching full, whether from mid or straight from empty, the ReadyToPop state plays
    // its own animation on entry.
    if (data.currFullnessState != before) {
        if (before == BEEFLY_FULLNESS_STATE_EMPTY && data.currFullnessState == BEEFLY_FULLNESS_STATE_MID)
            PlayEmptyToMidAnimation();
        return;
    }
    // Whole seconds in 64 bits: a clock cut to 32 bits would wrap in 2038 and never eat again.
    const std::int64_t now = _timeManager->GetCurrentTimestamp();
    // Timestamps are whole seconds while the length is fractional. For a clip of 1.5 seconds a gap
    // of 1 is too short and a gap of 2 plays the next one.
    if (static_cast<double>(now - data.lastEatTimeStamp) > eatLength()) {
        data.lastEatTimeStamp = now;
        PlayEatAnimation();
    }
}

float BeeFlyEntity::eatLength() const {
    // The at() lookup throws if the key is missing from the animation table, so each key
    // GetEatAnimation can return needs an entry there.
    return _gameEntityAnimator->GetAnimationLength(*this, anim.at(GetEatAnimation()));
}

// ---- State machine ----

void BeeFlyEntity::SetupFSM() {
    // The flag row fetched below belongs to this machine, so machine and pointer must be renewed
    // together.
    _fsm = EntityStateMachine();
    using namespace beefly_condition;
    // The checks read the flags alone, so a machine whose flags did not change is not asked again.
    _fsm.checksReadOnlyConditions = true;
    // Looked up once: the frame step writes them all through the first's address.
    _conditionFlags = _fsm.ConditionRow(names);
    const auto is = [this](const char* name) { return _fsm.GetCondition(name); };
    // Builds the transition's name from its two states, as in "NoneToHover". The lists given to
    // AddState below spell these names out, so renaming a state means changing both places.
    const auto add = [this](const char* from, const char* to, std::function<bool()> check) {
        _fsm.AddTransition(std::string(from) + "To" + to, from, to, std::move(check));
    };
    // Entering None sets _takeOff, so a bee-fly that is neither touched nor full goes on to Hover.
    // Flying straight from None needs a target and _takeOff cleared.
    add("None", "FlyToLocation", [is] { return !is(TO) && is(TL) && !is(SF); });
    add("None", "Hover", [is] { return is(TO) && !is(SF); });
    add("None", "Dragging", [is] { return is(TD); });
    add("None", "ReadyToPop", [is] { return is(SF); });
    add("FlyToLocation", "None", [is] { return !is(WR); });
    add("FlyToLocation", "Dragging", [is] { return is(TD); });
    // Both untouched ways out of Hover wait for HoverUpdate to clear _takeOff. If it found a
    // target the flight starts; if not, the bee-fly passes through None, which sets _takeOff
    // again, and begins a new hover with a new time.
    add("Hover", "None", [is] { return !is(TO) && !is(TL); });
    add("Hover", "FlyToLocation", [is] { return !is(TO) && is(TL); });
    add("Hover", "Dragging", [is] { return is(TD); });
    add("ConsumingWaypoints", "None", [is] { return !is(WR) && !is(TD) && !is(SF); });
    add("ConsumingWaypoints", "Dragging", [is] { return is(TD); });
    add("ConsumingWaypoints", "ReadyToPop", [is] { return !is(TD) && is(SF); });
    // Letting go does not end the movement at once: ConsumingWaypoints holds the bee-fly until the
    // rest of its route is used up, or until it is touched again or found full.
    add("Dragging", "ConsumingWaypoints", [is] { return !is(TD); });
    add("Dragging", "FlyToLocation", [is] { return is(TD) && is(TL); });
    // Fills up under the finger. If the finger has already lifted, the check above applies instead
    // and a full bee-fly reaches ReadyToPop by way of ConsumingWaypoints.
    add("Dragging", "ReadyToPop", [is] { return is(TD) && is(SF); });
    // The only way out of ReadyToPop, so nothing but a drop in fullness sets the bee-fly moving
    // again.
    add("ReadyToPop", "None", [is] { return !is(SF); });

    const auto takeOff = [this] {
        _stateTime = 0.0f;
        _takeOff = true;
    };
    _fsm.AddState("None", {"NoneToFlyToLocation", "NoneToHover", "NoneToDragging", "NoneToReadyToPop"},
                  takeOff, {}, {});
    _fsm.AddState(
        "FlyToLocation", {"FlyToLocationToNone", "FlyToLocationToDragging"}, takeOff,
        [this] { _takeOff = true; },
        [this] {
            _takeOff = true;
            // The target is dropped however the flight ends, so no later state can take a finished
            // flight's target for a new one.
            targetLocation.reset();
        });
    _fsm.AddState(
        "Hover", {"HoverToNone", "HoverToFlyToLocation", "HoverToDragging"},
        [this] {
            _takeOff = true;
            // Draws this hover's length in seconds from the 10 to 20 range. FrameStep counts it
            // down and HoverUpdate acts once it is used up.
            _stateTime = static_cast<float>(eng::Rng::shared().range(MIN_HOVER_TIME, MAX_HOVER_TIME));
            PlayHoverRoutine();
        },
        [this] { HoverUpdate(); }, {});
    _fsm.AddState(
        "ConsumingWaypoints",
        {"ConsumingWaypointsToNone", "ConsumingWaypointsToDragging", "ConsumingWaypointsToReadyToPop"}, {},
        {}, {});
    _fsm.AddState(
        "Dragging", {"DraggingToConsumingWaypoints", "DraggingToFlyToLocation", "DraggingToReadyToPop"},
        [this] {
            _takeOff = true;
            _stateTime = 0.0f;
            data.targetFlower.reset();
            // Brings the bee-fly forward to a depth between -37 and -35 while it is held. The exit
            // callback adds 2, so one held at -36.4 returns to -34.4, within the flying range.
            SetDepth(
                eng::Rng::shared().range(INTERACTION_APPROX_Z_POS - 1.0f, INTERACTION_APPROX_Z_POS + 1.0f));
        },
        {}, [this] { SetDepth(sceneObject().transform().localPosition().z + 2.0f); });
    // Also reached by a bee-fly loaded full: onStart derives the fullness again and None leads
    // here, so the mid-to-full animation plays then as well.
    _fsm.AddState("ReadyToPop", {"ReadyToPopToNone"},
                  [this] {
                      StopHoverRoutine();
                      StopSecondaryAnimRoutine();
                      _movementController->ForceCancelMovement(data.GUID.value_or(""), *this);
                      // A drag that fills the bee-fly ends here: the drag it now refuses passes to the
                      // camera, so its release never comes back, and the next tap would only end the drag.
                      if (dragging) {
                          dragging = false;
                          _touchesDown = false;
                          _movementController->DragEntityEnded(this);
                      }
                      PlayMidToFullAnimation();
                  },
                  {}, {});
    _currentState = "None";
    _fsm.SetCurrentState(_currentState);
}

void BeeFlyEntity::FrameStep(float deltaTime) {
    // Frozen, the machine still counts the hover down and refreshes its parameters.
    _fsm.evaluationEnabled = !disableAI;
    // The callback counts the time down before it refreshes the flags, so the flags reflect this
    // frame's time and not the last one's.
    _fsm.Update(deltaTime, [this, deltaTime] {
        if (_stateTime > 0.0f) _stateTime -= deltaTime;
        UpdateStateParameters();
    });
    // Kept as a copy for the queries and for OnTouchDrag. Between frames they see the state as of
    // the last step, even if a touch has changed the members since.
    _currentState = _fsm.GetCurrentState();
}

// The one place that turns members into flags. A member changed by a touch or callback has no
// effect on the transitions until this runs.
void BeeFlyEntity::UpdateStateParameters() {
    bool* const flag = _conditionFlags;
    flag[beefly_condition::WaypointsRemaining] =
        _movementController->EntityRouteNodes(data.GUID.value_or("")) > 0;
    flag[beefly_condition::TouchesDown] = _touchesDown;
    flag[beefly_condition::TargetLocation] = targetLocation.has_value();
    flag[beefly_condition::TimeRemaining] = _stateTime > 0.01f;
    flag[beefly_condition::TakeOff] = _takeOff;
    flag[beefly_condition::StateFull] = data.currFullnessState == BEEFLYFULLNESS_STATE_FULL;
}

void BeeFlyEntity::HoverUpdate() {
    if (_stateTime > 0.0f || !_takeOff) return;
    // Clearing _takeOff makes sure the next flight is asked for once per hover; later frames stop
    // at the check above.
    _takeOff = false;
    const eng::Ref<BeeFlyEntity> self(this);
    targetLocation = PollenFlowerBeeEntity::FlyOnAfterHover(*this, *_rooms, *_entityManager,
                                                            *_movementController, true, [self] {
                                                                if (BeeFlyEntity* me = self.get())
                                                                    me->OnMovementComplete();
                                                            });
}

// Ends wandering flights and drags alike, since both pass it as their completion callback.
void BeeFlyEntity::OnMovementComplete() {
    _takeOff = true;
    _touchesDown = false;
    targetLocation.reset();
    if (!dragging) return;
    // Cleared before the controller is told, so a completion raised from within that call would
    // stop at the check above instead of ending the drag twice.
    dragging = false;
    _movementController->DragEntityEnded(this);
}

// ---- Touch ----

bool BeeFlyEntity::OnTouchDown(eng::Vector2) {
    if (!GameEntityInteractable()) return false;
    // This flag is what brings on the Dragging state, so a plain press enters it too. Whether a
    // drag is under way is told by the separate member dragging, set in OnTouchDrag.
    _touchesDown = true;
    targetLocation.reset();
    return true;
}

bool BeeFlyEntity::OnTouchDrag(eng::Vector2) {
    if (disableAI || _currentState == "ReadyToPop") return false;
    // Further drag events of the same drag are claimed without starting a second movement.
    if (dragging) return true;
    dragging = true;
    targetLocation.reset();
    const std::string guid = data.GUID.value_or("");
    const eng::Ref<BeeFlyEntity> self(this);
    _movementController->DragEntity(guid, *this, VerrinConstants::speedMothDrag, true, [self] {
        if (BeeFlyEntity* me = self.get()) me->OnMovementComplete();
    });
    // The controller may have taken no movement. The flag is then withdrawn, so the next drag
    // event tries again, and the panel opens only for a drag that began.
    if (_movementController->EntityInOrAwaitingMovement(guid))
        SetUpBeeFlyStatusPanel();
    else
        dragging = false;
    return true;
}

// Serves both release and cancellation. Ending a drag never harvests; a press without a drag
// harvests, either as a plain tap or as the target of another entity's ability.
bool BeeFlyEntity::OnTouchExit(eng::Vector2) {
    if (!GameEntityInteractable()) return false;
    _touchesDown = false;
    if (dragging) {
        // 1.
        if (disableAI) return false;
        dragging = false;
        _movementController->DragEntityEnded(this);
    } else if (_playerInventory->entityUsingAbility() == nullptr) {
        // 2.
        if (disableAI) return false;
        // Harvesting comes before the panel, so that a pop's new level and stage are what the
        // panel is opened with.
        TryHarvest();
        SetUpBeeFlyStatusPanel();
        PlayHoverRoutine();
        targetLocation.reset();
    } else if (CanBeAbilityTarget(dynamic_cast<const GameEntity*>(_playerInventory->entityUsingAbility()))) {
        // 3. The harvest first: a bounty doubled by this ability counts from the next pop.
        TryHarvest();
        TakeTapAsAbilityTarget();
    }
    // Also reached when the ability in use cannot target this bee-fly: the touch is then claimed
    // and answered by the sound alone.
    _audioController->PlayAudioEvent("Beefly/beefly_wink");
    return true;
}

// ---- Panel, toast, camera ----

void BeeFlyEntity::SetUpBeeFlyStatusPanel() {
    try {
        _staticInterfaceLayer->OpenBeeFlyStatus(*this, IsAdult(), GetLevelsToNextGrowth());
    } catch (const eng::ArgumentException& error) {
        // The touch routing catches nothing: a record the panel cannot title opens no panel.
        CLog::LogWarning(std::string("[BeeFlyEntity] no panel: ") + error.what());
    }
}

void BeeFlyEntity::ShowToastForAMoment(const std::string& message) {
    ToastTemplate* toast = _fullText.get();
    if (toast == nullptr) return;
    if (eng::WorldText* label = toast->label.get()) label->text = message;
    toast->ShowToastForAMoment(false, false, true, false);
}

void BeeFlyEntity::SetCameraPanPoints() {
    const eng::Vector3 at = sceneObject().transform().localPosition();
    // The third component carries the zoom, not a depth; landscape uses half the portrait value.
    _cameraPanPointLandscape = {at.x, at.y, VerrinConstants::entityZoomLevel * 0.5f};
    _cameraPanPointPortrait = {at.x, at.y, VerrinConstants::entityZoomLevel};
}

// Takes the points afresh on each call because the bee-fly moves. With no orientation handler in
// the scene it answers for portrait.
eng::Vector3 BeeFlyEntity::GetPanPointForOrientation() {
    SetCameraPanPoints();
    const OrientationHandler* orientation = LookUpOrNone(_orientationHandler, "BeeFlyEntity");
    const bool portrait = orientation == nullptr || orientation->currentOrientation() ==
                                                        VerrinGamePlatform::Managers::Orientation::portrait;
    return portrait ? _cameraPanPointPortrait : _cameraPanPointLandscape;
}

// The points start as zero vectors and count as set once both differ from that. As the zoom sits
// in the third component, a bee-fly at x 0 and y 0 still counts when its zoom is not 0.
bool BeeFlyEntity::Initialsed() const {
    const eng::Vector3 zero{};
    return !(_cameraPanPointPortrait == zero) && !(_cameraPanPointLandscape == zero);
}

// Delays an action and drops it if the bee-fly has gone by then, so an action may use the entity
// when it runs. Without a coroutine manager the action does not run at all.
void BeeFlyEntity::RunAfter(float seconds, Action action) {
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) return;
    const eng::Ref<BeeFlyEntity> self(this);
    runner->RunActionAfterDelay(
        [self, action = std::move(action)] {
            if (self.get() != nullptr) action();
        },
        seconds, true);
}

// ---- Introduction ----

void BeeFlyEntity::IntroduceEntityCheck() {
    // With no menu open the introduction starts at once. Otherwise it waits for the blocker to be
    // pressed and then a further 0.4 seconds.
    if (_staticInterfaceLayer->NoMenuShowing()) {
        OnEntityIntroduced();
        return;
    }
    const eng::Ref<BeeFlyEntity> self(this);
    _blockerConnection = VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed().connect([self] {
        BeeFlyEntity* me = self.get();
        if (me == nullptr) return;
        // Disconnecting on the first press makes the handler fire once, so later presses do not
        // start the introduction again.
        me->_blockerConnection.disconnect();
        me->RunAfter(0.4f, [self] {
            if (BeeFlyEntity* later = self.get()) later->OnEntityIntroduced();
        });
    });
}

void BeeFlyEntity::OnEntityIntroduced() {
    if (CameraManager* camera = LookUpOrNone(_cameraManager, "BeeFlyEntity"))
        camera->PanToPosition(GetPanPointForOrientation(), true, true, 1.0f);
    // Touches stay off while the camera moves. The delayed action below opens the slide-down and
    // then turns them back on.
    _touchManager->EnableTouches(false);
    Smile();
    const eng::Ref<BeeFlyEntity> self(this);
    RunAfter(VerrinConstants::SEQUENCE_CAMERA_MOVEMENT_DURATION, [self] {
        BeeFlyEntity* me = self.get();
        if (me == nullptr) return;
        me->_staticInterfaceLayer->OpenBeeFlyUnlockedSlideDown();
        me->_touchManager->EnableTouches(true);
    });
}

}  // namespace Glissom::Entities
