/*
 * Drives a wedge's fades and its win show as routines that advance by the frame's time. The caller
 * places the wedge with SetPostion, whose stored angle is what the show later uses to turn the
 * wedge upright and to put it back. Turns are relative, so the code either subtracts what was
 * already applied or resets the rotation first. A win moves the wedge under the blocker, holds it
 * there, and returns it through ReturnHome, which a show cut short uses too.
 */
#include "platform/UI/VideoMenu/PrizeWedge.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

namespace {

void SetGraphicAlpha(eng::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->color.a = alpha;
}

float FrameDelta() {
    return eng::engine().time().delta;
}

}  // namespace

// The backing art is cleared here for both kinds of wedge, since SetOpacity reaches it only on the
// older wheel. The newer wheel's show position is half the first child's height, downwards: a
// child at y 200 gives y -100.
void PrizeWedge::onStart() {
    SetOpacity(0.0f);
    SetGraphicAlpha(_wedgeSprite.get(), 0.0f);
    const eng::SceneObject* first = sceneObject().child(0);
    const float firstY = first != nullptr ? first->transform().localPosition().y : 0.0f;
    _inversePostition = {0.0f, -0.5f * firstY};
}

void PrizeWedge::SetOpacity(float alpha) {
    _opacity = alpha;
    SetGraphicAlpha(_rewardIcon.get(), alpha);
    SetGraphicAlpha(_amountLabel.get(), alpha);
    if (IsLegacyWedge) SetGraphicAlpha(_wedgeSprite.get(), alpha);
}

float PrizeWedge::FadeTarget() const {
    if (_isActive) return 1.0f;
    return IsLegacyWedge ? 0.5f : 0.0f;
}

// A running fade is stopped first, so two routines never write the same alphas in turn.
void PrizeWedge::FadeWedge(bool fadeIn, float delay) {
    if (_fade.valid()) stopRoutine(_fade);
    _fade = startRoutine(Fade(fadeIn, delay));
}

eng::Routine PrizeWedge::Fade(bool fadeIn, float delay) {
    if (delay > 0.0f) {
        eng::WaitForSeconds wait{delay};
        co_yield std::move(wait);
    }
    // Read after the delay, so a SetWedgeActive call made during the wait still decides this fade.
    const float target = FadeTarget();
    float passed = 0.0f;
    while (passed < FadeSeconds) {
        // Clamping makes the last step land exactly on the target: an inactive older wedge is at
        // 0.25 after 0.25 s and at 0.5 when the fade ends.
        passed = std::min(passed + FrameDelta(), FadeSeconds);
        const float share = passed / FadeSeconds * target;
        SetOpacity(fadeIn ? share : 1.0f - share);
        if (passed < FadeSeconds) co_yield nullptr;
    }
}

void PrizeWedge::SetRewardUI(std::shared_ptr<eng::Sprite> rewardIcon, int amount) {
    if (eng::Image* image = _rewardIcon.get()) image->sprite = std::move(rewardIcon);
    if (eng::RichLabel* label = _amountLabel.get()) label->text = std::to_string(amount);
}

void PrizeWedge::SetWedgeColour(eng::Color colour) {
    eng::Image* art = _wedgeSprite.get();
    if (art == nullptr) return;
    // The tint keeps the fade's alpha.
    const float alpha = art->color.a;
    art->color = colour;
    art->color.a = alpha;
}

// Shows the art at full alpha, because on the newer wheel no fade ever raises it. It has to come
// after onStart, which would set that alpha back to 0.
void PrizeWedge::SetBackingSprite(std::shared_ptr<eng::Sprite> backingSprite) {
    eng::Image* art = _wedgeSprite.get();
    if (art == nullptr) return;
    art->sprite = std::move(backingSprite);
    art->color.a = 1.0f;
}

void PrizeWedge::Turn(float clockwiseDegrees) {
    // A positive angle about z turns counter-clockwise, hence the minus sign.
    eng::Transform& place = sceneObject().transform();
    place.setLocalRotation(eng::Quaternion::angleAxis(-clockwiseDegrees, {0.0f, 0.0f, 1.0f}) *
                           place.localRotation());
}

// Adds angle to the turn the wedge already has but stores only angle, so a wedge that is placed
// again needs its rotation reset first, as ReturnHome does.
void PrizeWedge::SetPostion(float angle) {
    eng::Transform& place = sceneObject().transform();
    place.setLocalPosition({0.0f, 0.0f, place.localPosition().z});
    Turn(angle);
    _angle = angle;
}

float PrizeWedge::ZAngle() const {
    const eng::Quaternion turn = sceneObject().transform().localRotation();
    // For a turn about z alone, z and w are the sine and cosine of half the angle. A clockwise 90
    // gives atan2 of -45 degrees, times -2 is 90; a clockwise 270 comes out of the wrapping as
    // -90.
    float degrees = -2.0f * std::atan2(turn.z, turn.w) / eng::Quaternion::kDegToRad;
    while (degrees <= -180.0f) degrees += 360.0f;
    while (degrees > 180.0f) degrees -= 360.0f;
    return degrees;
}

