/*
 * Runs a bee's life from start-up to harvest. Each frame the fields that touches, flights and
 * flower work have changed are copied into the state machine's flags, the machine is evaluated,
 * and its state callbacks write some of those fields back for the next frame. A wandering bee
 * hovers for a while, then stays or migrates to a chosen room; a bee sent to a flower looks it up,
 * flies above it, settles and bobs until the harvest callback frees it. _takeOff, targetLocation
 * and data.targetFlower are the shared state that steers these paths, so code that ends a flight
 * or a job has to leave all three consistent. Target and cooldown changes are followed by
 * SaveRecord.
 */
#include "game/Entities/PollenFlowerBeeEntity.h"

#include <cmath>
#include <memory>
#include <vector>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/BeeFlyEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// The fourteen actions of a bee's animation set, by key.
const std::map<std::string, std::string>& BeeAnimationTable() {
    // Built on the first call and shared afterwards. BuildTemplate walks it in key order, not in
    // the order written here, and InitOwn copies it into each bee's anim.
    static const std::map<std::string, std::string> table{
        {"HOVER", "Hover_hover"},
        {"ROAM", "Roam_roam"},
        {"HOVER_TO_CHARGE", "HoverToCharge_hoverToCharge"},
        {"CHARGE", "Charge_charge"},
        {"CHARGE_TO_READY", "ChargeToReady_chargeToReady"},
        {"READY", "Ready_ready"},
        {"READY_TO_FLY", "ReadyToFly_readyToFly"},
        {"FLY", "Fly_fly"},
        {"FLY_TO_HOVER", "FlyToHover_flyToHover"},
        {"PREHOVER_SMILE1", "Smile1_preHoverSmile1"},
        {"HOVER_SMILE1", "Smile1_hoverSmile1"},
        {"PREHOVER_SMILE2", "Smile2_preHoverSmile2"},
        {"HOVER_SMILE2", "Smile2_hoverSmile2"},
        {"LAUGH", "Laugh_laugh"},
    };
    return table;
}

const std::string& BeeKindType(const char* key) {
    return VerrinConstants::entityTypes().at(key);
}

// The machine's parameters, as the checks read them.
namespace bee_condition {
constexpr const char* TL = "TargetLocation";
constexpr const char* TD = "TouchesDown";
constexpr const char* WR = "WaypointsRemaining";
constexpr const char* TF = "TargetFlower";
constexpr const char* TO = "TakeOff";
// The order of the machine's flags (see SetupFSM).
enum Flag : std::size_t { TargetLocation, TouchesDown, WaypointsRemaining, TargetFlower, TakeOff };
// Must list the names in the same order as Flag: SetupFSM passes this array to ConditionRow, and
// UpdateParameters then writes the resulting row by Flag index. The transition checks look the
// same flags up by these strings.
constexpr const char* names[] = {TL, TD, WR, TF, TO};
}  // namespace bee_condition

}  // namespace

void PollenFlowerBeeEntity::BuildTemplate(eng::SceneObject& root, PollenFlowerBeeEntity& entity,
                                          const char* animationName) {
    auto& box = root.addComponent<eng::BoxShape2>();
    box.size = {1.6f, 1.6f};
    entity.hitBox = box;
    // One skeleton data object is made on the first call and shared by every bee built later,
    // whichever kind it is.
    static const std::shared_ptr<const eng::SkeletonData> skeleton = [] {
        auto made = std::make_shared<eng::SkeletonData>();
        made->slots.push_back({"body", "body", {}});
        // All skins live in the shared data; onStart picks one by passing _animationName to
        // SwitchSkin, so that name has to match a skin here.
        made->skins = {eng::Skin("default"), eng::Skin("BumbleBee"), eng::Skin("CarpenterBee")};
        // Lengths in seconds; the laugh is the one the hover's laughs are timed by.
        for (const auto& [key, action] : BeeAnimationTable())
            made->animations.push_back({action, key == "LAUGH" ? 2.0f : 1.0f});
        return std::shared_ptr<const eng::SkeletonData>(std::move(made));
    }();
    root.createChild(animationName).addComponent<eng::Skeleton>().setData(skeleton);
    eng::SceneObject& glow = root.createChild("AbilityGlow");
    glow.addComponent<eng::SpriteRenderer>();
    glow.setActive(false);
    entity.abilityGlow = glow;
}

