/*
 * Runs one piece of frog food through its two lives: floating in the world until tapped, and
 * sitting in the cage until dragged to the frog. spawnListType picks the path in the touch
 * handlers. A tapped world food flies along a curve to the cage, shrinks, moves its unit from the
 * world count to the cage count and cleans itself up. A caged food follows the finger and on
 * release is either eaten or sent back to its cage position. Timed routines do the motion and
 * scaling, and data.inTransition blocks new touches until the closing routine clears it.
 */
#include "game/Entities/FrogFoodEntity.h"

#include <cmath>
#include <memory>

#include "Groundwell/Camera/TouchManager.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/RandomExtensions.h"
#include "game/Entities/FrogEntity.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// An empty easing function counts as linear, since calling an empty std::function would throw.
float FoodEase(const FrogFoodEntity::Easing& e, float t) {
    return e ? e(t) : t;
}

}  // namespace

const std::vector<std::string>& FrogFoodEntity::animations() {
    static const std::vector<std::string> list{"Idle_Fat", "Idle_Thin", "Idle_Thin_Event", "Idle_Fat_Event"};
    return list;
}

// Gives the idle animation and the base time in seconds for floating. Thin and fat are swapped
// between the normal and event foods: DELICACY is thin, but EVENT_DELICACY is fat. An unknown ID
// gets the same values as TREAT.
std::pair<std::string, float> FrogFoodEntity::IdleOf(const std::string& foodID) {
    if (foodID == FrogEntity::DELICACY) return {"Idle_Thin", 8.0f};
    if (foodID == FrogEntity::TREAT) return {"Idle_Fat", 4.0f};
    if (foodID == FrogEntity::EVENT_DELICACY) return {"Idle_Fat_Event", 8.0f};
    if (foodID == FrogEntity::EVENT_TREAT) return {"Idle_Thin_Event", 4.0f};
    return {"Idle_Fat", 4.0f};
}

VerrinGamePlatform::Installers::ObjectTemplate FrogFoodEntity::Template() {
    return {"FrogFood", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<FrogFoodEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {1.5f, 1.5f};
                // Built once on first use and shared by every food made from this template, so it
                // must stay unchanged afterwards. The skins come from the food identifiers, which
                // is what lets onStart switch the skin by FoodID.
                static const std::shared_ptr<const eng::SkeletonData> skeleton = [] {
                    auto made = std::make_shared<eng::SkeletonData>();
                    made->slots.push_back({"body", "body", {}});
                    for (const std::string& id : VerrinConstants::FrogFoodIdentifiers())
                        made->skins.emplace_back(id);
                    for (const std::string& idle : animations()) made->animations.push_back({idle, 1.0f});
                    return std::shared_ptr<const eng::SkeletonData>(std::move(made));
                }();
                eng::SceneObject& body = root.createChild("Fly");
                body.addComponent<eng::Skeleton>().setData(skeleton);
                entity.bodySprite = body.createChild("body").addComponent<eng::SpriteRenderer>();
                eng::SceneObject& sparkles = root.createChild("Sparkles");
                // Kept off until onStart has set up the skin and animation.
                sparkles.setActive(false);
                entity.sparkles = sparkles;
            }};
}

// Returns a reference, so the missing case needs a static empty string; a temporary would dangle.
const std::string& FrogFoodEntity::FoodID() const {
    static const std::string none;
    return data.speciesIdentifier ? *data.speciesIdentifier : none;
}

