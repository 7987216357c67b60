/*
 * Runs two timelines on the owner from the same moment: rise, wait, ending and fade follow one
 * another through nested callbacks, while showing the value hangs on a timer of its own.
 */
#include "game/Effects/ValueRise.h"

#include <utility>

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WorldText.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

eng::Vector3 ValueRise::Top(const eng::Component& owner, float height) {
    eng::Vector3 top = owner.sceneObject().transform().localPosition();
    top.y += height;
    return top;
}

void ValueRise::SetLabelShown(const eng::Ref<eng::WorldText>& label, bool shown) {
    if (eng::WorldText* text = label.get()) text->setEnabled(shown);
}

void ValueRise::Start(eng::Component& owner, const eng::Ref<eng::WorldText>& label, Steps steps) {
    SetLabelShown(label, false);
    const eng::Vector3 start = owner.sceneObject().transform().localPosition();
    // Read before the move starts, so `show` gets the resting point and not wherever the spring
    // has carried the particle: local y 3 and height 2 give y 5.
    const eng::Vector3 top = Top(owner, steps.height);
    eng::Component* self = &owner;
    // Copied out because the callbacks run after this call has returned and `steps` is gone.
    const float wait = steps.waitDuration;
    const float fade = steps.fadeDuration;
    // The routines are the owner's: they never run after it has gone.
    owner.startRoutine(CoroutineUtils::MoveToPosition(
        eng::Ref<eng::SceneObject>(owner.sceneObject()), steps.moveDuration, {start.x, start.y},
        {top.x, top.y},
        [self, label, wait, fade, ending = std::move(steps.ending)] {
            self->startRoutine(CoroutineUtils::DelayAction(wait, [self, label, fade, ending] {
                if (ending) ending();
                self->startRoutine(CoroutineUtils::FadeText(eng::Ref<eng::RichLabel>(label.get()), fade, 0.0f,
                                                            {}, Easing::Sinusoidal::Out));
            }));
        },
        Easing::Elastic::Out));
    // With a move of 1 s and a wait of 0.5 s, showAfter must stay below 1.5 s for the label to
    // appear before its fade begins.
    owner.startRoutine(CoroutineUtils::DelayAction(steps.showAfter, [top, show = std::move(steps.show)] {
        if (show) show(top);
    }));
}

}  // namespace Glissom::Effects