// Keeps the room manager's address, so it must outlive the bee. The ability manager may be null;
// AbilityTimeLeft then reports 0.
void PollenFlowerBeeEntity::InitOwn(RoomManager& roomManager, AbilityManager* abilityManager) {
    _rooms = &roomManager;
    _abilities = abilityManager;
    anim = BeeAnimationTable();
}

// ---- Start ----

void PollenFlowerBeeEntity::onStart() {
    // 1.
    SetupParameters();
    // Needed before the first frame step, because _conditionFlags is null until the machine has
    // been set up.
    SetupFSM();
    // 2.
    OnCleanup.add(eng::bind(this, &PollenFlowerBeeEntity::OnOwnCleanup));
    // 3.
    _gameEntityAnimator->InitAnimator(*this, _animationName, nullptr);
    _gameEntityAnimator->SwitchSkin(*this, _animationName, _animationName);
    // Read before the hover animation starts, since that call already asks for a laugh to be
    // scheduled.
    laughLength = _gameEntityAnimator->GetAnimationLength(*this, anim.at("LAUGH"));
    PlayHoverAnimation(false, true);
    // 4. A connection replaces the one before, so the handler is never there twice.
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    const int priority = VerrinConstants::touchPriorityDraggableEntity;
    _touchManager->RegisterDownButtonAction(
        sceneObject(), eng::bindFunc(this, &PollenFlowerBeeEntity::OnTouchDown), priority);
    _touchManager->RegisterDragButtonAction(
        sceneObject(), eng::bindFunc(this, &PollenFlowerBeeEntity::OnTouchDrag), priority);
    _touchManager->RegisterUpButtonAction(sceneObject(),
                                          eng::bindFunc(this, &PollenFlowerBeeEntity::OnTouchExit), priority);
    // A cancelled touch shares the release handler, so an interrupted drag ends the same way as a
    // finished one.
    _touchManager->RegisterCancelledButtonAction(
        sceneObject(), eng::bindFunc(this, &PollenFlowerBeeEntity::OnTouchExit), priority);
    // 5.
    SetDepth(eng::Rng::shared().range(-44.0f, -36.0f));
    // 6.
    data.abilityID = _abilityID;
    SaveRecord();
    // The callback holds a handle rather than a bare pointer, so a use that arrives after the bee
    // is gone does nothing.
    OnAbilityUsed = [self = eng::Ref<PollenFlowerBeeEntity>(this)] {
        if (PollenFlowerBeeEntity* bee = self.get()) bee->OnAbilityUsedByBee();
    };
    // Clears a cooldown that ran out since the record was last saved, before the glow is refreshed
    // from it.
    RefreshAbilityInUse();
    RefreshAbilityGlow();
    _started = true;
    // 7.
    if (!_targetWorkID().empty()) StartWorkSeek(_targetWorkID());
    // Ticking is switched on last, so the first FrameStep finds the flag row, the animator and any
    // flower target resumed from the record already in place.
    setTicks(eng::TickUpdate);
}

// Cancels the flight as well as dropping the target, so the movement controller is not left moving
// a bee that is going away.
void PollenFlowerBeeEntity::OnOwnCleanup() {
    targetLocation.reset();
    _movementController->ForceCancelMovement(data.GUID.value_or(""), *this);
    _abilityConnection.disconnect();
}

void PollenFlowerBeeEntity::onUpdate() {
    FrameStep(eng::engine().time().delta);
}

void PollenFlowerBeeEntity::SetDepth(float z) {
    sceneObject().transform().setLocalDepth(z);
}

// ---- State machine ----

