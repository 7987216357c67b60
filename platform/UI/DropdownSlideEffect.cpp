/*
 * Moves a list between two stored positions, one list height apart. onStart measures them, so it
 * has to run before the first slide; SlideDown and SlideUp then pass them to Slide in opposite
 * order.
 */
#include "platform/UI/DropdownSlideEffect.h"

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Utilities::CoroutineUtils;

void DropdownSlideEffect::onStart() {
    eng::UiRect* list = sortByList.get();
    if (list == nullptr) return;
    sortByListOriginalSize = list->sizeDelta();
    sortByListUpPosition = list->anchoredPosition();
    // With a list 300 high resting at y = -40, the down position is y = -340; x is unchanged.
    sortByListDownPosition = {sortByListUpPosition.x, sortByListUpPosition.y - sortByListOriginalSize.y};
}

void DropdownSlideEffect::HandleToggle(bool active) {
    if (active) {
        SlideDown();
    } else {
        SlideUp();
    }
}

void DropdownSlideEffect::SlideDown() {
    // The list has to be active before it moves, because SlideUp leaves it inactive at the end.
    if (eng::UiRect* list = sortByList.get()) list->sceneObject().setActive(true);
    Slide(sortByListUpPosition, sortByListDownPosition, false);
}

void DropdownSlideEffect::SlideUp() {
    Slide(sortByListDownPosition, sortByListUpPosition, true);
}

void DropdownSlideEffect::Slide(eng::Vector2 from, eng::Vector2 to, bool deactivateAfter) {
    if (!isActiveAndEnabled()) return;
    const eng::Ref<eng::UiRect> list = sortByList;
    // The rectangle's anchored position moves, which the transform's position does not carry.
    startRoutine(CoroutineUtils::FadeAction(
        [list, from, to](float p) {
            // Halfway, at p = 0.5, a slide from y = -40 to -340 stands at -190. The Ref is looked
            // up at each step because the list may go away during the slide.
            if (eng::UiRect* rect = list.get()) rect->setAnchoredPosition(from + (to - from) * p);
        },
        slideTime, 0.0f, 1.0f,
        [this, deactivateAfter] {
            if (deactivateAfter) DeactivateAfterAnimation();
        },
        Easing::Sinusoidal::InOut));
}

void DropdownSlideEffect::DeactivateAfterAnimation() {
    if (eng::UiRect* list = sortByList.get()) list->sceneObject().setActive(false);
}

}  // namespace VerrinGamePlatform::UI
