/*
 * Shows, places and hides a single arrow and runs its pulse. The factory names the view and sets
 * its hide flag; after that UpdateIndicator, called repeatedly by the panel, decides the state
 * afresh each time. The pulse handle doubles as the record of whether a pulse is running, and
 * destroying the view kills the pulse.
 */
#include "platform/UI/OffScreenIndicatorView.h"

#include <cmath>

#include "engine/Maths/Quaternion.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/LoopType.h"
#include "engine/Tween/Tween.h"

namespace VerrinGamePlatform::HUD {

OffScreenIndicatorView& OffScreenIndicatorView::Factory::Create() {
    throw eng::InvalidOperationException(
        "OffScreenIndicatorView must be provided with a target! Use Create(GameObject) instead!");
}

OffScreenIndicatorView& OffScreenIndicatorView::Factory::Create(eng::SceneObject& indicatorTarget,
                                                                bool hideIndicator) {
    // The qualified call goes to the base factory; an unqualified one without arguments would
    // reach the override above, which throws.
    OffScreenIndicatorView& view = eng::Factory<OffScreenIndicatorView>::Create();
    view.sceneObject().setName(NameFor(indicatorTarget));
    view.HideIndicator = hideIndicator;
    return view;
}

std::string OffScreenIndicatorView::NameFor(const eng::SceneObject& indicatorTarget) {
    return "Indicator \u27A1\uFE0F " + indicatorTarget.name();
}

void OffScreenIndicatorView::CleanUp() {
    sceneObject().destroy();
}

void OffScreenIndicatorView::onDestroy() {
    KillPulse();
}

// Resetting the handle matters as much as the kill: UpdateIndicator starts a new pulse when it
// finds the handle invalid. Calling this twice does no harm.
void OffScreenIndicatorView::KillPulse() {
    if (pulseSequence.valid()) pulseSequence.kill();
    pulseSequence = {};
}

void OffScreenIndicatorView::UpdateIndicator(bool isOnScreen, eng::Vector2 newScreenPosition,
                                             eng::Vector2 facingDirection) {
    eng::SceneObject& object = sceneObject();
    if (isOnScreen || HideIndicator) {
        // A hidden arrow's pulse would be stepped every frame for nothing: it stops, the arrow back at its
        // rest size, and the next showing starts a fresh one.
        if (pulseSequence.valid()) {
            KillPulse();
            if (eng::Image* arrow = arrowImage.get())
                arrow->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
        }
        object.setActive(false);
        return;
    }
    eng::Transform& transform = object.transform();
    transform.setPosition({newScreenPosition.x, newScreenPosition.y, 0.0f});
    // The arrow's right axis along the direction: a turn about the view axis.
    const float degrees = std::atan2(facingDirection.y, facingDirection.x) / eng::Quaternion::kDegToRad;
    // A direction of (0, 1) gives 90 degrees, which turns the right axis to point up.
    transform.setRotation(eng::Quaternion::angleAxis(degrees, {0.0f, 0.0f, 1.0f}));
    // Runs on each update while the arrow shows, so a valid pulse is left alone; starting one
    // every time would hold it at its first frame.
    if (!pulseSequence.valid()) {
        if (eng::Image* arrow = arrowImage.get()) {
            const eng::Ref<eng::SceneObject> pulsed(arrow->sceneObject());
            eng::Sequence pulse = eng::Sequence::create();
            pulse.append(eng::Tween::scale(pulsed, 1.2f, 0.5f).setEase(eng::Ease::InOutSine));
            pulse.append(eng::Tween::scale(pulsed, 1.0f, 0.5f).setEase(eng::Ease::InOutSine));
            // Repeats without end. The second half returns to size 1.0, where the first begins, so
            // the restart after one second shows no jump.
            pulse.setLoops(-1, eng::LoopType::Restart);
            pulseSequence = pulse;
        }
    }
    // Activated last, so the arrow appears already placed and turned.
    object.setActive(true);
}

}  // namespace VerrinGamePlatform::HUD
