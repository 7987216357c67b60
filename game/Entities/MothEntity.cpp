/*
 * Runs a garden butterfly frame by frame. FrameStep counts the dwell in _stateTime down, copies
 * the butterfly's fields into ten flags and lets the state machine choose from those flags; the
 * states' actions then set destinations and hand flights to the movement controller. An arrival
 * callback clears some of the same fields, and which ones it clears decides the next state. Perch
 * slots are taken when a flight starts, not on arrival. onStart has to build the machine and read
 * the size table before it sets up toasts, touches and ticks.
 */
#include "game/Entities/MothEntity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/CountdownSleep.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/SpeciesSkins.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/ToastTemplate.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::UI::ToastDisplayType;
using VerrinGamePlatform::UI::ToastTemplate;

namespace {

// A state's action on its butterfly. The step is part of the type, so the action holds only the
// butterfly and a machine of actions costs no allocation per action.
template <void (MothEntity::*Action)()>
VerrinGamePlatform::Entities::EntityStateMachine::Action Step(MothEntity* moth) {
    return [moth] { (moth->*Action)(); };
}

// The per-size tuning of one column of the size table.
struct SizeColumn {
    // A key into VerrinConstants::size(), whose word is what a species' size is compared with; the
    // key itself is not compared.
    const char* sizeKey;
    const char* skeleton;
    float coinY;
    float feedbackY;
    float timerY;
    // Multiplies speedMothMigration: a small butterfly flies at 1.1875 times the medium pace, a
    // large one at 0.84375.
    float speed;
    float glowScale;
    eng::Vector2 touchOffset;
    eng::Vector2 touchSize;
    eng::Vector2 perchOffset;
};

constexpr SizeColumn kSizes[] = {
    {"SMALL", "MothSmall", 2.0f, 1.5f, -1.0f, 1.1875f, 0.8f, {0.0f, 0.1f}, {2.0f, 2.0f}, {0.0f, -0.1f}},
    {"MEDIUM", "MothMedium", 2.6f, 2.0f, -1.5f, 1.0f, 0.9f, {0.0f, 0.3f}, {2.3f, 2.3f}, {0.3f, 0.0f}},
    {"LARGE", "MothLarge", 3.2f, 2.5f, -2.0f, 0.84375f, 1.0f, {0.0f, 0.4f}, {2.6f, 2.6f}, {-0.3f, 0.0f}},
};

// Has to hold the same names as the skeleton column above. AddSkeletons and ShowSkeleton go by
// this list, so a size whose name is missing here would have no skeleton made or shown.
constexpr const char* kSkeletons[] = {"MothSmall", "MothMedium", "MothLarge"};
// The clips the skeleton data knows. A flap or perch idle played by the butterfly's code needs its
// name here.
constexpr const char* kClips[] = {"UpperQuarterView_flap", "UpperFrontView_flap",    "LowerQuarterView_flap",
                                  "LowerFrontView_flap",   "MiddleSideView_flap",    "IdlingSideView_active1",
                                  "IdlingSideView_active2", "IdlingSideView_passive"};

// Null for a word outside the table. ApplySizeTable then keeps the values already in the fields,
// and SkeletonForSize passes the null on to its caller.
const SizeColumn* ColumnFor(const std::string& sizeWord) {
    for (const SizeColumn& column : kSizes)
        if (const std::string* word = VerrinConstants::size().find(column.sizeKey); word && *word == sizeWord)
            return &column;
    return nullptr;
}

void BroadcastFromMoth(MessageIDs id, const std::string& guid) {
    MessagePost<std::string>::Instance().Broadcast(id, guid);
}

float Distance2D(eng::Vector2 a, eng::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Zero counts as positive, so a slot without a scale cannot give a node the scale 0.
int Sign(float value) { return value < 0.0f ? -1 : 1; }

const std::string& ButterflyType() {
    static const std::string type = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    return type;
}

// The machine's parameters by name, made once: the checks read them every frame.
namespace parameter {
// The ten conditions the frame step recomputes, by their index in the butterfly's flags.
enum : std::size_t {
    // The order must match names below: ConditionRow gets the names, and the code reads the row it
    // returns by these numbers. A new condition goes into both lists at the same place, before
    // Count.
    WaypointsRemaining,
    TouchesDown,
    TargetEgg,
    TargetFuse,
    TargetLocation,
    TargetPerch,
    TimeRemaining,
    TakeOff,
    ReadyToHarvest,
    Missioning,
    Count
};
const std::array<std::string, Count> names{"WaypointsRemaining", "TouchesDown", "TargetEgg",      "TargetFuse",
                                           "TargetLocation",     "TargetPerch", "TimeRemaining",  "TakeOff",
                                           "ReadyToHarvest",     "Missioning"};
}  // namespace parameter

}  // namespace

MothEntity::MothEntity() = default;

// Keeps addresses and owns nothing. The room manager is used without a check as late as
// OnOwnCleanup, so it has to outlive the butterfly.
void MothEntity::InitOwn(Managers::GameMarkerManager& gameMarkerManager,
                         Managers::GameParticleManager* gameParticleManager, RoomManager& roomManager,
                         ForestManager* forestManager, EntitySpawnManager* entitySpawnManager,
                         StorageManager* storageManager, AbilityManager* abilityManager, BuffManager* buffManager,
                         Gatewise::IPersistenceManager* persistenceManager) {
    _persistenceManager = persistenceManager;
    _gameMarkerManager = &gameMarkerManager;
    _gameParticleManager = gameParticleManager;
    _rooms = &roomManager;
    _forestManager = forestManager;
    _entitySpawnManager = entitySpawnManager;
    _storageManager = storageManager;
    _abilities = abilityManager;
    _buffManager = buffManager;
    _perchOffset = VerrinConstants::PERCH_OFFSET;
}

// ---- Template ----

namespace {

// One skeleton for every size: the flap of each view and the perched idles; lengths in seconds.
std::shared_ptr<const eng::SkeletonData> MothSkeleton() {
    // Built on the first call and then shared as const by the skeletons AddSkeletons makes, so a
    // change for one butterfly cannot be made here.
    static const std::shared_ptr<const eng::SkeletonData> shared = [] {
        auto skeleton = std::make_shared<eng::SkeletonData>();
        skeleton->slots.push_back({"body", "body", {}});
        skeleton->skins.emplace_back("default");
        SpeciesSkins::AddTo(*skeleton);
        for (const char* clip : kClips) skeleton->animations.push_back({clip, 1.0f});
        return std::shared_ptr<const eng::SkeletonData>(std::move(skeleton));
    }();
    return shared;
}

}  // namespace

void MothEntity::AddSkeletons(eng::SceneObject& root) {
    for (const char* name : kSkeletons) {
        eng::SceneObject& skeleton = root.createChild(name);
        skeleton.addComponent<eng::Skeleton>().setData(MothSkeleton());
        // onStart looks for the child named body under the shown skeleton to hang the glow on, so
        // both names are part of the template's layout.
        skeleton.createChild("body");
    }
}

const char* MothEntity::SkeletonForSize(const std::string& sizeWord) {
    const SizeColumn* column = ColumnFor(sizeWord);
    return column != nullptr ? column->skeleton : nullptr;
}

// Switches the children both ways, so a later call with another size hides the former one. A name
// outside kSkeletons hides them all.
void MothEntity::ShowSkeleton(eng::SceneObject& root, const std::string& animationName) {
    for (const char* name : kSkeletons)
        if (eng::SceneObject* child = root.findChild(name)) child->setActive(animationName == name);
}

VerrinGamePlatform::Installers::ObjectTemplate MothEntity::Template() {
    return {"Moth", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<MothEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {2.3f, 2.3f};
                box.offset = {0.0f, 0.3f};
                // A flying or hovering frame resolves the butterfly, its touch box, its body's node and
                // skeleton by handle: taken one after another here, their slots in the handle table lie
                // side by side rather than wherever each was first asked for.
                entity.handle();
                entity._touchBox = box;
                AddSkeletons(root);
                for (const char* name : kSkeletons)
                    if (eng::SceneObject* node = root.findChild(name)) {
                        node->handle();
                        if (const eng::Skeleton* skeleton = node->getComponent<eng::Skeleton>()) skeleton->handle();
                    }
                eng::SceneObject& glow = root.createChild("LevelGlowSprite");
                glow.addComponent<eng::SpriteRenderer>();
                glow.setActive(false);
                entity.LevelGlowSprite = glow;
                eng::SceneObject& coin = root.createChild("AnimatedCoin");
                coin.addComponent<eng::SpriteRenderer>();
                coin.setActive(false);
                entity._animatedCoin = coin;
            }};
}