void PollenFlowerBeeEntity::SetupFSM() {
    // Replacing the machine leaves any earlier flag row pointer stale, which is why the row is
    // fetched again below.
    _fsm = EntityStateMachine();
    using namespace bee_condition;
    // The checks read the flags alone, so a machine whose flags did not change is not asked again.
    _fsm.checksReadOnlyConditions = true;
    // Looked up once: the frame step writes them all through the first's address.
    _conditionFlags = _fsm.ConditionRow(names);
    const auto is = [this](const char* name) { return _fsm.GetCondition(name); };
    // Names each transition from its two states, so None and Hover give "NoneToHover". The lists
    // passed to AddState below must spell the names exactly this way.
    const auto add = [this](const char* from, const char* to, std::function<bool()> check) {
        _fsm.AddTransition(std::string(from) + "To" + to, from, to, std::move(check));
    };
    // StartWorkSeek produces this combination by setting a target and clearing _takeOff. Entering
    // None sets _takeOff again, so an idle bee without a flower goes to Hover instead.
    add("None", "FlyToLocation", [is] { return !is(TO) && is(TL); });
    add("None", "Hover", [is] { return is(TO) && !is(TF); });
    add("None", "Dragging", [is] { return is(TD); });
    // The flower test matters at the start of a work flight: DelayedMigrateRoutine waits 0.1
    // seconds, so until then there are no route nodes and the bee would otherwise drop back to
    // None.
    add("FlyToLocation", "None", [is] { return !is(WR) && !is(TF); });
    // A work flight ends here once OnWorkSeekComplete has cleared targetLocation while the flower
    // stays set.
    add("FlyToLocation", "Working", [is] { return is(TF) && !is(TL); });
    // A bee on its way to a flower cannot be picked up; only a wandering flight yields to a touch.
    add("FlyToLocation", "Dragging", [is] { return is(TD) && !is(TF); });
    // Taken when HoverUpdate decided to stay: _takeOff is cleared and no target was given. None
    // then sets _takeOff again and leads back to Hover with a fresh time.
    add("Hover", "None", [is] { return !is(TO) && !is(TL); });
    add("Hover", "FlyToLocation", [is] { return !is(TO) && is(TL); });
    add("Hover", "Dragging", [is] { return is(TD); });
    add("ConsumingWaypoints", "None", [is] { return !is(WR) && !is(TD); });
    add("ConsumingWaypoints", "Dragging", [is] { return is(TD); });
    add("Dragging", "ConsumingWaypoints", [is] { return !is(TD); });
    add("Dragging", "FlyToLocation", [is] { return is(TD) && is(TL); });
    // Satisfied after FinishWork, which clears both the flower and the target.
    add("Working", "None", [is] { return !is(TF) && !is(TL); });

    // Entry action shared by None and FlyToLocation. Setting _takeOff on entry consumes the false
    // value that triggered the departure.
    const auto takeOff = [this] {
        _stateTime = 0.0f;
        _takeOff = true;
    };
    _fsm.AddState("None", {"NoneToFlyToLocation", "NoneToHover", "NoneToDragging"}, takeOff, {}, {});
    // Leaving this state clears targetLocation, so a bee picked up in mid-flight does not enter
    // Dragging with an old target and fly straight off again.
    _fsm.AddState(
        "FlyToLocation", {"FlyToLocationToNone", "FlyToLocationToWorking", "FlyToLocationToDragging"},
        takeOff, [this] { _takeOff = true; },
        [this] {
            _takeOff = true;
            targetLocation.reset();
        });
    _fsm.AddState(
        "Hover", {"HoverToNone", "HoverToFlyToLocation", "HoverToDragging"},
        [this] {
            // HoverUpdate acts only while _takeOff is true, so it has to be set here for the hover
            // to end at all.
            _takeOff = true;
            _stateTime = static_cast<float>(eng::Rng::shared().range(MIN_HOVER_TIME, MAX_HOVER_TIME));
            PlayHoverAnimation(false, false);
        },
        [this] { HoverUpdate(); }, {});
    _fsm.AddState("ConsumingWaypoints", {"ConsumingWaypointsToNone", "ConsumingWaypointsToDragging"}, {}, {},
                  {});
    _fsm.AddState(
        "Dragging", {"DraggingToConsumingWaypoints", "DraggingToFlyToLocation"},
        [this] {
            _takeOff = true;
            _stateTime = 0.0f;
            // Picking the bee up gives up its flower in the record, and saving at once keeps the
            // inventory's copy in step.
            data.targetFlower.reset();
            SaveRecord();
            // Brings the bee forward while it is held. The exit action adds 2 to the depth, so a
            // drawn -42.5 becomes -40.5, back around the flying depth.
            SetDepth(eng::Rng::shared().range(-43.0f, -41.0f));
        },
        {}, [this] { SetDepth(sceneObject().transform().localPosition().z + 2.0f); });
    // WorkingEnter moves the bee to WORKING_Z_POS; leaving draws a new depth around -40, so bees
    // do not all share one plane.
    _fsm.AddState(
        "Working", {"WorkingToNone"}, [this] { WorkingEnter(); }, {},
        [this] { SetDepth(eng::Rng::shared().range(-41.0f, -39.0f)); });
    _currentState = "None";
    // Field and machine start equal, so FrameStep does not see a difference and force a state on
    // its first run.
    _fsm.SetCurrentState(_currentState);
}

