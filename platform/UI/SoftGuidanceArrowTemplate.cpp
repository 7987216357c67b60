/*
 * Places an arrow at a world object's screen point, kept inside the padded screen edges, and turns
 * its pointer towards that object. TrackGuidanceObject stores the target and restarts the fade-in
 * routine; onUpdate then reads the same Ref every frame, so a target that is gone leaves the arrow
 * where it stood. The text flash is a separate routine that touches the label alone.
 */
#include "platform/UI/SoftGuidanceArrowTemplate.h"

#include <cmath>

#include "engine/Camera/Camera.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

namespace {

constexpr int FadeInSteps = 60;  // 0, 0.01, ... 0.59: the last step below 0.6
constexpr float FadeInStep = 0.01f;
constexpr float FlashTime = 0.8f;
constexpr float FlashLowAlpha = 0.7f;

}  // namespace

void SoftGuidanceArrowTemplate::onCreate() {
    setTicks(eng::TickUpdate);
}

void SoftGuidanceArrowTemplate::TrackGuidanceObject(eng::SceneObject* target) {
    _targetTransform = target;
    // The target is stored even while the arrow is hidden, but no fade starts then, so a caller
    // who wants the fade shows the layer first.
    if (!sceneObject().activeInHierarchy()) return;
    // A new target fades in from the start again, not alongside the last fade.
    if (_fadeIn.valid()) stopRoutine(_fadeIn);
    _fadeIn = startRoutine(FadeIn());
}

// One step a frame, whatever the frame rate.
eng::Routine SoftGuidanceArrowTemplate::FadeIn() {
    for (int step = 0; step < FadeInSteps; ++step) {
        if (eng::Image* image = ArrowImage.get()) image->color.a = static_cast<float>(step) * FadeInStep;
        co_yield nullptr;
    }
}

void SoftGuidanceArrowTemplate::FadeInOut() {
    if (!_text || !isActiveAndEnabled()) return;
    flashing = true;
    startRoutine(Flash());
}

eng::Routine SoftGuidanceArrowTemplate::Flash() {
    bool up = true;
    // A text gone ends the flash (a fade of a missing label would end within its first step).
    while (_text) {
        eng::Routine step = Utilities::CoroutineUtils::FadeText(_text, FlashTime, up ? 1.0f : FlashLowAlpha, {},
                                                                Easing::Sinusoidal::InOut);
        co_yield std::move(step);
        up = !up;
    }
}

void SoftGuidanceArrowTemplate::onUpdate() {
    const eng::SceneObject* target = _targetTransform.get();
    eng::UiRect* rect = _rectTransform.get();
    const eng::Camera* camera = eng::Camera::main();
    if (target == nullptr || rect == nullptr || camera == nullptr) return;
    const eng::Vector3 t = camera->worldToScreenPoint(target->transform().position());
    eng::Transform& pointer = rect->sceneObject().transform();
    // Measured from where the pointer stands before this frame's move to the unclamped point, so
    // it still points outwards when the object is off screen. A direction of (1, 0) gives 0
    // degrees and (0, 1) gives 90; a near-zero distance becomes the zero vector and angle 0.
    eng::Vector3 d = t - pointer.position();
    d = d.magnitude() > 1e-5f ? d * (1.0f / d.magnitude()) : eng::Vector3{};
    pointer.setRotation(
        eng::Quaternion::angleAxis(std::atan2(d.y, d.x) / eng::Quaternion::kDegToRad, {0.0f, 0.0f, 1.0f}));
    const auto width = static_cast<float>(eng::display().width());
    const auto height = static_cast<float>(eng::display().height());
    // With a padding of 50 on a screen 1000 pixels wide, x = 1400 becomes 950 and x = -200 becomes
    // 50.
    float x = std::fmax(t.x, _edgePadding);
    if (!(x < width - _edgePadding)) x = width - _edgePadding;
    float y = std::fmax(t.y, _edgePadding);
    if (!(y < height - _edgePadding)) y = height - _edgePadding;
    eng::Transform& own = sceneObject().transform();
    own.setPosition({x, y, t.z});
    // The position set above carries the target's depth, so the local z is put back to 0
    // afterwards to stay in the layer's plane.
    eng::Vector3 local = own.localPosition();
    local.z = 0.0f;
    own.setLocalPosition(local);
}

}  // namespace VerrinGamePlatform::UI