// ---- Start ----

void MothEntity::onStart() {
    // Leaves before the clean-up is registered, the touches are bound and the ticks are switched
    // on, so a butterfly of an unknown species has none of these to undo.
    if (_reference->GetSpecies(Species()) == nullptr) {
        // A record of a species this game does not know: not made, and its record stays saved.
        CLog::LogError("[MothEntity] " + data.GUID.value_or("") + " is of the unknown species \"" + Species() +
                       "\": not made, its record kept");
        CleanupWithScene();
        return;
    }
    // 1. The state machine; levels past the caps are read as the caps.
    SetupFSM();
    InitialiseCurrentLevel();
    InitialiseFuseLevel();
    // 2.
    _speciesItem = _reference->GetSpecies(Species());
    // 3.
    OnCleanup.add(eng::bind(this, &MothEntity::OnOwnCleanup));
    // 4.
    ApplySizeTable();
    // 5.
    UpdateWaitTime();
    // 6. Only the skeleton of this size is shown.
    newFormActive = data.altFormOn == 1;
    // For a species id of m1 the skin is m1, or m1b when the saved alternative form is on and the
    // butterfly may change form.
    const std::string skin = Species() + (newFormActive && CanToggleForm() ? "b" : "");
    ShowSkeleton(sceneObject(), _animationName);
    _gameEntityAnimator->InitAnimator(*this, _animationName);
    _gameEntityAnimator->SwitchSkin(*this, skin, _animationName);
    // 7.
    PlayHoverAnimation(false);
    // Replaces the flap that PlayHoverAnimation has just started; the hover motion started there
    // goes on.
    PlayFlap("UpperFrontView_flap", 1.0f);
    // 8. Once each: a connection replaces the one before.
    _transitConnection = PlayerInventory::OnEntityInTransitChanged().connect(
        eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpTransit));
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    // 9. The touch box was sized by the size table.
    const int priority = VerrinConstants::touchPriorityDraggableEntity;
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &MothEntity::OnTouchDown), priority);
    _touchManager->RegisterDragButtonAction(sceneObject(), eng::bindFunc(this, &MothEntity::OnTouchDrag), priority);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &MothEntity::OnTouchExit), priority);
    _touchManager->RegisterCancelledButtonAction(sceneObject(), eng::bindFunc(this, &MothEntity::OnTouchExit),
                                                 priority);
    // 10. The feedback toast above, the timer toast below; both hidden.
    ToastTemplate& feedback = _toastFactory->Create();
    feedback.AddToastToGameObject(sceneObject(), ToastDisplayType::AboveEntity, _fullTextOffset, false, false);
    feedback.SetVisible(false, true, false, true);
    _fullText = feedback;
    ToastTemplate& timer = _toastFactory->Create();
    timer.AddToastToGameObject(sceneObject(), ToastDisplayType::BelowEntity, _timerOffset, true, false);
    timer.SetLabelFontSize(4.75f);
    Timer = timer;
    StartTimer();
    timer.SetVisible(false, true, true, true);
    // 11.
    if (eng::SceneObject* coin = _animatedCoin.get()) coin->setActive(false);
    WakeOnInput();
    InitialiseCurrentLevel();
    InitialiseFuseLevel();
    RefreshAbilities();
    if (VerrinConstants::gameLoadSequence() > 0) RefreshScoreAndFireParticles();
    CheckToDisplayLevelGlowGuidance();
    // 12. The glow turns with the body.
    if (eng::SceneObject* glow = LevelGlowSprite.get()) {
        eng::SceneObject* skeleton = sceneObject().findChild(_animationName);
        if (eng::SceneObject* body = skeleton != nullptr ? skeleton->findChild("body") : nullptr) {
            glow->setParent(body);
            glow->setSiblingIndex(0);
            glow->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
    // 13.
    SetFlyingDepth();
    setTicks(eng::TickUpdate);
}

void MothEntity::ApplySizeTable() {
    const SizeColumn* column = ColumnFor(_reference->GetSpeciesSizeForID(Species()));
    if (column != nullptr) {
        _fullTextOffset = {0.0f, column->feedbackY, 0.0f};
        sizeToTimerOffset = column->timerY;
        _timerOffset = {0.0f, column->timerY, 0.0f};
        _glowOffset = {-0.1f, 0.0f, 0.0f};
        _glowScale = column->glowScale;
        _coinOffset = {0.0f, column->coinY, 0.0f};
        _animationName = column->skeleton;
        _mothSpeedScalar = column->speed;
        _perchSizeOffset = column->perchOffset;
        if (eng::BoxShape2* box = _touchBox.get()) {
            box->size = column->touchSize;
            box->offset = column->touchOffset;
            // Follows a direct change of the box, as in RaiseTouchBox, so that a remembered side
            // does not stand for the old offset.
            ForgetTouchBoxSide();
        }
    }
    if (eng::SceneObject* coin = _animatedCoin.get()) {
        eng::Transform& transform = coin->transform();
        // Adds to the position instead of setting it, so this method should run once per
        // butterfly: a small one's coin rises from 0 to 2.0, and a second run would put it at 4.0.
        transform.setLocalPosition(transform.localPosition() + _coinOffset);
    }
    _currentAnimName = &NoFlap();
    _flapFrequency = 1.0f;
}

void MothEntity::OnOwnCleanup() {
    // The perch goes first, through _targetPerch, and then whatever moth slot is still held. The
    // broadcast is last, so it goes out after the slots are given up and the movement is
    // cancelled.
    CleanPerchSlot();
    _rooms->RemoveEntityFromSlot(*this, SlotType::moth, std::nullopt, false, true, false);
    _movementController->ForceCancelMovement(data.GUID.value_or(""), *this);
    _transitConnection.disconnect();
    _abilityConnection.disconnect();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnForestCreatureDestroyed);
}