void PollenFlowerBeeEntity::FrameStep(float deltaTime) {
    // Nothing advances, not even the hover timer, until the load sequence is above zero.
    if (VerrinConstants::gameLoadSequence() <= 0) return;
    if (_stateTime > 0.0f) _stateTime -= deltaTime;
    UpdateParameters();
    // With the AI disabled the timer and the flags are still kept current; only the transitions
    // and state callbacks stop.
    if (disableAI) return;
    // _currentState can be assigned from outside the machine. Such a change is pushed in before
    // evaluation, and the result is copied back afterwards for IsFlying and others to read.
    if (_fsm.GetCurrentState() != _currentState) _fsm.SetCurrentState(_currentState);
    _fsm.Evaluate();
    _currentState = _fsm.GetCurrentState();
}

// Must run before Evaluate, as the checks see only this row and not the fields. A field changed by
// a state callback therefore reaches the checks on the next frame step.
void PollenFlowerBeeEntity::UpdateParameters() {
    bool* const flag = _conditionFlags;
    flag[bee_condition::WaypointsRemaining] =
        _movementController->EntityRouteNodes(data.GUID.value_or("")) > 0;
    flag[bee_condition::TouchesDown] = _touchesDown;
    flag[bee_condition::TargetFlower] = !_targetWorkID().empty();
    flag[bee_condition::TargetLocation] = targetLocation.has_value();
    flag[bee_condition::TakeOff] = _takeOff;
}

void PollenFlowerBeeEntity::HoverUpdate() {
    if (_stateTime > 0.0f || !_takeOff) return;
    // Cleared before the draw, so the hover ends either way: with a target the bee goes to
    // FlyToLocation, without one to None. It also keeps this branch from running twice for one
    // hover.
    _takeOff = false;
    const eng::Ref<PollenFlowerBeeEntity> self(this);
    targetLocation = FlyOnAfterHover(*this, *_rooms, *_entityManager, *_movementController, false, [self] {
        if (PollenFlowerBeeEntity* bee = self.get()) bee->OnMovementComplete();
    });
}

std::optional<eng::Vector3> PollenFlowerBeeEntity::FlyOnAfterHover(
    GameEntity& flyer, RoomManager& rooms, VerrinGamePlatform::Managers::EntityManager& entities,
    VerrinGamePlatform::Entities::IGameEntityMovementController& movement, bool withBeeFlies,
    Action onArrived) {
    // Decided before the room search, so a creature that stays skips the scan of the other
    // creatures.
    if (eng::Rng::shared().range(1, 100) <= 50) return std::nullopt;
    const auto [room, point] = RandomRoomAwayFromCreatures(rooms, entities, withBeeFlies);
    (void)room;
    const eng::Vector3 target{point.x, point.y, 0.0f};
    movement.MigrateEntity(flyer.data.GUID.value_or(""), flyer, VerrinConstants::speedMothMigration, true, target,
                           std::nullopt, std::move(onArrived), false);
    return target;
}

