/*
 * Places a toast, fades its label and bar in or out, and runs its timed hiding and its flashing.
 * SetVisible and ShowToastForAMoment both go through SetVisibleSeperate, which cancels a pending
 * hide, settles instant and already finished cases itself, and leaves the rest to one Fade
 * routine. The fade ends by setting the enabled states and, when the label is to flash, starting
 * Flash. ShowToastForAMoment must therefore start its wait after the showing call.
 */
#include "platform/UI/ToastTemplate.h"

#include <cmath>
#include <utility>

#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/Engine.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/UI/WorldWidgets.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Utilities::CoroutineUtils;

// At 0 degrees k is 0 and the offset comes back unchanged. At 90 degrees the cosine is 0 and k is
// 1, so (1, 2) is first stretched to (2, 4) and then turned to (-4, 2). The z value passes
// through.
eng::Vector3 ToastTemplate::TurnedOffset(eng::Vector3 offset, float zDegrees) {
    const float theta = zDegrees * eng::Quaternion::kDegToRad;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    const float k = std::fabs(1.0f - c);
    const float x = offset.x * (1.0f + k);
    const float y = offset.y * (1.0f + k);
    return {c * x - s * y, s * x + c * y, offset.z};
}

void ToastTemplate::AddToastToGameObject(eng::SceneObject& parent, ToastDisplayType toastType,
                                         eng::Vector3 offset, bool enableBar, bool flashText) {
    if (VerrinConstants::DisableAllHudElements()) return;
    SetVisible(false, true, true, true);
    eng::SceneObject& root = WorldWidgets::AttachUpright(sceneObject(), parent);
    root.transform().setLocalPosition(TurnedOffset(offset, WorldWidgets::ZDegrees(root)));
    if (progressbar.get() != nullptr) enableProgressBar = enableBar;
    flashLabelText = flashText;
    ToastType = toastType;
}

void ToastTemplate::SetOffset(eng::Vector3 offset) {
    // A toast that is not attached yet has no parent, so it is moved itself.
    eng::SceneObject* placed = sceneObject().parent();
    if (placed == nullptr) placed = &sceneObject();
    placed->transform().setLocalPosition(TurnedOffset(offset, WorldWidgets::ZDegrees(*placed)));
}

void ToastTemplate::SetVisible(bool visible, bool instant, bool includeBar, bool includeLabel) {
    SetVisibleSeperate(visible, visible, instant, includeBar, includeLabel, {});
}

bool ToastTemplate::BarTakesPart(bool includeBar) const {
    return includeBar && enableProgressBar && progressbar.get() != nullptr;
}

void ToastTemplate::StopRoutine(eng::RoutineHandle& handle) {
    // The member is emptied as the handle is taken, so no stopped routine stays behind in it.
    stopRoutine(std::exchange(handle, {}));
}

void ToastTemplate::SetVisibleSeperate(bool labelVisible, bool barVisible, bool instant, bool includeBar,
                                       bool includeLabel, Action onComplete) {
    if (VerrinConstants::DisableAllHudElements() || (!includeBar && !includeLabel)) return;
    StopRoutine(delayRoutine);
    // True only with a live progress bar, which is why progress is used below without another null
    // check.
    const bool bar = BarTakesPart(includeBar);
    eng::WorldText* text = label.get();
    SpriteProgressBar* progress = progressbar.get();
    const bool labelOn = text != nullptr && text->enabled();
    const bool barOn = progress != nullptr && progress->Enabled();
    if (instant) {
        if (includeLabel && !labelVisible && text != nullptr) text->setEnabled(false);
        if (bar && !barVisible) progress->SetEnabled(false);
        if (!labelVisible || !barVisible) {
            StopRoutine(fadeRoutine);
            if (onComplete) onComplete();
            return;
        }
        // Both are already showing: nothing is left to change, but the caller's action is still
        // owed.
        if (labelOn && barOn) {
            if (onComplete) onComplete();
            return;
        }
    } else if (labelVisible && labelOn && barVisible && barOn) {
        if (onComplete) onComplete();
        return;
    }
    // Enabled before the fade, also when fading out, because the fade changes just the alpha until
    // its last pass.
    if (includeLabel && text != nullptr) text->setEnabled(true);
    if (bar) progress->SetEnabled(true);
    StopRoutine(fadeRoutine);
    if (sceneObject().activeInHierarchy() && enabled())
        fadeRoutine = startRoutine(
            Fade(barVisible, labelVisible, includeBar, includeLabel, barVisible, labelVisible, std::move(onComplete)));
}