void MothEntity::onDestroy() {
    // The countdown started by SleepIfSettled works on this object's _stateTime, so it has to let
    // go before the object is destroyed.
    WakeDwell();
    BlockSavingForLay(false);
    GameEntity::onDestroy();
}

void MothEntity::onUpdate() { FrameStep(eng::engine().time().delta); }

void MothEntity::onDisable() {
    // A disabled butterfly's dwell waits, as its frame step does.
    WakeOnInput();
    GameEntity::onDisable();
}

void MothEntity::OnTimeLeftUpdated() {
    // SleepIfSettled parks the butterfly on the strength of timeLeft being below 1, so new time
    // has to bring its frame step back.
    WakeOnInput();
}

namespace {
// A butterfly's frame step counts nothing down before the game has loaded.
bool MothDwellCounts() {
    // The same gate as at the top of FrameStep, so a parked dwell and a stepped one count alike.
    return VerrinConstants::gameLoadSequence() > 0;
}
}  // namespace

void MothEntity::SleepIfSettled() {
    // What the perching state and its update read: the ready yield (told and shown), the touch, the
    // target and the dwell, which only counts down, and with a ready yield leads nowhere once over; the
    // other conditions lead out of other states only.
    if (disableAI || _touchesDown || targetLocation || !(timeLeft < 1) || !_mothCanHarvest) return;
    if (_currentState != "Perching" || _fsm.GetCurrentState() != _currentState.get()) return;
    if (const eng::SceneObject* coin = _animatedCoin.get(); coin != nullptr && !coin->activeSelf()) return;
    // A dwell still running is handed to the countdown, which keeps _stateTime going while the
    // butterfly has no frame step. One already over is not registered.
    if (_stateTime > 0.0f)
        eng::engine().state().get<eng::CountdownSleep>().add(_stateTime.unwatched(), _dwellSlot,
                                                             &MothDwellCounts);
    setParked(true);
}

void MothEntity::WakeDwell() {
    // Below 0 means no countdown is registered, so calling this twice or without a sleep does
    // nothing.
    if (_dwellSlot < 0) return;
    eng::Engine& engine = eng::engine();
    if (eng::CountdownSleep* sleep = engine.state().find<eng::CountdownSleep>())
        sleep->remove(_dwellSlot, engine.hadUpdateTurn(*this));
    _dwellSlot = -1;
}

// ---- State machine ----