std::pair<int, eng::Vector2> PollenFlowerBeeEntity::RandomRoomAwayFromCreatures(
    RoomManager& rooms, VerrinGamePlatform::Managers::EntityManager& entities, bool withBeeFlies) {
    // Collects two separate lists: exclude starts with the mission rooms and gains occupied ones,
    // while avoid holds the rooms of butterflies that are flying or hovering.
    std::vector<int> exclude = rooms.GetMissionRoomIDsInt();
    std::vector<int> avoid;
    for (GameEntity* entity : entities.GetEntitiesOfTypeList(BeeKindType("TYPE_BUTTERFLY"), true)) {
        const auto* moth = dynamic_cast<const MothEntity*>(entity);
        if (moth == nullptr) continue;
        if (moth->IsPerching() && moth->_targetPerch) exclude.push_back(moth->_targetPerch->_roomIDInt);
        // The room ID stored on the moth is preferred; without one, the open room nearest to its
        // target, or to its position when hovering, stands for it. A flying moth without a target
        // reaches the hover test below.
        if (moth->IsFlying() && moth->targetLocation)
            avoid.push_back(moth->targetRoomID ? *moth->targetRoomID
                                               : rooms.GetNearestOpenRoomToPointInt(*moth->targetLocation));
        else if (moth->IsHovering() || moth->IsPreHovering())
            avoid.push_back(moth->_hoverRoomID ? *moth->_hoverRoomID
                                               : rooms.GetNearestOpenRoomToPointInt(
                                                     moth->sceneObject().transform().position()));
    }
    // A flying creature without a target adds nothing; one that is not flying adds the room it is in.
    const auto excludeFlyer = [&](const GameEntity& flyer, bool flying, const std::optional<eng::Vector3>& target) {
        if (!flying)
            exclude.push_back(rooms.GetNearestOpenRoomToPointInt(flyer.sceneObject().transform().position()));
        else if (target)
            exclude.push_back(rooms.GetNearestOpenRoomToPointInt(*target));
    };
    // A bee asking at the end of its hover is not flying, so if it is in this list its own present
    // room is excluded and it moves somewhere else.
    for (GameEntity* entity : entities.GetEntitiesOfTypesList(
             {BeeKindType("TYPE_BUMBLEBEE"), BeeKindType("TYPE_CARPENTERBEE")}, true))
        if (const auto* bee = dynamic_cast<const PollenFlowerBeeEntity*>(entity))
            excludeFlyer(*bee, bee->IsFlying(), bee->targetLocation);
    if (withBeeFlies)
        for (GameEntity* entity : entities.GetEntitiesOfTypeList(BeeKindType("TYPE_BEEFLY"), true))
            if (const auto* beeFly = dynamic_cast<const BeeFlyEntity*>(entity))
                excludeFlyer(*beeFly, beeFly->IsFlying(), beeFly->targetLocation);
    return rooms.GetRandomLowPopRoom(
        {SlotType::egg, SlotType::pupa, SlotType::pollen, SlotType::pollenFlower}, {SlotType::mission},
        &exclude, &avoid);
}

// End of a wandering flight. With the target gone and no route nodes left, the machine passes
// through None back to Hover.
void PollenFlowerBeeEntity::OnMovementComplete() {
    _takeOff = true;
    _touchesDown = false;
    targetLocation.reset();
    CleanDragging();
}

// A bee is not interactable from the moment its record names a flower, which includes the time it
// is still searching for it or flying there.
bool PollenFlowerBeeEntity::StateInteractable() const {
    if (disableAI) return false;
    return _targetWorkID().empty();
}

