// The bee's looks and touch: its animation sequences, the hover bob, the fly-up, smiles and laughs,
// facing the flight, the ability glow, the touch and drag handlers, the status panel and the recharge.
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/PollenFlowerBeeEntity.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// Within a millionth of the larger magnitude, or eight times the smallest positive float.
bool BeeApproximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The absolute floor matters when both values are zero: the relative part is then 0, and the
    // strict comparison would call 0 and 0 different.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

// ---- Animation ----

std::string PollenFlowerBeeEntity::CurrentAction() const {
    // The result is one of the mapped names held in anim, not a key such as HOVER, so callers
    // compare it with anim.at(key).
    return _gameEntityAnimator->GetAnimationCurrentName(*this, 0);
}

// Turns keys into the animator's names and hands the list over as one sequence. A key missing from
// anim throws at the lookup, before the animator has been given anything. The callers here put the
// loop count -1 only on the last entry, since whatever follows it would have to wait for that
// entry to end.
void PollenFlowerBeeEntity::Run(std::initializer_list<std::pair<const char*, int>> sequence) {
    std::vector<AnimationCommand> commands;
    for (const auto& [key, loop] : sequence)
        commands.emplace_back(this, _animationName, anim.at(key), loop, false, 1.0f);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

void PollenFlowerBeeEntity::PlayFlyAnimation() {
    Run({{"ROAM", -1}});
}

// PlayHoverAnimation uses this in place of a plain HOVER when the bee was in READY, so the
// take-off clips come before the hovering one.
void PollenFlowerBeeEntity::PlayFlyUpAnimation() {
    Run({{"READY_TO_FLY", 1}, {"FLY", 1}, {"FLY_TO_HOVER", 1}, {"HOVER", -1}});
}

void PollenFlowerBeeEntity::PlayWorkAnimation() {
    Run({{"HOVER_TO_CHARGE", 1}, {"CHARGE", -1}});
}

void PollenFlowerBeeEntity::PlayReadyAnimation() {
    Run({{"CHARGE_TO_READY", 1}, {"READY", -1}});
}

// Plays the lead-in once, the smile numSmiles times, the same lead-in at speed -1 to undo it, and
// then HOVER again. With smileType 2 the keys are PREHOVER_SMILE2 and HOVER_SMILE2.
void PollenFlowerBeeEntity::Smile(int smileType, int numSmiles) {
    const std::string number = std::to_string(smileType);
    const std::string& pre = anim.at("PREHOVER_SMILE" + number);
    std::vector<AnimationCommand> commands;
    commands.emplace_back(this, _animationName, pre, 1, false, 1.0f);
    commands.emplace_back(this, _animationName, anim.at("HOVER_SMILE" + number), numSmiles, false, 1.0f);
    commands.emplace_back(this, _animationName, pre, 1, false, -1.0f);
    commands.emplace_back(this, _animationName, anim.at("HOVER"), -1, false, 1.0f);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

void PollenFlowerBeeEntity::PlaySmileAnimation() {
    // PlayHoverAnimation lists only smiles 1 and 2 among the hovering clips. A further smile type
    // needs its two names there as well, or a hover request would cut it short.
    const int type = eng::Rng::shared().range(1, 3);
    const int number = eng::Rng::shared().range(1, 3);
    Smile(type, number);
}

void PollenFlowerBeeEntity::Laugh() {
    Run({{"LAUGH", 1}, {"HOVER", -1}});
}

// Books the next laugh, 5 to 20 seconds ahead, before deciding on this one. The chain therefore
// goes on even when the bee is not in HOVER, or has not been in its state for longer than
// laughLength, and this laugh is left out.
void PollenFlowerBeeEntity::PlayLaughAnimation() {
    StopRoutineIfRunning(_delayLaughRoutine);
    _delayLaughRoutine = startRoutine(LaughRoutine(eng::Rng::shared().range(5.0f, 20.0f)));
    if (CurrentAction() == anim.at("HOVER") && _stateTime > laughLength) Laugh();
}

eng::Routine PollenFlowerBeeEntity::LaughRoutine(float wait) {
    co_yield eng::WaitForSeconds{wait};
    // The handle is cleared first because PlayLaughAnimation stops whatever routine it names, and
    // at this point that would be the very routine making the call.
    _delayLaughRoutine = {};
    PlayLaughAnimation();
}

// Brings the bee into hovering from whatever clip is playing. A bee already hovering keeps its
// clip and its bob. Otherwise the old movement stops, the new clips start, and the bob begins
// either at once or after a short rise.
void PollenFlowerBeeEntity::PlayHoverAnimation(bool playSmile, bool scheduleLaugh) {
    // 1.
    if (scheduleLaugh) {
        // The pending laugh is replaced, not joined by a second one, so repeated calls only push
        // the next laugh back to five seconds from now.
        StopRoutineIfRunning(_delayLaughRoutine);
        _delayLaughRoutine = startRoutine(LaughRoutine(5.0f));
    }
    // 2. to 4.
    const std::string current = CurrentAction();
    // The name was read once on entry, so a smile started here still counts as HOVER in the loop
    // below. The method then returns and the smile is not overwritten.
    if (playSmile && current == anim.at("HOVER")) PlaySmileAnimation();
    for (const char* hovering :
         {"HOVER", "LAUGH", "HOVER_SMILE1", "HOVER_SMILE2", "PREHOVER_SMILE1", "PREHOVER_SMILE2"})
        if (current == anim.at(hovering)) return;
    // 5. and 6.
    StopHoverAnimation();
    // This tests the clip that was playing on entry. Asking the animator again after the new
    // sequence has started could give a different answer, here and in the ROAM test further down.
    if (current == anim.at("READY"))
        PlayFlyUpAnimation();
    else
        Run({{"HOVER", -1}});
    // 7.
    eng::Transform& transform = sceneObject().transform();
    const eng::Vector3 at = transform.localPosition();
    // A roaming bee is already in the air, so it bobs around the place where it is and skips the
    // rise.
    if (current == anim.at("ROAM")) {
        _hoverStartPosition = {at.x, at.y};
        StartBob();
        return;
    }
    const eng::Ref<PollenFlowerBeeEntity> self(this);
    // The rise lasts half a second and goes straight up by _initialFlyUpScalar. The bob starts
    // only when it is done, since both move the same transform.
    _initialFlyUpRoutine = startRoutine(CoroutineUtils::MoveToPosition(
        eng::Ref<eng::SceneObject>(&sceneObject()), 0.5f, {at.x, at.y}, {at.x, at.y + _initialFlyUpScalar},
        [self] {
            PollenFlowerBeeEntity* bee = self.get();
            if (bee == nullptr) return;
            // The rise has ended, so its handle is dropped before the bob starts. The centre of
            // the bob is the position actually reached, read from the transform.
            bee->_initialFlyUpRoutine = {};
            const eng::Vector3 now = bee->sceneObject().transform().localPosition();
            bee->_hoverStartPosition = {now.x, now.y};
            bee->StartBob();
        },
        &::Easing::Quadratic::Out));
}

// Ends the two routines that move the bee, the bob and the rise. The clip being played and the
// pending laugh are left as they are.
void PollenFlowerBeeEntity::StopHoverAnimation() {
    StopRoutineIfRunning(_hoverRoutine);
    StopRoutineIfRunning(_initialFlyUpRoutine);
}

void PollenFlowerBeeEntity::StartBob() {
    // Stopping the old bob first keeps two of them from pulling at the same position.
    StopRoutineIfRunning(_hoverRoutine);
    _hoverRoutine = startRoutine(BobRoutine());
}

// Moves the bee in one-second legs between random points above and below _hoverStartPosition,
// until the routine is stopped. Both candidates lie 0.25 to 0.5 from that centre, so the bee does
// not drift away however long it hovers. With r 0.4 and an angle of 90 degrees, the upper one is
// 0.4 straight above it.
eng::Routine PollenFlowerBeeEntity::BobRoutine() {
    constexpr float degrees = 3.14159265358979323846f / 180.0f;
    for (;;) {
        const eng::Vector3 p = sceneObject().transform().localPosition();
        const float r = eng::Rng::shared().range(0.25f, 0.5f);
        const float a1 = static_cast<float>(eng::Rng::shared().range(70, 110)) * degrees;
        const float a2 = static_cast<float>(eng::Rng::shared().range(250, 290)) * degrees;
        const eng::Vector2 c1{_hoverStartPosition.x + r * std::cos(a1),
                              _hoverStartPosition.y + r * std::sin(a1)};
        const eng::Vector2 c2{_hoverStartPosition.x + r * std::cos(a2),
                              _hoverStartPosition.y + r * std::sin(a2)};
        const bool out1 = _rooms->PostionOutOfBounds({c1.x, c1.y, p.z}, std::nullopt, false);
        const bool out2 = _rooms->PostionOutOfBounds({c2.x, c2.y, p.z}, std::nullopt, false);
        // A bee below the centre prefers the upper point, otherwise the lower one, which makes the
        // legs alternate. The first leg starts exactly at the centre and so prefers to go down.
        const bool preferFirst = p.y < _hoverStartPosition.y;
        // The preferred point gives way only when it is out of bounds and the other is not. If
        // both are out, the preferred one is still taken, so the bob goes on.
        const bool takeFirst = preferFirst ? !(out1 && !out2) : (out2 && !out1);
        const eng::Vector2 target = takeFirst ? c1 : c2;
        eng::Routine move =
            CoroutineUtils::MoveToPosition(eng::Ref<eng::SceneObject>(&sceneObject()), 1.0f, {p.x, p.y},
                                           target, {}, &::Easing::Sinusoidal::InOut);
        co_yield std::move(move);
    }
}

// ---- Facing ----

void PollenFlowerBeeEntity::UpdateMovingInfo(eng::Vector2 movingVector, float speed) {
    // The bob is stopped before the early returns, so a report without any real movement ends it
    // too.
    StopHoverAnimation();
    // The squared length is compared, so the limit is a movement of 0.00001. Shorter vectors give
    // no dependable direction to face.
    if (movingVector.x * movingVector.x + movingVector.y * movingVector.y < 1e-10f) return;
    // A speed of -1 or 0 leaves both the facing and the clip unchanged.
    if (BeeApproximately(speed, -1.0f) || BeeApproximately(speed, 0.0f)) return;
    SwitchDisplayFlying(movingVector);
}

void PollenFlowerBeeEntity::SwitchDisplayFlying(eng::Vector2 movingVector) {
    constexpr float toDegrees = 180.0f / 3.14159265358979323846f;
    SwitchDisplayForMovementVector(std::atan2(movingVector.y, movingVector.x) * toDegrees);
    // Starting ROAM only when it is not playing keeps it from beginning again at each movement
    // update.
    if (CurrentAction() != anim.at("ROAM")) PlayFlyAnimation();
}

// Mirrors the body when its facing disagrees with the direction. An angle of -135 becomes 225,
// which points left, so a positive x scale is flipped. Exactly 90 or 270 is straight up or down
// and keeps the present facing.
void PollenFlowerBeeEntity::SwitchDisplayForMovementVector(float dirAngle) {
    eng::SceneObject* node = animationNode.get();
    if (node == nullptr) return;
    const float a = std::fmod(dirAngle + 360.0f, 360.0f);
    const float scaleX = node->transform().localScale().x;
    if ((a > 90.0f && a < 270.0f && scaleX > 0.0f) || ((a < 90.0f || a > 270.0f) && scaleX < 0.0f))
        FlipScaleX();
}

// Changes the sign of the body's x scale and of the glow's x offset together, so the glow swaps
// sides with the body. A second call restores both, so callers must first check that a flip is
// needed.
void PollenFlowerBeeEntity::FlipScaleX() {
    if (eng::SceneObject* node = animationNode.get()) {
        eng::Vector3 scale = node->transform().localScale();
        scale.x = -scale.x;
        node->transform().setLocalScale(scale);
    }
    if (eng::SceneObject* glow = abilityGlow.get()) {
        eng::Vector3 at = glow->transform().localPosition();
        at.x = -at.x;
        glow->transform().setLocalPosition(at);
    }
}

// ---- Glow ----

void PollenFlowerBeeEntity::RefreshAbilityGlow() {
    StopAbilityGlowRoutine();
    eng::SceneObject* glow = abilityGlow.get();
    if (glow == nullptr) return;
    const bool show = !data.abilityInUse;
    glow->setActive(show);
    // The glow's active flag is set in either case, but the turning starts only on a bee that is
    // active and enabled. A full turn takes 30 seconds, or 12 degrees a second.
    if (show && sceneObject().activeInHierarchy() && enabled())
        _abilityGlowRoutine =
            startRoutine(AbilityGlowRoutine(abilityGlow, 360.0f, {0.0f, 0.0f, 1.0f}, 30.0f));
}

void PollenFlowerBeeEntity::StopAbilityGlowRoutine() {
    StopRoutineIfRunning(_abilityGlowRoutine);
}

eng::Routine PollenFlowerBeeEntity::AbilityGlowRoutine(eng::Ref<eng::SceneObject> GO, float angle,
                                                       eng::Vector3 axis, float duration) {
    float t = 0.0f;
    float turned = 0.0f;
    for (;;) {
        co_yield nullptr;
        // The glow is looked up again each frame, and the routine ends by itself once the object
        // is gone.
        eng::SceneObject* glow = GO.get();
        if (glow == nullptr) co_return;
        t += eng::engine().time().delta;
        // Linear and unclamped: the glow turns on at the same pace for ever.
        const float value = t / duration * angle;
        // Only the part not yet applied is added to the rotation. After 1 second the angle is 12
        // and after 1.5 seconds 18, so that last stretch adds 6.
        const float step = std::fabs(value - turned);
        glow->transform().setLocalRotation(glow->transform().localRotation() *
                                           eng::Quaternion::angleAxis(step, axis));
        turned = value;
    }
}

// ---- Touch ----

bool PollenFlowerBeeEntity::OnTouchDown(eng::Vector2) {
    const bool result = !disableAI && GameEntityInteractable();
    if (result) {
        _touchesDown = true;
        // An accepted touch drops the bee's current target location.
        targetLocation.reset();
    }
    return result;
}

// The first drag event starts the drag and opens the panel. Later ones return early while dragging
// is set, so neither happens again during the same drag.
bool PollenFlowerBeeEntity::OnTouchDrag(eng::Vector2) {
    const bool result = StateInteractable();
    if (!result || dragging) return result;
    dragging = true;
    targetLocation.reset();
    const std::string guid = data.GUID.value_or("");
    const eng::Ref<PollenFlowerBeeEntity> self(this);
    _movementController->DragEntity(guid, *this, VerrinConstants::speedMothDrag, true, [self] {
        if (PollenFlowerBeeEntity* bee = self.get()) bee->OnMovementComplete();
    });
    // If the movement controller did not take the bee on, the flag is undone and the next drag
    // event can try again.
    if (_movementController->EntityInOrAwaitingMovement(guid))
        SetUpBumbleBeeStatusPanel();
    else
        dragging = false;
    return result;
}

// The end of a touch means one of three things: the end of a drag, a plain tap when nobody is
// using an ability, or the choice of this bee as the target of the ability in use. A drag is
// tested first so that it never counts as a tap.
bool PollenFlowerBeeEntity::OnTouchExit(eng::Vector2) {
    // 1. and 2.
    if (!GameEntityInteractable()) return false;
    _touchesDown = false;
    // 3.
    if (dragging) {
        if (!StateInteractable()) return false;
        dragging = false;
        _movementController->DragEntityEnded(this);
        return true;
    }
    // 4.
    if (_playerInventory->entityUsingAbility() == nullptr) {
        if (!StateInteractable()) return false;
        _audioController->PlayAudioEvent("Bumblebee/Bumble_Tap");
        SetUpBumbleBeeStatusPanel();
        // Asks for a smile if the bee is hovering and leaves the pending laugh alone.
        PlayHoverAnimation(true, false);
        targetLocation.reset();
        return true;
    }
    // 5.
    TakeTapAsAbilityTarget();
    return true;
}

// Ends a drag without a touch event. It does nothing when none is running, so it can be called
// repeatedly.
void PollenFlowerBeeEntity::CleanDragging() {
    if (!dragging) return;
    dragging = false;
    _movementController->DragEntityEnded(this);
}

// ---- Panel and ability ----

void PollenFlowerBeeEntity::SetUpBumbleBeeStatusPanel() {
    // 1. Both kinds are named as the bumblebee.
    const std::string name = _localisationProvider->GetString("bumbleBee");
    // 2.
    const std::string cooldown =
        _abilities != nullptr ? _abilities->GetAbilityCoolDownString(_abilityID) : "";
    const std::string description = _localisationProvider->GetString(_abilityID + "_DESC");
    // 3.
    const bool showButton =
        (_abilities != nullptr && _abilities->GetAbilityShowButton(_abilityID, *this)) || data.abilityInUse;
    // 4.
    RefreshAbilityInUse();
    // The glow follows the flag that was just refreshed, and the panel below is given that same
    // flag.
    RefreshAbilityGlow();
    // 5.
    const eng::Ref<PollenFlowerBeeEntity> self(this);
    const int waitTime = _abilities != nullptr ? _abilities->GetAbilityCoolDown(_abilityID) : 0;
    Action video;
    // The video callback is filled in only while the ability is in use; otherwise the panel
    // receives an empty one.
    if (data.abilityInUse)
        video = [self] {
            if (PollenFlowerBeeEntity* bee = self.get()) bee->VideoHurryButton();
        };
    // The callbacks hold references to the bee and test them when pressed, because the panel may
    // still be open after the bee is gone.
    _staticInterfaceLayer->OpenBumbleBeeStatus(
        *this, name, showButton, !data.abilityInUse, cooldown, description,
        static_cast<int>(data.abilityTimeStamp), waitTime,
        [self] {
            if (PollenFlowerBeeEntity* bee = self.get()) bee->HighlighAbility();
        },
        std::move(video), "", "");
}

// One panel button serves two cases. While the ability is in use it offers the paid recharge, and
// otherwise it starts choosing a target for the ability.
void PollenFlowerBeeEntity::HighlighAbility() {
    if (data.abilityInUse) {
        const eng::Ref<VerrinGamePlatform::UI::StaticInterfaceLayer> root(_staticInterfaceLayer);
        RechargeAbilityWithHC(
            [root] {
                if (auto* layer = root.get()) layer->OpenBottomButtons();
            },
            false);
        return;
    }
    if (_abilities != nullptr) _abilities->HighlightFunction(*this, data.abilityID);
    _audioController->PlayAudioEvent("Bumblebee/Bumble_Power");
}

void PollenFlowerBeeEntity::RechargeAbilityWithHC(Action OnComplete, bool free) {
    // 1. and 2.
    _audioController->PlayAudioEvent("GUI/Button_Activate");
    // A cooldown already over can give a negative rest, which would otherwise reach the price
    // calculation. The rest is also capped before it is narrowed to 32 bits.
    const std::int64_t timeLeft = std::max<std::int64_t>(AbilityTimeLeft(), 0);
    const int cost = free ? 0
                          : _playerInventory->CalcHCForSeconds(static_cast<std::int32_t>(
                                std::min<std::int64_t>(timeLeft, std::numeric_limits<std::int32_t>::max())));
    // 3.
    if (_playerInventory->GetHC() < cost) {
        _dialogManager->OpenBuyHCDialog();
        return;
    }
    // 4.
    if (cost > 0) {
        const eng::Ref<PollenFlowerBeeEntity> self(this);
        const std::string text = eng::format(_localisationProvider->GetString("ABILITY_MAKE_READY"), cost,
                                             _localisationProvider->GetString("HC_STRING"));
        // The confirmation keeps the cost quoted here, so the player pays the price shown even if
        // the cooldown has run on meanwhile. A cost of zero asks nothing and recharges at once.
        _dialogManager->OpenBasicDialog(text,
                                        [self, cost, OnComplete] {
                                            if (PollenFlowerBeeEntity* bee = self.get())
                                                bee->SpendRecharge(cost, OnComplete);
                                        },
                                        {}, {});
        return;
    }
    // 5.
    RechargeAbility();
    if (OnComplete) OnComplete();
}

void PollenFlowerBeeEntity::SpendRecharge(int cost, const Action& OnComplete) {
    // A confirmation repeated, or one that comes after the cooldown ended, buys nothing.
    RefreshAbilityInUse();
    if (!data.abilityInUse) return;
    // The balance is tested again because it may have changed while the dialog was open.
    if (_playerInventory->GetHC() < cost) {
        _dialogManager->OpenBuyHCDialog();
        return;
    }
    _playerInventory->ModifyHC(-cost, "rechargeAbility__ :: name: " + _abilityID, 1);
    RechargeAbility();
    if (OnComplete) OnComplete();
}

void PollenFlowerBeeEntity::RechargeAbility() {
    // Ages the stamp by the time still left: a stamp of 1000 with 300 left becomes 700. The lower
    // limit of zero keeps an expired cooldown from moving the stamp forward.
    data.abilityTimeStamp -= std::max<std::int64_t>(AbilityTimeLeft(), 0);
    SaveRecord();
    RefreshAbilityInUse();
    RefreshAbilityGlow();
}

void PollenFlowerBeeEntity::VideoHurryButton() {
    // Takes off a fixed amount, not the whole rest, so the ability may still be in use afterwards.
    // The refreshed flag decides, and the glow follows it.
    data.abilityTimeStamp -= VIDEO_HURRY_MINUTES;
    SaveRecord();
    RefreshAbilityInUse();
    RefreshAbilityGlow();
    _staticInterfaceLayer->OpenBottomButtons();
}

}  // namespace Glissom::Entities