void MothEntity::SetupFSM() {
    _fsm = EntityStateMachine();
    // The checks read the flags alone, so a machine whose flags did not change is not asked again.
    _fsm.checksReadOnlyConditions = true;
    // Looked up once: the checks and the frame step read and write the machine's own flags.
    _conditionFlags = _fsm.ConditionRow(parameter::names);
    const auto is = [this](std::size_t condition) { return _conditionFlags[condition]; };
    const auto add = [this](const char* id, const char* from, const char* to, std::function<bool()> check) {
        _fsm.AddTransition(id, from, to, std::move(check));
    };
    // _takeOff holds the butterfly in PreHover: flying, hovering and dragging set it, and this
    // check and the next can pass once TakeOffAfter or PreHoverUpdate has cleared it.
    add("PreHoverToFlyToLocation", "PreHover", "FlyToLocation",
        [is] { return !is(parameter::TakeOff) && (is(parameter::TargetLocation) || is(parameter::TargetPerch)); });
    add("PreHoverToHover", "PreHover", "Hover", [is] {
        return !is(parameter::TakeOff) && !is(parameter::TargetEgg) && !is(parameter::TargetFuse) && !is(parameter::ReadyToHarvest);
    });
    add("PreHoverToDragging", "PreHover", "Dragging", [is] { return is(parameter::TouchesDown); });
    add("PreHoverToMissioning", "PreHover", "Missioning", [is] { return is(parameter::Missioning) && !is(parameter::TouchesDown); });
    add("FlyToLocationToPreHover", "FlyToLocation", "PreHover", [is] {
        return !is(parameter::WaypointsRemaining) && !is(parameter::TargetEgg) && !is(parameter::TargetFuse) && !is(parameter::TargetPerch);
    });
    add("FlyToLocationToFusing", "FlyToLocation", "Fusing", [is] { return is(parameter::TargetFuse) && !is(parameter::TargetLocation); });
    add("FlyToLocationToLayEgg", "FlyToLocation", "LayEgg", [is] { return is(parameter::TargetEgg) && !is(parameter::TargetLocation); });
    // Arrival is told apart by what was cleared. OnFlyToPerchComplete drops targetLocation and
    // keeps _targetPerch, which opens this way; OnMovementComplete drops both, which opens the way
    // to PreHover once no waypoint is left.
    add("FlyToLocationToPerching", "FlyToLocation", "Perching", [is] {
        return !is(parameter::TargetLocation) && !is(parameter::TouchesDown) && is(parameter::TargetPerch) && !is(parameter::TargetFuse) &&
               !is(parameter::TargetEgg);
    });
    // A ready yield blocks dragging in flight; in Hover and Perching a touch is enough.
    add("FlyToLocationToDragging", "FlyToLocation", "Dragging", [is] {
        return is(parameter::TouchesDown) && !is(parameter::ReadyToHarvest) && !is(parameter::TargetEgg) && !is(parameter::TargetFuse);
    });
    // With a yield ready this stays shut, so the end of the dwell does not move the butterfly off
    // its perch.
    add("PerchingToPreHover", "Perching", "PreHover",
        [is] { return !is(parameter::TimeRemaining) && !is(parameter::ReadyToHarvest) && !is(parameter::TouchesDown); });
    add("PerchingToDragging", "Perching", "Dragging", [is] { return is(parameter::TouchesDown); });
    add("PerchingToFlyToLocation", "Perching", "FlyToLocation",
        [is] { return !is(parameter::TouchesDown) && !is(parameter::TakeOff) && is(parameter::TargetLocation); });
    // PreHover is where a ready yield is acted on: PreHoverUpdate sends the butterfly to the
    // nearest free perch.
    add("HoverToPreHover", "Hover", "PreHover", [is] { return is(parameter::ReadyToHarvest); });
    add("HoverToFlyToLocation", "Hover", "FlyToLocation", [is] { return is(parameter::TargetLocation); });
    add("HoverToDragging", "Hover", "Dragging", [is] { return is(parameter::TouchesDown); });
    // After a drag the controller may still have route nodes to fly; the butterfly waits here
    // until OwnRouteNodes reports none, then goes on by whether it has a perch.
    add("ConsumingWaypointsToPreHover", "ConsumingWaypoints", "PreHover",
        [is] { return !is(parameter::WaypointsRemaining) && !is(parameter::TouchesDown) && !is(parameter::TargetPerch); });
    add("ConsumingWaypointsToFlyToLocation", "ConsumingWaypoints", "FlyToLocation",
        [is] { return !is(parameter::WaypointsRemaining) && !is(parameter::TouchesDown) && is(parameter::TargetPerch); });
    add("ConsumingWaypointsToDragging", "ConsumingWaypoints", "Dragging", [is] { return is(parameter::TouchesDown); });
    add("DraggingToConsumingWaypoints", "Dragging", "ConsumingWaypoints", [is] { return !is(parameter::TouchesDown); });
    add("DraggingToFlyToLocation", "Dragging", "FlyToLocation",
        [is] { return is(parameter::TouchesDown) && is(parameter::TargetLocation); });
    add("FusingToPreHover", "Fusing", "PreHover", [is] { return !is(parameter::TargetFuse) && !is(parameter::TargetLocation); });
    add("LayEggToFlyToLocation", "LayEgg", "FlyToLocation", [is] { return !is(parameter::TargetEgg) && is(parameter::TargetLocation); });
    add("MissioningToDragging", "Missioning", "Dragging", [is] { return is(parameter::Missioning) && is(parameter::TouchesDown); });
    add("MissioningToFlyToLocation", "Missioning", "FlyToLocation",
        [is] { return !is(parameter::Missioning) && !is(parameter::TouchesDown); });

    // Takes the id from the record when the message goes out, not when the machine is built.
    const auto broadcast = [this](MessageIDs id) -> EntityStateMachine::Action {
        return [this, id] { BroadcastFromMoth(id, data.GUID.value_or("")); };
    };
    _fsm.AddState(
        "PreHover",
        {"PreHoverToFlyToLocation", "PreHoverToHover", "PreHoverToDragging", "PreHoverToMissioning"},
        Step<&MothEntity::PreHoverEnter>(this), Step<&MothEntity::PreHoverUpdate>(this),
        broadcast(MessageIDs::OnExitPreHovering));
    _fsm.AddState(
        "FlyToLocation",
        {"FlyToLocationToPreHover", "FlyToLocationToFusing", "FlyToLocationToLayEgg",
         "FlyToLocationToPerching", "FlyToLocationToDragging"},
        [this] {
            _stateTime = 0.0f;
            // Closes PreHover's timed exits again. Without it a butterfly coming back to PreHover
            // could leave at once instead of waiting for TakeOffAfter.
            _takeOff = true;
        },
        [this] { _takeOff = true; }, Step<&MothEntity::FlyToLocationExit>(this));
    _fsm.AddState("Perching", {"PerchingToPreHover", "PerchingToDragging", "PerchingToFlyToLocation"},
                  Step<&MothEntity::PerchingEnter>(this), Step<&MothEntity::PerchingUpdate>(this),
                  Step<&MothEntity::PerchingExit>(this));
    _fsm.AddState(
        "Hover", {"HoverToPreHover", "HoverToFlyToLocation", "HoverToDragging"},
        [this] {
            _takeOff = true;
            BroadcastFromMoth(MessageIDs::OnEnterHovering, data.GUID.value_or(""));
        },
        Step<&MothEntity::HoverUpdate>(this), broadcast(MessageIDs::OnExitHovering));
    _fsm.AddState(
        "ConsumingWaypoints",
        {"ConsumingWaypointsToPreHover", "ConsumingWaypointsToFlyToLocation", "ConsumingWaypointsToDragging"},
        {}, {}, Step<&MothEntity::ConsumingWaypointsExit>(this));
    _fsm.AddState("Dragging", {"DraggingToConsumingWaypoints", "DraggingToFlyToLocation"},
                  Step<&MothEntity::DraggingEnter>(this), {},
                  [this] { SetDepth(sceneObject().transform().localPosition().z + 2.0f); });
    _fsm.AddState("Fusing", {"FusingToPreHover"}, Step<&MothEntity::FusingEnter>(this), {}, {});
    _fsm.AddState("LayEgg", {"LayEggToFlyToLocation"}, Step<&MothEntity::OnEnterLayEgg>(this), {}, {});
    _fsm.AddState("Missioning", {"MissioningToDragging", "MissioningToFlyToLocation"},
                  Step<&MothEntity::MissioningEnter>(this), {}, Step<&MothEntity::MissioningExit>(this));

    // _currentState is the mirror that FrameStep trusts, so it is set along with the machine. The
    // dwell drawn below keeps HoverUpdate from choosing a destination in the first seconds.
    _currentState = "Hover";
    _fsm.SetCurrentState(_currentState);
    _stateTime = static_cast<float>(eng::Rng::shared().range(5, 8));
}

void MothEntity::FrameStep(float deltaTime) {
    if (VerrinConstants::gameLoadSequence() <= 0) return;
    if (_stateTime > 0.0f) _stateTime -= deltaTime;
    // Runs before the disableAI test, so the flags and the dwell stay current while the states
    // stand still.
    UpdateParameters();
    if (disableAI) return;
    // The mirror is the state's truth: the other concerns (and tests) may set it directly.
    if (_fsm.GetCurrentState() != _currentState) _fsm.SetCurrentState(_currentState);
    // Two ways to change state meet here. When Evaluate reports a transition the mirror follows
    // the machine; when an action wrote _currentState the machine follows the mirror. A frame with
    // neither is the one that may end in sleep.
    if (_fsm.Evaluate())
        _currentState = _fsm.GetCurrentState();
    else if (_fsm.GetCurrentState() != _currentState)  // an update action set the state directly
        _fsm.SetCurrentState(_currentState);
    else
        SleepIfSettled();
}