const std::string& PollenFlowerBeeEntity::_targetWorkID() const {
    // Lets the method return a reference even without a target. Otherwise the reference points
    // into the record and dies when targetFlower is reset, so code that waits must take a copy.
    static const std::string none;
    return data.targetFlower ? *data.targetFlower : none;
}

eng::Vector3 PollenFlowerBeeEntity::_workOffset() const {
    eng::Vector3 offset = _baseWorkOffset;
    if (_targetWorkID().empty()) return offset;
    // Taller flowers need a higher seat: with the default base of 1.75, level 3 gives 1.75 + 0.6 =
    // 2.35. If the flower cannot be found the base offset is used.
    if (const PollenFlowerEntity* flower = TargetFlower())
        offset.y += 0.2f * static_cast<float>(flower->data.currLevel);
    return offset;
}

PollenFlowerEntity* PollenFlowerBeeEntity::TargetFlower() const {
    // The handle is tried first and the GUID lookup is the fallback, for a record that names a
    // flower whose handle is not set. The result can be null, so callers check it.
    if (PollenFlowerEntity* held = _targetWorkEntity.get()) return held;
    if (_targetWorkID().empty()) return nullptr;
    return dynamic_cast<PollenFlowerEntity*>(_entityManager->GetEntityByGUID(_targetWorkID()));
}

bool PollenFlowerBeeEntity::FlowerNotReady(const PollenFlowerEntity& flower, int minimumTimeLeft) const {
    // With the minimum of 1 used here, a flower counts as ready only when its time left is below 1
    // and Ready() agrees.
    return flower.timeLeft >= minimumTimeLeft || !flower.Ready();
}

// Takes the handle by reference and empties it, so stopping an already stopped routine is harmless
// and callers can restart unconditionally.
void PollenFlowerBeeEntity::StopRoutineIfRunning(eng::RoutineHandle& handle) {
    if (handle.valid()) stopRoutine(handle);
    handle = {};
}

// ---- Work on a flower ----

void PollenFlowerBeeEntity::StartWorkSeek(const std::string& workTarget) {
    // 1.
    if (eng::BoxShape2* box = hitBox.get()) box->setEnabled(false);
    // 2.
    auto* flower = dynamic_cast<PollenFlowerEntity*>(_entityManager->GetEntityByGUID(workTarget));
    // The flower may not be found yet, so the search is repeated after a delay. The touch box
    // stays off meanwhile; giving up turns it on again.
    if (flower == nullptr) {
        StopRoutineIfRunning(_delaySeekRoutine);
        _delaySeekRoutine = startRoutine(SeekAgainRoutine(workTarget));
        return;
    }
    // 3.
    _targetWorkEntity = eng::Ref<PollenFlowerEntity>(flower);
    // Set before the target point is computed, because _workOffset ignores the flower's level
    // while the record names none. Saving it lets onStart resume the job later.
    data.targetFlower = workTarget;
    SaveRecord();
    const eng::Ref<PollenFlowerBeeEntity> self(this);
    flower->SetOnReadyToHarvest([self] {
        if (PollenFlowerBeeEntity* bee = self.get()) bee->OnFlowerReadyToHarvest();
    });
    flower->SetOnHarvest([self] {
        if (PollenFlowerBeeEntity* bee = self.get()) bee->OnFlowerHarvest();
    });
    // 4.
    targetLocation = flower->sceneObject().transform().position() + _workOffset() +
                     eng::Vector3{0.0f, _initialFlyUpScalar, 0.0f};
    // 5.
    StopRoutineIfRunning(_delaySeekRoutine);
    // Any pending retry or delayed start is stopped first, so one seek cannot launch two flights.
    _delaySeekRoutine = startRoutine(DelayedMigrateRoutine());
    // 6.
    _takeOff = false;
    _staticInterfaceLayer->OpenBottomButtons();
}