// Returns the first entity of the type list that really is a FrogEntity, or null. Callers keep the
// result in a Ref and check it on each use.
FrogEntity* FrogFoodEntity::FindFrog(VerrinGamePlatform::Managers::EntityManager* entities) {
    if (entities == nullptr) return nullptr;
    for (GameEntity* entity :
         entities->GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_FLOWERFROG"), false))
        if (auto* found = dynamic_cast<FrogEntity*>(entity)) return found;
    return nullptr;
}

void FrogFoodEntity::onStart() {
    // 1. and 2.
    _dragScale = {1.5f, 1.5f, 1.5f};
    _defaultScale = {1.0f, 1.0f, 1.0f};
    // The event is static and can outlive this food, so the connection is kept for OnCleanupFood
    // to cut.
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    OnCleanup.add(eng::bind(this, &FrogFoodEntity::OnCleanupFood));
    // 3. and 4.
    RegisterForTouches(sceneObject());
    _gameEntityAnimator->InitAnimator(*this, _animationName);
    _gameEntityAnimator->SwitchSkin(*this, FoodID(), _animationName);
    // Must run before the animation command, because it fills anim from the food ID and the
    // command plays anim.
    InitialiseSpecies();
    _gameEntityAnimator->RunAnimationCommand(
        VerrinGamePlatform::Animation::AnimationCommand(this, _animationName, anim, -1, false, 1.0f));
    // 5. to 7.
    frog = eng::Ref<FrogEntity>(FindFrog(_entityManager));
    // Only world food swirls in. Caged food gets its entrance from SetupFrogFoodInCage, which also
    // starts its floating.
    if (spawnListType == SpawnsListType::InWorld) DoSwirlyAppear(0.6f, 19.5f, 2.0f, 80.0f, {});
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Firefly/firefly_spawn");
    if (eng::SceneObject* glow = sparkles.get()) glow->setActive(true);
}

void FrogFoodEntity::OnCleanupFood() {
    _abilityConnection.disconnect();
}

// Release and cancel share one handler, so an interrupted drag ends like a normal release and
// cannot leave the food hanging. Without a touch manager the food is simply not touchable.
void FrogFoodEntity::RegisterForTouches(eng::SceneObject& object) {
    if (_touchManager == nullptr) return;
    const int priority = VerrinConstants::touchPriorityDraggableEntity;
    _touchManager->RegisterDownButtonAction(object, eng::bindFunc(this, &FrogFoodEntity::OnTouchDown),
                                            priority);
    _touchManager->RegisterUpButtonAction(object, eng::bindFunc(this, &FrogFoodEntity::OnTouchExit),
                                          priority);
    _touchManager->RegisterCancelledButtonAction(object, eng::bindFunc(this, &FrogFoodEntity::OnTouchExit),
                                                 priority);
    _touchManager->RegisterDragButtonAction(object, eng::bindFunc(this, &FrogFoodEntity::OnTouchDrag),
                                            priority);
}

void FrogFoodEntity::InitialiseSpecies() {
    anim = IdleOf(FoodID()).first;
}

// ---- The cage ----

void FrogFoodEntity::SetupFrogFoodInCage(eng::Vector3 endPosition, std::function<void()> onDragStarted,
                                         std::function<void()> onFeedCanceled,
                                         std::function<void()> onFeedSuccessful) {
    // Switches the touch handlers to the cage path; endPosition becomes the centre of the eating
    // range that CanBeEaten tests.
    spawnListType = SpawnsListType::InCage;
    _endPosition = endPosition;
    onDragStart = std::move(onDragStarted);
    onFeedCancel = std::move(onFeedCanceled);
    onFeedSuccess = std::move(onFeedSuccessful);
    StopMovement();
    _scaling = startRoutine(Scaled(_animationTime, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, [this] {
        if (auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager))
            rooms->PlaceEntityInSlot(*this, SlotType::frogCage, std::nullopt, false);
        // Read after the slot placement and before floating starts, so the return point of a
        // cancelled drag is the resting position and not some point of the float.
        _cagePosition = sceneObject().transform().position();
        ApplyFloatToFly();
    }));
}