void MothEntity::UpdateParameters() {
    bool* const flag = _conditionFlags;
    // The controller finds the butterfly's movement by its handle: neither its id's text nor its record
    // is read.
    flag[parameter::WaypointsRemaining] = _movementController->OwnRouteNodes(*this) > 0;
    flag[parameter::TouchesDown] = _touchesDown;
    flag[parameter::TargetEgg] = _targetEggSlot.has_value();
    flag[parameter::TargetFuse] = !_targetFuseID.empty();
    flag[parameter::TargetLocation] = targetLocation.has_value();
    flag[parameter::TargetPerch] = _targetPerch.has_value();
    flag[parameter::TimeRemaining] = _stateTime > 0.01f;
    flag[parameter::TakeOff] = _takeOff;
    flag[parameter::ReadyToHarvest] = timeLeft < 1;
    flag[parameter::Missioning] = _missioning;
}

// ---- States ----

void MothEntity::PreHoverEnter() {
    _stateTime = static_cast<float>(eng::Rng::shared().range(MIN_IDLE_WAIT_TIME, MAX_IDLE_WAIT_TIME));
    PlayHoverAnimation(false);
    // One pending take-off clear at a time: a later visit to this state starts its own.
    if (_takeOffRoutine.valid()) stopRoutine(_takeOffRoutine);
    // The wait ends a tenth of a second before the dwell does: a dwell of 3 opens the exits after
    // 2.9 seconds.
    _takeOffRoutine = startRoutine(TakeOffAfter(_stateTime - 0.1f));
    BroadcastFromMoth(MessageIDs::OnEnterPreHovering, data.GUID.value_or(""));
}

eng::Routine MothEntity::TakeOffAfter(float seconds) {
    co_yield eng::WaitForSeconds{seconds};
    // The butterfly may have been picked up or sent off during the wait; clearing the flag then
    // would open PreHover's exits too early on the next visit.
    if (IsPreHovering()) _takeOff = false;
    _takeOffRoutine = {};
}

void MothEntity::PreHoverUpdate() {
    // With a yield ready and nothing held, the first update tries for a perch and clears _takeOff.
    // If none was free there is no target to leave for, so the next update sets _takeOff again and
    // the one after that tries once more.
    if (timeLeft < 1) {
        if (_targetPerch || !_takeOff || targetLocation) {
            CleanPerchSlot();
            if (!_takeOff && !_targetPerch && !targetLocation) _takeOff = true;
        } else {
            MigrateToNearestEmptyPerch();
            _takeOff = false;
        }
    } else if (_stateTime > 0.0f) {
        SwitchDisplayHovering();
    }
}

void MothEntity::FlyToLocationExit() {
    // _targetPerch is left in place, since PerchingEnter takes its slot and position from it.
    targetLocation.reset();
    targetRoomID.reset();
    _takeOff = true;
}

void MothEntity::PerchingEnter() {
    if (_targetPerch) {
        const SlotDataItem slot = *_targetPerch;
        _rooms->PlaceEntityInSlot(*this, slot._slotType, slot._slotID, true);
        const int sign = Sign(static_cast<float>(slot._xScale));
        // The offset is mirrored with the slot: for a medium butterfly x moves by 0.3 on a slot
        // with a positive _xScale and by -0.3 on a negative one; y is the same on both.
        sceneObject().transform().setLocalPosition(
            slot._position + eng::Vector3{_perchSizeOffset.x * static_cast<float>(sign), _perchSizeOffset.y, 0.0f});
        SetNodeXScaleSign(sign);
        // Two thirds of the flying distance, from -1.5 to -1.0 for a medium butterfly, until
        // PerchingExit puts it back.
        if (ToastTemplate* timer = Timer.get())
            timer->SetOffset({_timerOffset.x, sizeToTimerOffset / 1.5f, _timerOffset.z});
    }
    RaiseTouchBox();
    _stateTime = static_cast<float>(eng::Rng::shared().range(MIN_PERCH_WAIT_TIME, MAX_PERCH_WAIT_TIME));
    StopHoverAnimation();
    StartPerchAnimation();
    BroadcastFromMoth(MessageIDs::OnEnterPerching, data.GUID.value_or(""));
}

void MothEntity::PerchingUpdate() {
    const bool ready = timeLeft < 1;
    // _mothCanHarvest remembers that the message went out, so later updates do not repeat it;
    // SleepIfSettled also waits for it.
    if (ready && !_mothCanHarvest) {
        BroadcastFromMoth(MessageIDs::OnEntityReadyToCollectYield, data.GUID.value_or(""));
        _mothCanHarvest = true;
    }
    if (eng::SceneObject* coin = _animatedCoin.get(); coin != nullptr && coin->activeSelf() != ready)
        coin->setActive(ready);
}

void MothEntity::PerchingExit() {
    SetFlyingDepth();
    if (_targetPerch) CleanPerchSlot();
    if (ToastTemplate* timer = Timer.get()) timer->SetOffset({_timerOffset.x, sizeToTimerOffset, _timerOffset.z});
    BroadcastFromMoth(MessageIDs::OnExitPerching, data.GUID.value_or(""));
}

void MothEntity::HoverUpdate() {
    if (_stateTime > 0.0f) {
        SwitchDisplayHovering();
        return;
    }
    // The old perch is let go before a new goal is chosen, because MigrateToRandomRoom does not do
    // it itself.
    CleanPerchSlot();
    const int r = eng::Rng::shared().range(1, 100);
    // Draws up to 80 go to the nearest perch, 81 to 90 to a random one and the rest to a random
    // room. When no perch is free the butterfly stays put with its dwell used up, so the next
    // update draws again.
    if (r <= 80)
        MigrateToNearestEmptyPerch();
    else if (r <= 90)
        MigrateToRandomEmptyPerch();
    else
        MigrateToRandomRoom();
}

void MothEntity::ConsumingWaypointsExit() {
    _leavingMissionSlot = false;
    MessagePost<DraggedMessage>::Instance().Broadcast(
        MessageIDs::OnEntityDragged, DraggedMessage{sceneObject().transform().position(), eng::Ref<MothEntity>(this)});
}

void MothEntity::DraggingEnter() {
    _stateTime = 0.0f;
    _takeOff = true;
    _targetPerch.reset();
    _targetEggSlot.reset();
    SetDepth(eng::Rng::shared().range(INTERACTION_APPROX_Z_POS - 1.0f, INTERACTION_APPROX_Z_POS + 1.0f));
}

