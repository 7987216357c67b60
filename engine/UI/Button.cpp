/*
 * Turns pointer events into a pressed flag and listener calls, with isInteractable deciding afresh
 * at the press and again at the click.
 */
#include "engine/UI/Button.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Group.h"

namespace eng {

bool Button::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const SceneObject* o = &sceneObject(); o != nullptr; o = o->parent()) {
        const Group* group = o->getComponent<Group>();
        if (group != nullptr && !group->interactable) return false;
    }
    return true;
}

void Button::invoke() {
    if (isInteractable()) onClick();
}

void Button::onPointerDown(const PointerEventData&) {
    // A press on a button that is not interactable leaves the flag false.
    pressed_ = isInteractable();
}

void Button::onPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Button::onPointerClick(const PointerEventData&) {
    invoke();
}

}  // namespace eng