// Needs a frog that is present, unlocked and not working, then compares the distance in x and y
// only. An offset of 0.6 and 0.8 gives a distance of 1.0, which passes if _eatDistance is 1.0 or
// more.
bool FrogFoodEntity::CanBeEaten() const {
    const FrogEntity* eater = frog.get();
    if (eater == nullptr || !eater->IsUnlocked() || eater->Working()) return false;
    const eng::Vector3 at = sceneObject().transform().position();
    const float dx = at.x - _endPosition.x, dy = at.y - _endPosition.y;
    return std::sqrt(dx * dx + dy * dy) <= _eatDistance;
}

void FrogFoodEntity::LeaveCage() {
    if (auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager))
        rooms->RemoveEntityFromSlot(*this, SlotType::frogCage, std::nullopt, false, false, false);
}

void FrogFoodEntity::ScaleOutSequence() {
    StopFloatActions();
    _scaling = startRoutine(Scaled(_animationTime, _defaultScale, {0.0f, 0.0f, 0.0f}, [this] {
        data.inTransition = false;
        // The slot is released before Cleanup, while the entity is still whole.
        LeaveCage();
        Cleanup();
    }));
}

// ---- Touch ----

bool FrogFoodEntity::OnTouchDown(eng::Vector2) {
    if (!GameEntityInteractable() || data.inTransition) return false;
    if (spawnListType == SpawnsListType::InCage) {
        if (FrogEntity* eater = frog.get()) eater->GetReady();
        // The float routines write the position every frame and would pull the food away from the
        // finger.
        StopFloatActions();
        if (FrogEntity* eater = frog.get()) eater->OpenStatusPanel();
        if (eng::SpriteRenderer* body = bodySprite.get()) body->sortingOrder = 1;
        _scaling = startRoutine(Scaled(_animationTime, _defaultScale, _dragScale, {}));
        if (onDragStart) onDragStart();
        dragging = true;
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Firefly/Firefly_Pickup");
    return true;
}

// World food refuses the drag. Caged food claims it even when there is nothing to move, and keeps
// its own z so that dragging does not change its depth.
bool FrogFoodEntity::OnTouchDrag(eng::Vector2) {
    if (spawnListType != SpawnsListType::InCage) return false;
    if (!dragging || _touchManager == nullptr) return true;
    bool found = false;
    const eng::Vector3 to = _touchManager->GetTouchWorldPosition(sceneObject(), found);
    if (found) {
        eng::Transform& transform = sceneObject().transform();
        transform.setPosition({to.x, to.y, transform.position().z});
    }
    return true;
}

bool FrogFoodEntity::OnTouchExit(eng::Vector2) {
    // 1. to 3.
    if (!GameEntityInteractable()) return false;
    // The ability check comes before the transition check, so a food that is already moving can
    // still be an ability target.
    if (_playerInventory->entityUsingAbility() != nullptr) {
        TakeTapAsAbilityTarget();
        return true;
    }
    if (data.inTransition) return false;
    // 4. to 6.
    data.inTransition = true;
    if (spawnListType == SpawnsListType::InWorld) {
        HarvestFrogFoodInWorld();
        return true;
    }
    dragging = false;
    if (CanBeEaten()) {
        StopFloatActions();
        _scaling = startRoutine(Scaled(_animationTime, _defaultScale, {0.0f, 0.0f, 0.0f}, [this] {
            data.inTransition = false;
            // The success callback runs while the food still occupies its slot and before Cleanup,
            // so it can still rely on this entity.
            if (onFeedSuccess) onFeedSuccess();
            LeaveCage();
            Cleanup();
        }));
        return true;
    }
    if (onFeedCancel) onFeedCancel();
    if (FrogEntity* eater = frog.get()) eater->GetUnReady();
    if (eng::SpriteRenderer* body = bodySprite.get()) body->sortingOrder = 0;
    const eng::Ref<eng::SceneObject> self(&sceneObject());
    const eng::Vector3 from = sceneObject().transform().position();
    startRoutine(CoroutineUtils::ScaleTransform(self, _animationTime, _dragScale, _defaultScale, {},
                                                ::Easing::Sinusoidal::Out));
    // Floating resumes only on arrival, as its legs start from the current position and would
    // otherwise fight this movement. The z value is left out because the drag never changed it.
    _movement = startRoutine(CoroutineUtils::MoveToPositionGlobal(
        self, _animationTime, {from.x, from.y}, {_cagePosition.x, _cagePosition.y},
        [held = eng::Ref<FrogFoodEntity>(*this)] {
            if (FrogFoodEntity* food = held.get()) {
                food->data.inTransition = false;
                food->ApplyFloatToFly();
            }
        },
        ::Easing::Sinusoidal::Out));
    return true;
}

// ---- World collection ----

void FrogFoodEntity::HarvestFrogFoodInWorld() {
    StopMovement();
    startRoutine(Scaled(0.5f, {1.0f, 1.0f, 1.0f}, _defaultScale * 1.2f, {}));
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateGenericSparkle(sceneObject().transform().position());
    FlyMoveToCage();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnFrogFoodCollected, data.GUID.value_or(""));
    MessagePost<int>::Instance().Broadcast(MessageIDs::Leaderboard_CritterFound, 1);
}