void MothEntity::FusingEnter() {
    PlayAudio("Butterfly/Butterfly_Fuse", 1.3f);
    MessagePost<std::string, std::string>::Instance().Broadcast(MessageIDs::OnEntityStartFusing,
                                                                 data.GUID.value_or(""), _targetFuseID);
}

void MothEntity::MissioningEnter() {
    CLog::LogWarning("OnEnterMission");
    targetLocation = _rooms->GetMissionLaunchPadPos() + _perchOffset;
    const SlotDataItem slot = _rooms->GetMissionSlot();
    targetRoomID = slot._roomIDInt;
    _hoverRoomID.reset();
    _rooms->PlaceEntityInSlot(*this, SlotType::mission, slot._slotID, true);
    const eng::Vector3 here = sceneObject().transform().position();
    const float distance = std::hypot(targetLocation->x - here.x, targetLocation->y - here.y,
                                      targetLocation->z - here.z);
    // Short hops go faster, so the butterfly never crawls onto the perch.
    const float boost = distance > 0.0f ? std::max(1.0f, 4.0f / distance) : 1.0f;
    _movementController->MigrateEntity(data.GUID.value_or(""), *this,
                                       VerrinConstants::speedMothMigration * _mothSpeedScalar * boost, true,
                                       *targetLocation, std::nullopt, Later(&MothEntity::OnMissionPerchArrival),
                                       false);
    RaiseTouchBox();
}

void MothEntity::OnMissionPerchArrival() {
    // The rotation left from the flight is undone first; the pad's slot then decides which way the
    // butterfly faces.
    ResetNodeRotation();
    StopHoverAnimation();
    SetNodeXScaleSign(Sign(static_cast<float>(_rooms->GetMissionSlot()._xScale)));
    StartPerchAnimation();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnEntityEnterMissionPerch);
}

void MothEntity::MissioningExit() {
    CLog::LogWarning("OnExitMission");
    // Cleared here for the exit by dragging, whose check needs it still set. Left true,
    // PreHoverToMissioning would send the butterfly back to the pad once it reached PreHover
    // again.
    _missioning = false;
    _leavingMissionSlot = true;
    _rooms->RemoveEntityFromSlot(*this, SlotType::mission, _rooms->GetMissionSlot()._slotID, false, false, false);
}

// ---- Slots and destinations ----

void MothEntity::CleanPerchSlot() {
    // Without a perch nothing is touched, not even targetLocation. With one, the perch's
    // destination goes too, so callers use this before they set a new target and not after.
    if (!_targetPerch) return;
    _rooms->RemoveEntityFromSlot(*this, _targetPerch->_slotType, _targetPerch->_slotID, false, false, false);
    targetLocation.reset();
    targetRoomID.reset();
    _targetPerch.reset();
}

// Wraps an arrival step for the movement controller. The butterfly is looked up by handle when the
// flight ends, so a flight that outlasts it calls nothing.
std::function<void()> MothEntity::Later(void (MothEntity::*step)()) {
    return [self = eng::Ref<MothEntity>(this), step] {
        if (MothEntity* me = self.get()) (me->*step)();
    };
}

void MothEntity::Migrate(eng::Vector3 target, const std::optional<std::vector<eng::Vector3>>& routePoints,
                         void (MothEntity::*onFinish)()) {
    _movementController->MigrateEntity(data.GUID.value_or(""), *this,
                                       VerrinConstants::speedMothMigration * _mothSpeedScalar, true, target,
                                       routePoints, Later(onFinish), false);
}

eng::Vector2 MothEntity::Position2D() const {
    const eng::Vector3 at = sceneObject().transform().position();
    return {at.x, at.y};
}

void MothEntity::MigrateToNearestEmptyPerch() {
    if (!_rooms->IsSlotAvailableForType(SlotType::moth)) return;
    // Freed before the search, so the perch just left can count as empty and be chosen again. It
    // also means that a search without a result leaves the butterfly with no perch.
    CleanPerchSlot();
    const SlotDataItem slot = _rooms->GetNearestEmptySlotOfTypeToPoint(SlotType::moth, Position2D());
    if (slot._slotID.empty()) return;
    _targetPerch = slot;
    // Taken at departure, which keeps the slot occupied during the flight; PerchingEnter places
    // the butterfly again on arrival.
    _rooms->PlaceEntityInSlot(*this, SlotType::moth, slot._slotID, true);
    targetLocation = slot._position;
    targetRoomID = slot._roomIDInt;
    // A butterfly on its way counts for its target room, so the room it hovered in is forgotten;
    // GetRandomRoomPoint reads one or the other by state.
    _hoverRoomID.reset();
    Migrate(*targetLocation, std::nullopt, &MothEntity::OnFlyToPerchComplete);
}

void MothEntity::MigrateToRandomEmptyPerch() {
    if (!_rooms->IsSlotAvailableForType(SlotType::moth)) return;
    std::vector<SlotDataItem> slots = _rooms->GetAllSlotsOfType(SlotType::moth, true);
    if (slots.empty()) slots = _rooms->GetAllSlotsOfType(SlotType::moth, false);
    if (slots.empty()) return;
    // Comes after the empty checks: with no slot to go to, the butterfly keeps what it has.
    CleanPerchSlot();
    const SlotDataItem slot = slots[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(slots.size())))];
    _targetPerch = slot;
    _rooms->PlaceEntityInSlot(*this, SlotType::moth, slot._slotID, true);
    targetLocation = slot._position + _perchOffset;
    targetRoomID = slot._roomIDInt;
    _hoverRoomID.reset();
    Migrate(*targetLocation, std::nullopt, &MothEntity::OnFlyToPerchComplete);
}

void MothEntity::MigrateToRandomRoom() {
    const auto [room, point] = GetRandomRoomPoint();
    targetRoomID = room;
    targetLocation = eng::Vector3{point.x, point.y, 0.0f};
    _hoverRoomID.reset();
    // Arrival goes through OnMigrateComplete, which looks for a perch near the point reached;
    // without one the butterfly hovers there.
    Migrate(*targetLocation, std::nullopt, &MothEntity::OnMigrateComplete);
}

