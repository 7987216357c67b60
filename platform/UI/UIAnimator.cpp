/*
 * Moves or scales one holder object by tweens and gives callers a task to wait on. An in-animation
 * first puts the holder at its start and then tweens to rest, while an out-animation tweens from
 * wherever the holder stands. Both pass their tween to Animate, which ties the wait to the
 * animator's life. Without a holder the animations do nothing and return a finished task.
 */
#include "platform/UI/UIAnimator.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/TaskCancelAwaiter.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Display.h"
#include "extensions/Awaiting/TaskExtensions.h"

namespace VerrinGamePlatform::UI {

namespace {
// Being noreturn, it can close the functions below after their switch without a return value.
[[noreturn]] void BadType() { throw eng::ArgumentOutOfRangeException("animationType"); }
}  // namespace

float UIAnimator::CanvasScale() const {
    const eng::Canvas* canvas = _parentCanvas.get();
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

eng::SceneObject* UIAnimator::Holder() const {
    eng::UiRect* holder = _movementHolder.get();
    return holder != nullptr ? &holder->sceneObject() : nullptr;
}

eng::Vector2 UIAnimator::HolderSize() const {
    const eng::UiRect* holder = _movementHolder.get();
    return holder != nullptr ? holder->size() : eng::Vector2{};
}

// For a screen 1000 wide, a canvas scale of 2 and a holder 300 wide, FromRight gives x = 1000 + 2
// * 300 * 0.5 = 1300 and keeps the holder's current y. FromBottom keeps x and makes y negative in
// the same way. ScaleIn has no starting point of its own and gives zeros.
std::pair<float, float> UIAnimator::GetInitialPosition(AnimationIn type) const {
    const float s = CanvasScale();
    const eng::Vector2 size = HolderSize();
    const eng::SceneObject* holder = Holder();
    const eng::Vector3 at = holder != nullptr ? holder->transform().position() : eng::Vector3{};
    switch (type) {
    case AnimationIn::FromRight:
        return {static_cast<float>(eng::display().width()) + s * size.x * 0.5f, at.y};
    case AnimationIn::FromBottom:
        return {at.x, -(static_cast<float>(eng::display().height()) + s * size.y * 0.5f)};
    case AnimationIn::ScaleIn:
        return {0.0f, 0.0f};
    }
    BadType();
}

float UIAnimator::GetFinalPosition(AnimationOut type) const {
    const float s = CanvasScale();
    const eng::Vector2 size = HolderSize();
    // A whole screen plus half the holder's scaled size. With a width of 1000, a scale of 2 and a
    // holder 300 wide, ToRight ends at 1300 and ToLeft at -1300.
    const float across = static_cast<float>(eng::display().width()) + s * size.x * 0.5f;
    const float upDown = static_cast<float>(eng::display().height()) + s * size.y * 0.5f;
    switch (type) {
    case AnimationOut::ToLeft: return -across;
    case AnimationOut::ToRight: return across;
    case AnimationOut::ToTop: return upDown;
    case AnimationOut::ToBottom: return -upDown;
    case AnimationOut::ScaleOut: return 0.0f;
    }
    BadType();
}

void UIAnimator::SetToInitialSizeOrPosition(bool setBoth) { SetToInitialSizeOrPosition(_animationInType, setBoth); }

// With setBoth false, just the property this animation drives is set. A holder left at scale 0 by
// ScaleOut therefore stays at 0 through a slide, unless a call with setBoth true has put its scale
// back to 1 first.
void UIAnimator::SetToInitialSizeOrPosition(AnimationIn type, bool setBoth) {
    eng::SceneObject* holder = Holder();
    if (holder == nullptr) return;
    eng::Transform& transform = holder->transform();
    if (type == AnimationIn::ScaleIn) {
        transform.setLocalScale({0.0f, 0.0f, 0.0f});
        if (setBoth) transform.setPosition({0.0f, 0.0f, 0.0f});
        return;
    }
    const auto [x, y] = GetInitialPosition(type);
    transform.setPosition({x, y, 0.0f});
    if (setBoth) transform.setLocalScale({1.0f, 1.0f, 1.0f});
}

// The tween is taken by value so that it lives in the coroutine while the task is waiting, after
// the caller has returned.
eng::Task<> UIAnimator::Animate(eng::Tween tween) {
    co_await eng::withCancel(tween.completion(), destroyToken());
    // A tween that ended because the view is going was cut short, not finished.
    if (isPendingDestroy() || sceneObject().isPendingDestroy()) throw eng::OperationCanceledException();
}

eng::Task<> UIAnimator::AnimateInAsync(AnimationIn type, float duration, eng::Ease ease) {
    // Checked up front, since a missing holder would otherwise return before the value is ever
    // looked at. This function is no coroutine itself, so the exception leaves the call directly
    // and not through the task.
    if (type != AnimationIn::FromRight && type != AnimationIn::FromBottom && type != AnimationIn::ScaleIn)
        BadType();
    // The tweens below name an end value alone, so the holder must already stand at its start when
    // they are made.
    SetToInitialSizeOrPosition(type, false);
    eng::SceneObject* holder = Holder();
    if (holder == nullptr) return eng::completedTask();
    eng::Tween tween = type == AnimationIn::FromRight    ? eng::Tween::localMoveX(*holder, 0.0f, duration)
                       : type == AnimationIn::FromBottom ? eng::Tween::localMoveY(*holder, 0.0f, duration)
                                                         : eng::Tween::scale(*holder, eng::Vector3{1, 1, 1}, duration);
    tween.setEase(ease);
    return startTask(Animate(std::move(tween)));
}

eng::Task<> UIAnimator::AnimateOutAsync(AnimationOut type, float duration, eng::Ease ease) {
    // Comes before the holder check, so a value outside the enumeration throws even when there is
    // nothing to animate.
    const float end = GetFinalPosition(type);
    eng::SceneObject* holder = Holder();
    if (holder == nullptr) return eng::completedTask();
    // ToTop and ToBottom share the last branch; the sign of end tells them apart.
    eng::Tween tween = (type == AnimationOut::ToLeft || type == AnimationOut::ToRight)
                           ? eng::Tween::localMoveX(*holder, end, duration)
                       : type == AnimationOut::ScaleOut ? eng::Tween::scale(*holder, eng::Vector3{0, 0, 0}, duration)
                                                        : eng::Tween::localMoveY(*holder, end, duration);
    tween.setEase(ease);
    return startTask(Animate(std::move(tween)));
}

void UIAnimator::AnimateIn() { Quorrel::Awaiting::Forget(AnimateInAsync()); }

void UIAnimator::AnimateIn(AnimationIn type, float duration, eng::Ease ease) {
    Quorrel::Awaiting::Forget(AnimateInAsync(type, duration, ease));
}

void UIAnimator::AnimateOut() { Quorrel::Awaiting::Forget(AnimateOutAsync()); }

void UIAnimator::onDestroy() {
    // The holder may already be gone by now, and then there is nothing to kill.
    if (eng::SceneObject* holder = Holder()) eng::Tween::kill(*holder, false);
}

}  // namespace VerrinGamePlatform::UI