void FrogFoodEntity::FlyMoveToCage() {
    const eng::Vector3 start = sceneObject().transform().position();
    const FrogEntity* eater = frog.get();
    const eng::Vector3 end = eater != nullptr ? eater->GetMidCagePosition() : start;
    const float s = Quorrel::Extensions::RandomExtensions::FlipCoin() ? -2.0f : 2.0f;
    // The control point is the midpoint moved by 2 units on both axes, up and right or down and
    // left by coin flip. From (0, 0) to (4, 2) with s = 2 it is (4, 3). Without a frog the end
    // equals the start, so the food makes a small loop and shrinks where it began.
    const eng::Vector3 control{(start.x + end.x) / 2.0f + s, (start.y + end.y) / 2.0f + s, 0.0f};
    _scaling = startRoutine(Scaled(2.0f, _defaultScale * 1.2f, {1.0f, 1.0f, 1.0f}, {}));
    _movement = startRoutine(FlightRoutine(2.0f, start, control, end));
}

// A quadratic curve made from two blends and a blend between them. On one axis with start 0,
// control 4 and end 4, u = 0.5 gives 2 and 4, and so 3. At u = 0 and u = 1 it meets start and end.
eng::Vector3 FrogFoodEntity::Bezier(eng::Vector3 start, eng::Vector3 control, eng::Vector3 end, float u) {
    const eng::Vector3 p01 = start + (control - start) * u;
    const eng::Vector3 p12 = control + (end - control) * u;
    return p01 + (p12 - p01) * u;
}

eng::Routine FrogFoodEntity::FlightRoutine(float duration, eng::Vector3 start, eng::Vector3 control,
                                           eng::Vector3 end) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_yield nullptr;
        elapsed += eng::engine().time().delta;
        const float u =
            std::clamp(::Easing::Sinusoidal::InOut(std::min(elapsed / duration, 1.0f)), 0.0f, 1.0f);
        sceneObject().transform().setPosition(Bezier(start, control, end, u));
    }
    // Lands exactly on the end, whatever the last frame time was.
    sceneObject().transform().setPosition(end);
    // The shrink, then the hand-over: the unit moves from the garden's count to the cage's in one frame.
    if (_scaling.valid()) stopRoutine(_scaling);
    _scaling = startRoutine(Scaled(_animationTime, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, [this] {
        data.inTransition = false;
        // Must come before Cleanup, since the transfer still reads the food ID and the slot of
        // this entity.
        TransferFoodFromWorldToCage();
        Cleanup();
    }));
}

// Adds the unit to the cage through the frog if there is one, else straight in the inventory, then
// takes it off the world count.
void FrogFoodEntity::TransferFoodFromWorldToCage() {
    if (FrogEntity* eater = frog.get())
        eater->AddFrogFoodInCage(FoodID());
    else
        _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, FoodID(), 1);
    RemoveFrogFoodFromWorld();
}