std::pair<int, eng::Vector2> MothEntity::GetRandomRoomPoint() const {
    std::vector<int> avoid;
    std::vector<int> exclude = _rooms->GetMissionRoomIDsInt();
    // The choice reads only whether each open room is in either list, so once every open room is in
    // both, no further butterfly can change it: the walk stops there rather than visit the whole garden
    // at every migration (which made a frame's migrations grow with the square of the butterflies).
    const std::vector<int>& open = _rooms->GetOpenRoomIntIds();
    std::vector<char> inAvoid(open.size(), 0);
    std::vector<char> inExclude(open.size(), 0);
    // Two lists for each open room: with three open rooms the count starts at 6, and a mission
    // room among them brings it to 5. At 0 the walk can stop.
    std::size_t unseen = 2 * open.size();
    const auto note = [&](std::vector<int>& list, std::vector<char>& seen, int room) {
        // Rooms that are not open are still listed but do not count, and a repeat does not lower
        // the count again.
        list.push_back(room);
        const auto at = std::find(open.begin(), open.end(), room);
        if (at == open.end()) return;
        char& flag = seen[static_cast<std::size_t>(at - open.begin())];
        if (flag == 0) --unseen;
        flag = 1;
    };
    for (int room : exclude)
        if (const auto at = std::find(open.begin(), open.end(), room); at != open.end())
            if (char& flag = inExclude[static_cast<std::size_t>(at - open.begin())]; flag == 0) {
                flag = 1;
                --unseen;
            }
    // The rooms are taken as sets, so the butterflies' order does not matter.
    _entityManager->VisitEntitiesOfTypeUnordered(ButterflyType(), true, [&](GameEntity& entity) {
        const auto* moth = dynamic_cast<const MothEntity*>(&entity);
        if (moth == nullptr) return unseen > 0;
        // A flying butterfly counts for the room it is heading to and a hovering one for the room
        // it is in; both go on avoid, with the nearest open room standing in when no id is known.
        // A perched one puts its room on exclude.
        if (moth->IsFlying() && moth->targetLocation) {
            note(avoid, inAvoid,
                 moth->targetRoomID ? *moth->targetRoomID
                                    : _rooms->GetNearestOpenRoomToPointInt(*moth->targetLocation));
        } else if (moth->IsHovering() || moth->IsPreHovering()) {
            note(avoid, inAvoid,
                 moth->_hoverRoomID
                     ? *moth->_hoverRoomID
                     : _rooms->GetNearestOpenRoomToPointInt(moth->sceneObject().transform().position()));
        } else if (moth->IsPerching() && moth->_targetPerch) {
            note(exclude, inExclude, moth->_targetPerch->_roomIDInt);
        }
        return unseen > 0;
    });
    return _rooms->GetRandomLowPopRoom({SlotType::egg, SlotType::pupa},
                                       {SlotType::pollen, SlotType::pollenFlower, SlotType::mission}, &exclude, &avoid);
}

// ---- Arrivals ----

void MothEntity::OnMigrateComplete() { OnMovementComplete(true); }

void MothEntity::OnMovementComplete(bool attachToPerchNearby) {
    ResetNodeRotation();
    _hoverRoomID = targetRoomID;
    targetLocation.reset();
    targetRoomID.reset();
    _targetPerch.reset();
    _takeOff = true;
    _touchesDown = false;
    CleanDragging();
    // Last, because a perch in reach starts a new flight and fills the fields cleared above.
    if (attachToPerchNearby) AttachToPerchIfNearBy();
}

void MothEntity::AttachToPerchIfNearBy() {
    CleanPerchSlot();
    _targetPerch = PerchNearBy();
    if (!_targetPerch) return;
    const SlotDataItem slot = *_targetPerch;
    _rooms->PlaceEntityInSlot(*this, SlotType::moth, slot._slotID, true);
    targetLocation = slot._position + _perchOffset;
    targetRoomID = slot._roomIDInt;
    _hoverRoomID.reset();
    // A second, short flight from here to the slot. It ends in OnFlyToPerchComplete, so the
    // butterfly perches instead of hovering.
    Migrate(*targetLocation, std::vector<eng::Vector3>{sceneObject().transform().position(), slot._position},
            &MothEntity::OnFlyToPerchComplete);
}

std::optional<MothEntity::SlotDataItem> MothEntity::PerchNearBy() const {
    if (!_rooms->IsSlotAvailableForType(SlotType::moth)) return std::nullopt;
    const eng::Vector2 here = Position2D();
    const SlotDataItem slot = _rooms->GetNearestEmptySlotOfTypeToPoint(SlotType::moth, here);
    if (slot._slotID.empty()) return std::nullopt;
    // Measured without depth. With a room radius of 10, a perch up to 2 units away is near.
    if (Distance2D(here, {slot._position.x, slot._position.y}) > VerrinConstants::roomRadius() * 0.2f)
        return std::nullopt;
    return slot;
}

void MothEntity::OnFlyToPerchComplete() {
    ResetNodeRotation();
    targetLocation.reset();
    _hoverRoomID = targetRoomID;
    targetRoomID.reset();
    _takeOff = true;
    _touchesDown = false;
}

void MothEntity::OnDragMovementComplete() {
    // A butterfly that stopped well short of its drag destination does not look for a perch: with
    // a room radius of 10, it has to be within 5 units.
    const bool near =
        Distance2D(Position2D(), {_finalDragDestination.x, _finalDragDestination.y}) <= VerrinConstants::roomRadius() * 0.5f;
    OnMovementComplete(near);
}

// ---- Hover and perch motion ----

void MothEntity::PlayFlap(const std::string& action, float speed) {
    _gameEntityAnimator->RunAnimationCommand(AnimationCommand(this, _animationName, action, 0, false, speed));
}

void MothEntity::PlayHoverAnimation(bool flyUp) {
    // Read before the flap below replaces it: the old clip tells whether the butterfly was in the
    // air. Another flap leads straight to bobbing, anything else, such as a perched idle, to FlyUp
    // first.
    const std::string previous = _gameEntityAnimator->GetAnimationCurrentName(*this, 0);
    if (previous == "UpperQuarterView_flap") return;
    StopHoverAnimation();
    PlayFlap("UpperQuarterView_flap", 1.0f);
    if (previous == "UpperFrontView_flap" || previous == "LowerQuarterView_flap" ||
        previous == "LowerFrontView_flap" || previous == "MiddleSideView_flap") {
        _hoverRoutine = startRoutine(HoverBobbing());
        // Goes with each start of a motion; StopHoverAnimation skips its routines while it is
        // false, so one started without it would keep running.
        _hoverMotionHeld = true;
        return;
    }
    _initialFlyUpRoutine = startRoutine(FlyUp(flyUp));
    _hoverMotionHeld = true;
}

eng::Routine MothEntity::FlyUp(bool flyUp) {
    const eng::Vector3 at = sceneObject().transform().localPosition();
    const eng::Vector2 from{at.x, at.y};
    // With flyUp false both ends are the same point, so the butterfly holds still for half a
    // second before it starts to bob.
    const eng::Vector2 to{at.x, at.y + (flyUp ? _initialFlyUpScalar : 0.0f)};
    eng::Routine move = MoveLocal(from, to, 0.5f, eng::Ease::OutQuad);
    co_yield std::move(move);
    _initialFlyUpRoutine = {};
    _hoverRoutine = startRoutine(HoverBobbing());
    _hoverMotionHeld = true;
}

