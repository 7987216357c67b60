/*
 * Switches an entity's overhead mark between its three drawings and scales the whole mark in and
 * out. ShowMark activates the mark and one drawing without touching the scale; FadeIn and FadeOut
 * run a scaling routine and share _isShowing, so a second call in the same direction does nothing.
 */
#include "platform/UI/OverheadMark.h"

#include <string>

#include "engine/Logging/Log.h"
#include "engine/Scene/Routine.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Utilities::CoroutineUtils;

namespace {

const char* NameOf(OverheadMarkTypes type) {
    switch (type) {
        case OverheadMarkTypes::QuestionGold: return "QuestionGold";
        case OverheadMarkTypes::QuestionGrey: return "QuestionGrey";
        case OverheadMarkTypes::ExclamationGold: return "ExclamationGold";
        case OverheadMarkTypes::None: break;
    }
    return "None";
}

void Show(const eng::Ref<eng::SceneObject>& mark, bool shown) {
    if (eng::SceneObject* object = mark.get()) object->setActive(shown);
}

}  // namespace

void OverheadMark::ShowMark(OverheadMarkTypes markType) {
    if (VerrinConstants::DisableAllHudElements()) return;
    sceneObject().setActive(true);
    // Each drawing is set on every call, so the former one goes off without being remembered; None
    // turns all three off while the mark's own object stays active.
    Show(QuestionGold, markType == OverheadMarkTypes::QuestionGold);
    Show(QuestionGrey, markType == OverheadMarkTypes::QuestionGrey);
    Show(ExclamationGold, markType == OverheadMarkTypes::ExclamationGold);
    eng::logInfo(std::string("Overhead Mark Show Mark ") + NameOf(markType), this);
}

void OverheadMark::FadeIn() {
    if (_isShowing) return;
    if (isActiveAndEnabled())
        startRoutine(CoroutineUtils::ScaleTransform(eng::Ref<eng::SceneObject>(sceneObject()), _animationTime,
                                                    scaleOff, scaleOn, {}, Easing::Sinusoidal::In));
    // Set when the scaling is requested, not when it ends, so a FadeOut that comes during the
    // scale-in is still accepted.
    _isShowing = true;
}

void OverheadMark::FadeOut() {
    if (!_isShowing) return;
    if (isActiveAndEnabled())
        startRoutine(CoroutineUtils::ScaleTransform(eng::Ref<eng::SceneObject>(sceneObject()), _animationTime,
                                                    scaleOn, scaleOff, {}, Easing::Sinusoidal::Out));
    _isShowing = false;
}

}  // namespace VerrinGamePlatform::UI