// The count drops even if the room manager is not a RoomManager; only the slot release depends on
// the cast. An empty slot ID is passed as nullopt.
void FrogFoodEntity::RemoveFrogFoodFromWorld() {
    _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, FoodID(), -1);
    if (auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager))
        rooms->RemoveEntityFromSlot(
            *this, SlotType::frogFood,
            _currentSlotID.empty() ? std::nullopt : std::optional<std::string>(_currentSlotID), false, false,
            false);
}

// ---- Appearance and floating ----

void FrogFoodEntity::DoSwirlyAppear(float duration, float swirlSpeed, float xOffsetStartPosition,
                                    float spread, std::function<void()> onComplete) {
    // Ends any float or earlier movement first, so that the swirl alone sets the position.
    StopMovement();
    _movement =
        startRoutine(SwirlRoutine(duration, swirlSpeed, xOffsetStartPosition, spread, std::move(onComplete)));
}

eng::Routine FrogFoodEntity::SwirlRoutine(float duration, float swirlSpeed, float xOffsetStartPosition,
                                          float spread, std::function<void()> onComplete) {
    eng::Transform& transform = sceneObject().transform();
    const eng::Vector3 big = _defaultScale * 1.3f;
    _scaling = startRoutine(Scaled(duration, {0.0f, 0.0f, 0.0f}, big, {}));
    // Taken before the sideways shift below, because this is the point the spiral closes in on and
    // finally snaps to.
    const eng::Vector3 home = transform.position();
    transform.setPosition(home + eng::Vector3{xOffsetStartPosition, 0.0f, 0.0f});
    const eng::Quaternion turn = eng::Quaternion::angleAxis(spread, {0.0f, 0.0f, 1.0f});
    float elapsed = 0.0f;
    for (;;) {
        const float dt = eng::engine().time().delta;
        elapsed += dt;
        // Turning the direction to home by the spread angle makes the food circle while it closes
        // in. With 80 degrees about 0.17 of the speed points inwards: 19.5 gives roughly 3.4 units
        // per second, which covers the 2 unit offset in about 0.6 seconds, the duration used in
        // onStart. Changing one of these values alone leaves a visible jump at the end.
        eng::Vector3 d = turn * (home - transform.position());
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // At home the length is near zero, so the step becomes zero instead of a division by zero.
        d = length > 0.00001f ? d * (1.0f / length) : eng::Vector3{};
        transform.setPosition(transform.position() + d * (swirlSpeed * dt));
        if (elapsed >= duration) break;
        co_yield nullptr;
    }
    transform.setPosition(home);
    if (_gameParticleManager != nullptr) _gameParticleManager->CreateGenericSparkle(home);
    ApplyFloatToFly();
    if (onComplete) onComplete();
    co_yield nullptr;
    // The growth routine has the same duration as the swirl and may not have finished, so it is
    // stopped before the scale settles from 1.3 times the default to 1.
    if (_scaling.valid()) stopRoutine(_scaling);
    _scaling = startRoutine(Scaled(duration, big, {1.0f, 1.0f, 1.0f}, {}));
}

// Picks a random cycle between one and two times the base, so foods of one kind drift out of step.
// For T = 6 the horizontal legs take 1.5, 3 and 1.5 seconds and the vertical ones 0.375, 0.75 and
// 0.375, four bobs per sway. The amounts add up to zero, so each cycle ends where it began.
void FrogFoodEntity::ApplyFloatToFly() {
    const float a = IdleOf(FoodID()).second;
    const float T = a + a * eng::Rng::shared().range(0.0f, 1.0f);
    _floatCycle = T;
    PlayFloatHorizontal(0.25f, -0.5f, 0.25f, T / 4.0f, T / 2.0f, T / 4.0f);
    PlayFloatVertical(0.25f, -0.5f, 0.25f, T / 16.0f, T / 8.0f, T / 16.0f);
}