eng::Routine MothEntity::HoverBobbing() {
    eng::Rng& rng = eng::Rng::shared();
    while (true) {
        const eng::Vector3 at = sceneObject().transform().localPosition();
        const float distance = rng.range(0.25f, 0.5f);
        // Up while at or below the last leg's start, else down.
        const int degrees = at.y <= _hoverStartPosition.y ? rng.range(70, 110) : rng.range(250, 290);
        const float radians = static_cast<float>(degrees) * eng::Quaternion::kDegToRad;
        const eng::Vector2 from{at.x, at.y};
        const eng::Vector2 to{at.x + distance * std::cos(radians), at.y + distance * std::sin(radians)};
        // Kept for the next leg's choice. After a leg from y 0 up to 0.4, the next one sees 0.4
        // above 0 and goes down, say to 0.1; that lies below 0.4, so the one after goes up again.
        _hoverStartPosition = from;
        _hoverEndPosition = to;
        eng::Routine leg = MoveLocal(from, to, 1.0f, eng::Ease::InOutSine);
        co_yield std::move(leg);
    }
}

eng::Routine MothEntity::MoveLocal(eng::Vector2 from, eng::Vector2 to, float duration, eng::Ease ease) {
    float elapsed = 0.0f;
    eng::Transform& transform = sceneObject().transform();
    while (true) {
        // Capped at the duration, so the last step lands on the end point itself and a long frame
        // does not carry the butterfly past it.
        elapsed = std::min(duration, elapsed + eng::engine().time().delta);
        const float k = eng::evaluateEase(ease, elapsed, duration, 1.70158f);
        // The depth is left to whoever sets it.
        transform.setLocalPosition(
            {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, transform.localPosition().z});
        if (elapsed >= duration) co_return;
        co_yield nullptr;
    }
}

void MothEntity::StopHoverAnimation() {
    // Called on every flying step: reads and writes nothing more when nothing runs.
    if (_hoverMotionHeld) {
        if (_hoverRoutine.valid()) stopRoutine(_hoverRoutine);
        if (_initialFlyUpRoutine.valid()) stopRoutine(_initialFlyUpRoutine);
        _hoverRoutine = {};
        _initialFlyUpRoutine = {};
        _hoverMotionHeld = false;
    }
    // A perched idle chain ends with the hover motions: what plays next is a flap. A round no pick
    // holds has nothing to end.
    if (_perchRoundHeld) {
        // A callback still waiting in the animator carries the old number and is turned away by
        // PickPerchAnimation.
        ++_perchAnimationRound;
        _perchRoundHeld = false;
    }
}

void MothEntity::StartPerchAnimation() {
    StopHoverAnimation();
    // A new number starts a new chain: from a held round 4, the stop makes it 5 and this makes it
    // 6, so callbacks of 4 are stale.
    PickPerchAnimation(++_perchAnimationRound);
}

void MothEntity::PickPerchAnimation(int round) {
    if (round != _perchAnimationRound) return;
    _perchRoundHeld = true;
    eng::Rng& rng = eng::Rng::shared();
    std::vector<const char*> candidates;
    if (timeLeft > 0) {
        // Repeats are weights: of eight entries three are active1, one is active2 and four are
        // passive. timeLeft is read at each pick, so when time runs out the current idle finishes
        // before the passive one takes over.
        candidates = {"IdlingSideView_active1", "IdlingSideView_active1", "IdlingSideView_active1",
                      "IdlingSideView_active2", "IdlingSideView_passive", "IdlingSideView_passive",
                      "IdlingSideView_passive", "IdlingSideView_passive"};
    } else {
        candidates = {"IdlingSideView_passive"};
    }
    const int loop = rng.range(1, 6);
    const float speed = rng.range(0.5f, 1.5f);
    const char* pick = candidates[static_cast<std::size_t>(rng.range(0, static_cast<int>(candidates.size())))];
    const eng::Ref<MothEntity> self(this);
    // When the chosen loops end, the next pick follows, as long as the butterfly exists and the
    // round is still its own.
    eng::Delegate<> again([self, round] {
        if (MothEntity* me = self.get()) me->PickPerchAnimation(round);
    });
    _gameEntityAnimator->RunAnimationCommand(
        AnimationCommand(this, _animationName, pick, loop, true, speed, std::move(again), 0.0f));
}

// ---- Depth, node and touch box ----

void MothEntity::SetDepth(float z) {
    sceneObject().transform().setLocalDepth(z);
}

void MothEntity::SetFlyingDepth() {
    // A new draw at each call, up to 4 either side, which spreads the flying butterflies over 8
    // units of depth.
    SetDepth(eng::Rng::shared().range(FLYING_APPROX_Z_POS - 4.0f, FLYING_APPROX_Z_POS + 4.0f));
}

void MothEntity::ResetNodeRotation() {
    if (eng::SceneObject* node = animationNode.get()) node->transform().setLocalRotation(eng::Quaternion::identity());
}

void MothEntity::SetNodeXScaleSign(int sign) {
    eng::SceneObject* node = animationNode.get();
    if (node == nullptr) return;
    eng::Vector3 scale = node->transform().localScale();
    // The size is kept and the sign replaced: -1.2 with sign 1 becomes 1.2, and a second call
    // changes nothing.
    scale.x = std::fabs(scale.x) * static_cast<float>(sign);
    node->transform().setLocalScale(scale);
}

void MothEntity::RaiseTouchBox() {
    // Puts the box above the butterfly's origin for a perched pose, whichever side the flight left
    // it on.
    if (eng::BoxShape2* box = _touchBox.get()) box->offset.y = std::fabs(box->offset.y);
    ForgetTouchBoxSide();
}

void MothEntity::PlayAudio(const std::string& id, float delay) {
    if (_audioController == nullptr) return;
    if (delay <= 0.0f) {
        _audioController->PlayAudioEvent(id);
        return;
    }
    startRoutine(AudioAfter(id, delay));
}

// The id is taken by value because the routine can outlive the caller's string. The controller is
// tested again after the wait, since the test in PlayAudio was made before it.
eng::Routine MothEntity::AudioAfter(std::string id, float seconds) {
    co_yield eng::WaitForSeconds{seconds};
    if (_audioController != nullptr) _audioController->PlayAudioEvent(id);
}

}  // namespace Glissom::Entities