// Takes the GUID by value, since the routine outlives the call and the record's string may be
// reset during the wait.
eng::Routine PollenFlowerBeeEntity::SeekAgainRoutine(std::string workTarget) {
    co_yield eng::WaitForSeconds{1.0f};
    // Emptied before StartWorkSeek is called, which would otherwise stop the routine that is
    // running it.
    _delaySeekRoutine = {};
    // A miss left from an earlier seek counts towards this one: the counter resets only on giving up.
    if (++workChecks < 2) {
        StartWorkSeek(workTarget);
        co_return;
    }
    // Reached on the second miss: counting from 0, the first wait makes workChecks 1 and searches
    // again, the next makes it 2 and frees the bee for wandering.
    data.targetFlower.reset();
    SaveRecord();
    workChecks = 0;
    if (eng::BoxShape2* box = hitBox.get()) box->setEnabled(true);
}

eng::Routine PollenFlowerBeeEntity::DelayedMigrateRoutine() {
    co_yield eng::WaitForSeconds{0.1f};
    _delaySeekRoutine = {};
    // The target may have been cleared during the wait, for example by leaving FlyToLocation; then
    // there is nowhere to fly.
    if (!targetLocation) co_return;
    const eng::Ref<PollenFlowerBeeEntity> self(this);
    _movementController->MigrateEntity(
        data.GUID.value_or(""), *this, VerrinConstants::speedMothMigration, false, *targetLocation,
        std::nullopt,
        [self] {
            if (PollenFlowerBeeEntity* bee = self.get()) bee->OnWorkSeekComplete();
        },
        false);
}

void PollenFlowerBeeEntity::OnWorkSeekComplete() {
    // Copied before the reset below, because the descent starts from this point.
    const std::optional<eng::Vector3> approach = targetLocation;
    _takeOff = true;
    _touchesDown = false;
    targetLocation.reset();
    CleanDragging();
    PollenFlowerEntity* flower = TargetFlower();
    if (flower == nullptr) return;
    const eng::Vector3 start = approach ? *approach : sceneObject().transform().position();
    // The flight ended _initialFlyUpScalar above the seat, so with the default the bee sinks 1.3
    // units over one second, unless the flower has moved or levelled up meanwhile.
    const eng::Vector3 end = flower->sceneObject().transform().position() + _workOffset();
    // Judged on arrival and carried into the callback. The bob starts only after the descent, so
    // the two routines never set the position at the same time.
    const bool startWork = FlowerNotReady(*flower, 1);
    const eng::Ref<PollenFlowerBeeEntity> self(this);
    StopRoutineIfRunning(_attachRoutine);
    _attachRoutine = startRoutine(CoroutineUtils::MoveToPositionGlobal(
        eng::Ref<eng::SceneObject>(&sceneObject()), 1.0f, {start.x, start.y}, {end.x, end.y},
        [self, startWork] {
            PollenFlowerBeeEntity* bee = self.get();
            if (bee == nullptr) return;
            bee->_attachRoutine = {};
            if (startWork) bee->StartWorkRoutine();
        },
        &::Easing::Sinusoidal::InOut));
}

void PollenFlowerBeeEntity::WorkingEnter() {
    StopHoverAnimation();
    SetDepth(WORKING_Z_POS);
    PollenFlowerEntity* flower = TargetFlower();
    // A flower that cannot be found is treated like one still working, so the bee has an animation
    // to play either way.
    if (flower == nullptr || FlowerNotReady(*flower, 1)) {
        PlayWorkAnimation();
    } else {
        PlayReadyAnimation();
        StopRoutineIfRunning(_workRoutine);
    }
}

void PollenFlowerBeeEntity::StartWorkRoutine() {
    PollenFlowerEntity* flower = TargetFlower();
    if (flower == nullptr) return;
    const float progress = flower->GetCurrentAnimationProgress();
    const float fraction = progress - std::floor(progress);
    StopRoutineIfRunning(_workRoutine);
    // Waits for the flower's current animation cycle to finish so that the bob starts in step with
    // it. At progress 2.25 and a length of 2 seconds the wait is 0.75 * 2 = 1.5 seconds.
    _workRoutine = startRoutine(WorkRoutine((1.0f - fraction) * flower->GetChargingAnimationLength()));
}

