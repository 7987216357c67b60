/*
 * Moves, turns and sizes a pointer to match a target, asking the target afresh on each late
 * update. FollowTarget stores the target and activates the object; ResetWidget undoes both.
 * Becoming active runs onEnable, which may start the pulse, a routine that runs beside the
 * following and changes only the image's alpha.
 */
#include "platform/Tutorials/GuidanceWidget.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Tutorials/GuidanceTarget.h"

namespace VerrinGamePlatform::Tutorials {

void GuidanceWidget::onCreate() {
    setTicks(eng::TickLateUpdate);
}

eng::UiRect* GuidanceWidget::Rect() {
    if (eng::UiRect* kept = _rect.get()) return kept;
    eng::UiRect* found = sceneObject().getComponent<eng::UiRect>();
    if (found == nullptr) found = &sceneObject().addComponent<eng::UiRect>();
    _rect = *found;
    return found;
}

GuidanceTarget* GuidanceWidget::Target() const { return _target.get(); }

void GuidanceWidget::ResetWidget() {
    _target = {};
    // Lets the next onEnable start a new pulse.
    flashing = false;
    sceneObject().transform().setPosition({OUT_SCREEN_POS.x, OUT_SCREEN_POS.y, 0.0f});
    sceneObject().setActive(false);
}

void GuidanceWidget::FollowTarget(GuidanceTarget& guidanceTarget) {
    _target = guidanceTarget;
    // A negative ratio means not measured yet. The size is taken once, before Following first
    // resizes the rect; later it would no longer be the original.
    if (_originalXYRatio < 0.0f) {
        _originalSize = Rect()->sizeDelta();
        _originalXYRatio = _originalSize.y != 0.0f ? _originalSize.x / _originalSize.y : 1.0f;
    }
    sceneObject().setActive(true);
}

void GuidanceWidget::onEnable() {
    if (!flashing && flashSprite) FadeInOut();
}

void GuidanceWidget::FadeInOut() {
    if (_image.isMissing()) return;
    flashing = true;
    startRoutine(Pulse());
}

// Runs from the image's current alpha to 1, then between 0.7 and 1, each leg taking 0.8 seconds.
// Halfway from 1 to 0.7 the alpha is 0.85.
eng::Routine GuidanceWidget::Pulse() {
    constexpr float Leg = 0.8f;
    const float alphas[] = {1.0f, 0.7f};
    for (int leg = 0;; ++leg) {
        eng::Image* image = _image.get();
        if (image == nullptr) co_return;
        const float from = image->color.a;
        const float to = alphas[leg % 2];
        for (float t = 0.0f; t < Leg;) {
            co_yield nullptr;
            t += eng::engine().time().delta;
            // The image may have been destroyed during the wait, so it is looked up again.
            image = _image.get();
            if (image == nullptr) co_return;
            // Capping at 1 makes a leg end exactly on its alpha even after a long frame.
            const float k = Easing::Sinusoidal::InOut(t >= Leg ? 1.0f : t / Leg);
            image->color.a = from + (to - from) * k;
        }
    }
}

void GuidanceWidget::onLateUpdate() {
    GuidanceTarget* target = _target.get();
    if (target == nullptr || !target->sceneObject().activeInHierarchy()) {
        sceneObject().setActive(false);
        return;
    }
    Following();
}

void GuidanceWidget::Following() {
    GuidanceTarget* target = _target.get();
    if (target == nullptr) return;
    const GuidanceBounds b = target->GetScreenBounds();
    const eng::Quaternion rotation =
        RotateMode == RotateModes::Identity
            ? eng::Quaternion::identity()
            : target->GetRotation({OriginalRotation.x, OriginalRotation.y, 0.0f});
    eng::Transform& transform = sceneObject().transform();
    transform.setPosition(b.center);
    transform.setRotation(rotation);
    float w = 2.0f * b.extents.x;
    float height = 0.0f;
    if (ScaleMode == ScaleModes::FrozenY) {
        height = _originalSize.y;
    } else {
        height = 2.0f * b.extents.y;
        // Grows one side so the rect covers the bounds at its original ratio. Bounds of 250 by 250
        // become 500 by 250 at ratio 2, and 250 by 500 at ratio 0.5. The zero test guards the
        // division.
        if (height != 0.0f && w / height > _originalXYRatio) {
            height = w / _originalXYRatio;
        } else {
            w = height * _originalXYRatio;
        }
    }
    Rect()->setSizeDelta({w, height});
}

}  // namespace VerrinGamePlatform::Tutorials