void PrizeWedge::PlayRewardAnimation(std::function<void()> OnComplete, float extraAngle,
                                     eng::Ref<eng::Image> blocker) {
    if (_present.valid()) stopRoutine(_present);
    _present = startRoutine(Present(std::move(OnComplete), extraAngle, std::move(blocker)));
}

eng::Routine PrizeWedge::Present(std::function<void()> onComplete, float extraAngle,
                                 eng::Ref<eng::Image> blocker) {
    _presenting = true;
    // Taken before the move under the blocker, as afterwards the parent would no longer be the
    // wheel.
    _home = eng::Ref<eng::SceneObject>(sceneObject().parent());
    // Above the darkened wheel while it is shown.
    if (eng::Image* shade = blocker.get()) sceneObject().setParent(&shade->sceneObject(), true);

    // Upright: the older wheel turns back at once and then by the spin's overshoot; the newer one turns
    // the short way round during the show.
    float showTurn = 0.0f;
    if (IsLegacyWedge) {
        Turn(-_angle);
        showTurn = -extraAngle;
    } else {
        // At 300 degrees the wedge turns 60 clockwise, at 60 it turns 60 back; neither exceeds
        // half a turn.
        showTurn = _angle > 180.0f ? 360.0f - _angle : -_angle;
    }
    // Read after the change of parent, so start and end are both in the blocker's space when there
    // is one.
    const eng::Vector3 start = sceneObject().transform().localPosition();
    const eng::Vector2 end = IsLegacyWedge ? _animPosition : _inversePostition;
    const float blockerStart = blocker ? blocker.get()->color.a : 0.0f;
    float passed = 0.0f;
    float turned = 0.0f;
    while (passed < PresentSeconds) {
        passed = std::min(passed + FrameDelta(), PresentSeconds);
        const float share = passed / PresentSeconds;
        if (eng::Image* shade = blocker.get())
            shade->color.a = blockerStart + (BlockerShownAlpha - blockerStart) * share;
        // Only the part not yet applied is turned: with a show turn of 60, a share of 0.5 has
        // given 30, and 0.75 adds 15.
        Turn(showTurn * share - turned);
        turned = showTurn * share;
        sceneObject().transform().setLocalPosition(
            {start.x + (end.x - start.x) * share, start.y + (end.y - start.y) * share, start.z});
        if (passed < PresentSeconds) co_yield nullptr;
    }

    // Presented: the rays come up while the wedge is held there.
    if (eng::Image* rays = _rewardRays.get()) {
        rays->color.a = 0.0f;
        rays->sceneObject().setActive(true);
    }
    // The rays' fade counts towards the hold: they are full after 0.5 s and stay so for the
    // remaining 1.5 s.
    float held = 0.0f;
    while (held < HoldSeconds) {
        co_yield nullptr;
        held += FrameDelta();
        if (eng::Image* rays = _rewardRays.get()) rays->color.a = std::min(held / RaysSeconds, 1.0f);
    }

    // The wedge is home and no longer presenting before the completion runs, so the completion may
    // refresh the wheel. From here on StopRewardAnimation does nothing, and the blocker's fade-out
    // runs to its end.
    ReturnHome();
    if (onComplete) onComplete();

    // Looked up again because the completion may have changed or destroyed the blocker; the loop
    // below also ends once it is gone.
    const float shown = blocker ? blocker.get()->color.a : 0.0f;
    float out = 0.0f;
    while (out < BlockerOutSeconds && blocker) {
        co_yield nullptr;
        out = std::min(out + FrameDelta(), BlockerOutSeconds);
        if (eng::Image* shade = blocker.get()) shade->color.a = shown * (1.0f - out / BlockerOutSeconds);
    }
    if (eng::Image* shade = blocker.get()) shade->sceneObject().setActive(false);
    if (eng::Image* rays = _rewardRays.get()) rays->sceneObject().setActive(false);
}

// Moves the wedge only if a show has taken it off the wheel, and gives it back its place among its
// siblings. The rotation is cleared before SetPostion, which would otherwise add the angle to the
// show's turn. Hiding the rays is left to the callers.
void PrizeWedge::ReturnHome() {
    if (eng::SceneObject* parent = _home.get(); parent != nullptr && sceneObject().parent() != parent) {
        sceneObject().setParent(parent, false);
        sceneObject().setSiblingIndex(index);
    }
    sceneObject().transform().setLocalRotation(eng::Quaternion::identity());
    SetPostion(_angle);
    _presenting = false;
}

// Leaves the blocker as the show had it, so whoever stops a show must hide the blocker too.
void PrizeWedge::StopRewardAnimation() {
    if (!_presenting) return;
    if (_present.valid()) stopRoutine(_present);
    _present = {};
    ReturnHome();
    if (eng::Image* rays = _rewardRays.get()) rays->sceneObject().setActive(false);
}

}  // namespace VerrinGamePlatform::UI