eng::Routine PollenFlowerBeeEntity::WorkRoutine(float wait) {
    co_yield eng::WaitForSeconds{wait};
    for (;;) {
        // Looked up again on each pass, because the flower can be harvested or disappear between
        // frames.
        PollenFlowerEntity* flower = TargetFlower();
        if (flower == nullptr || !flower->Working()) break;
        const float progress = flower->GetCurrentAnimationProgress();
        float p = progress - std::floor(progress);
        // Folds the cycle in half so the bee rises and then sinks: 0.2 stays 0.2, and 0.8 becomes
        // 0.2 on the way down.
        if (p > 0.5f) p = 1.0f - p;
        const float lift = ::Easing::Sinusoidal::InOut(p);
        const eng::Vector3 at = flower->sceneObject().transform().position() + _workOffset();
        eng::Transform& transform = sceneObject().transform();
        // Only x and y follow the flower; the depth set by WorkingEnter is kept.
        transform.setPosition({at.x, at.y + lift, transform.position().z});
        co_yield nullptr;
    }
    _workRoutine = {};
}

void PollenFlowerBeeEntity::OnFlowerReadyToHarvest() {
    // A bee still in flight ignores the signal, as WorkingEnter checks the flower itself and picks
    // the ready animation on arrival.
    if (targetLocation) return;
    PlayReadyAnimation();
    StopRoutineIfRunning(_workRoutine);
}

void PollenFlowerBeeEntity::OnFlowerHarvest() {
    // 1.
    const std::string guid = data.GUID.value_or("");
    // The harvest can come while the bee is still flying to the flower, so the flight is cancelled
    // along with the delayed start and the descent.
    if (_movementController->EntityInOrAwaitingMovement(guid))
        _movementController->ForceCancelMovement(guid, *this);
    // 2.
    StopRoutineIfRunning(_delaySeekRoutine);
    StopRoutineIfRunning(_attachRoutine);
    // The callbacks are removed before FinishWork, which drops the handle and the GUID that
    // TargetFlower needs to find the flower.
    if (PollenFlowerEntity* flower = TargetFlower()) {
        flower->ResetOnHarvest();
        flower->ResetOnReadyToHarvest();
    }
    _audioController->PlayAudioEvent("Bumblebee/Bumble_Harvest");
    // 3.
    FinishWork();
}

// Undoes what StartWorkSeek set up, including the disabled touch box. A bob still running ends by
// itself, since WorkRoutine then finds no flower.
void PollenFlowerBeeEntity::FinishWork() {
    _targetWorkEntity = {};
    data.targetFlower.reset();
    SaveRecord();
    _takeOff = false;
    targetLocation.reset();
    if (eng::BoxShape2* box = hitBox.get()) box->setEnabled(true);
}

// ---- Ability cooldown ----

void PollenFlowerBeeEntity::OnAbilityUsedByBee() {
    data.abilityInUse = true;
    // Stamped before the refresh, which asks for the time left. Without an ability manager that is
    // 0, so the refresh clears the flag straight away and no cooldown begins.
    data.abilityTimeStamp = _timeManager->GetCurrentTimestamp();
    RefreshAbilityInUse();
    RefreshAbilityGlow();
    SaveRecord();
}

void PollenFlowerBeeEntity::SaveRecord() {
    // The creature list keeps its own copy of the record: the bee's target and cooldown must reach it.
    if (_playerInventory != nullptr) _playerInventory->UpdateCreatureRecord(data);
}

std::int64_t PollenFlowerBeeEntity::AbilityTimeLeft() const {
    return _abilities != nullptr ? _abilities->GetAbilityTimeLeft(*this) : 0;
}

void PollenFlowerBeeEntity::RefreshAbilityInUse() {
    // Returns early unless a cooldown has really ended, so the record is saved only when the flag
    // changes.
    if (!data.abilityInUse || AbilityTimeLeft() > 0) return;
    data.abilityInUse = false;
    SaveRecord();
}

}  // namespace Glissom::Entities