eng::Routine ToastTemplate::Fade(bool barIn, bool labelIn, bool includeBar, bool includeLabel, bool barVisible,
                                 bool labelVisible, Action onComplete) {
    const bool bar = BarTakesPart(includeBar);
    float elapsed = 0.0f;
    for (;;) {
        // With frames of 0.1 s the first pass has p = 0.2: alpha 0.2 when fading in, 0.8 when
        // fading out. The handles are read again on each pass, as either widget may be freed
        // between frames.
        elapsed += eng::engine().time().delta;
        const float p = elapsed / FadeTime;
        if (eng::WorldText* text = label.get(); includeLabel && text != nullptr)
            GraphicExtensions::SetAlpha(*text, labelIn ? p : 1.0f - p);
        if (SpriteProgressBar* progress = progressbar.get(); bar && progress != nullptr)
            progress->SetAlpha(barIn ? p : 1.0f - p);
        if (elapsed >= FadeTime) break;
        co_yield nullptr;
    }
    if (eng::WorldText* text = label.get(); includeLabel && text != nullptr) text->setEnabled(labelVisible);
    if (SpriteProgressBar* progress = progressbar.get(); bar && progress != nullptr)
        progress->SetEnabled(barVisible);
    if (onComplete) onComplete();
    co_yield nullptr;
    if (flashLabelText) StartFlash();
}

void ToastTemplate::ShowToastForAMoment(bool instant, bool includeBar, bool includeLabel, bool fadeOutBar) {
    if (VerrinConstants::DisableAllHudElements()) return;
    SetVisibleSeperate(true, true, instant, includeBar, includeLabel, {});
    // The call above returns before its own stop when neither part is included, so an earlier wait
    // is ended here as well.
    StopRoutine(delayRoutine);
    if (!isActiveAndEnabled()) return;
    delayRoutine = startRoutine(CoroutineUtils::DelayAction(ShowTime, [this, instant, includeBar, includeLabel,
                                                                      fadeOutBar] {
        // The wait has run out: it is no longer one to stop.
        delayRoutine = {};
        // This begins by stopping delayRoutine, which would be the routine running this very call
        // had the handle not been cleared. With fadeOutBar false the bar stays up.
        SetVisibleSeperate(false, false, instant, fadeOutBar && includeBar, includeLabel, {});
    }));
}

void ToastTemplate::SetLabelScale(float scale) {
    if (eng::WorldText* text = label.get()) text->sceneObject().transform().setLocalScale({scale, scale, scale});
}

void ToastTemplate::SetLabelFontSize(float size) {
    if (eng::WorldText* text = label.get()) text->fontSize = size;
}

void ToastTemplate::SetFlashText(bool flashText) {
    if (VerrinConstants::DisableAllHudElements()) return;
    flashLabelText = flashText;
    if (flashText) StartFlash();
}

void ToastTemplate::FadeInOut() {
    if (flashLabelText) StartFlash();
}

void ToastTemplate::StartFlash() {
    if (isActiveAndEnabled()) startRoutine(Flash());
}

eng::Routine ToastTemplate::Flash() {
    bool up = true;
    // The flag is read between steps, so switching it off lets the running half second finish. The
    // alpha goes to 1 first, then to 0.7, and so on in turn.
    while (flashLabelText) {
        eng::Routine step = CoroutineUtils::FadeText(eng::Ref<eng::RichLabel>(label.get()), FlashTime,
                                                     up ? 1.0f : FlashLowAlpha, {}, Easing::Sinusoidal::InOut);
        co_yield std::move(step);
        up = !up;
    }
}

void ToastTemplate::RemoveToastFromGameObject() {
    SetVisible(false, true, true, true);
    sceneObject().destroy();
}

}  // namespace VerrinGamePlatform::UI