void FrogFoodEntity::PlayFloatHorizontal(float amount1, float amount2, float amount3, float duration1,
                                         float duration2, float duration3) {
    StopFloatHorizontal();
    _floatHorizontal =
        startRoutine(FloatLegs(0, {amount1, amount2, amount3}, {duration1, duration2, duration3}));
}

void FrogFoodEntity::PlayFloatVertical(float amount1, float amount2, float amount3, float duration1,
                                       float duration2, float duration3) {
    StopFloatVertical();
    _floatVertical =
        startRoutine(FloatLegs(1, {amount1, amount2, amount3}, {duration1, duration2, duration3}));
}

// Moves one axis through three legs and repeats until the routine is stopped. Durations must not
// all be zero, as the only yield is inside the timed loop. The easings slow the food at both
// extremes and let it pass the centre at speed.
eng::Routine FrogFoodEntity::FloatLegs(int axis, std::array<float, 3> amounts,
                                       std::array<float, 3> durations) {
    const Easing eases[3] = {::Easing::Sinusoidal::Out, ::Easing::Sinusoidal::InOut,
                             ::Easing::Sinusoidal::In};
    eng::Transform& transform = sceneObject().transform();
    const auto axisOf = [axis](eng::Vector3 v) { return axis == 0 ? v.x : v.y; };
    const auto withAxis = [axis](eng::Vector3 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    for (;;) {
        for (int leg = 0; leg < 3; ++leg) {
            const float from = axisOf(transform.localPosition());
            const float to = from + amounts[leg];
            float elapsed = 0.0f;
            while (elapsed < durations[leg]) {
                co_yield nullptr;
                elapsed += eng::engine().time().delta;
                const float t = durations[leg] > 0.0f ? elapsed / durations[leg] : 1.0f;
                if (elapsed >= durations[leg]) break;
                // Reads the current position again and replaces a single axis, which lets the
                // horizontal and vertical routines run side by side.
                transform.setLocalPosition(
                    withAxis(transform.localPosition(), from + FoodEase(eases[leg], t) * (to - from)));
            }
            // Sets the exact target, so frame time errors do not build up over the endless cycles.
            transform.setLocalPosition(withAxis(transform.localPosition(), to));
        }
    }
}

void FrogFoodEntity::StopFloatActions() {
    StopFloatHorizontal();
    StopFloatVertical();
}

void FrogFoodEntity::StopFloatHorizontal() {
    if (_floatHorizontal.valid()) stopRoutine(_floatHorizontal);
    // Clearing the handle keeps a later stop from acting on a routine that has already ended.
    _floatHorizontal = {};
}

void FrogFoodEntity::StopFloatVertical() {
    if (_floatVertical.valid()) stopRoutine(_floatVertical);
    _floatVertical = {};
}

// Stops floating and travel but leaves _scaling alone, so callers that start a new scale must deal
// with the old one.
void FrogFoodEntity::StopMovement() {
    StopFloatActions();
    if (_movement.valid()) stopRoutine(_movement);
    _movement = {};
}

// Applies the start scale at once, eases to the target and sets it exactly. A duration of zero
// skips the loop and goes straight to the target and the callback.
eng::Routine FrogFoodEntity::Scaled(float duration, eng::Vector3 from, eng::Vector3 to,
                                    std::function<void()> onComplete) {
    eng::Transform& transform = sceneObject().transform();
    transform.setLocalScale(from);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_yield nullptr;
        elapsed += eng::engine().time().delta;
        const float t = std::min(elapsed / duration, 1.0f);
        transform.setLocalScale(from + (to - from) * ::Easing::Sinusoidal::Out(t));
    }
    transform.setLocalScale(to);
    // Stays the last step, because several callbacks call Cleanup and the transform should not be
    // touched after that.
    if (onComplete) onComplete();
}

}  // namespace Glissom::Entities
