/*
 * Derives the scroll from the content's local position each time it is asked, so the position
 * itself is the only scroll state. The setters write that position and the getters read it back,
 * both through range(). Setters and the late update share notifyIfMoved, whose remembered position
 * keeps one move from being announced twice.
 */
#include "engine/UI/Scroller.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"

namespace eng {

void Scroller::onCreate() {
    // Asks for the late tick, where moves made without the setters are noticed.
    setTicks(TickLateUpdate);
}

float Scroller::range(int axis) const {
    const UiRect* shown = content.get();
    if (shown == nullptr) return 0.0f;
    const UiRect* view = viewport.get();
    if (view == nullptr) view = sceneObject().getComponent<UiRect>();
    const Vector2 contentSize = shown->size();
    const Vector2 viewSize = view != nullptr ? view->size() : Vector2{};
    const float excess = axis == 0 ? contentSize.x - viewSize.x : contentSize.y - viewSize.y;
    return std::max(0.0f, excess);
}

Vector2 Scroller::contentPosition() const {
    const UiRect* shown = content.get();
    if (shown == nullptr) return {};
    const Vector3 local = shown->sceneObject().transform().localPosition();
    return {local.x, local.y};
}

float Scroller::verticalNormalizedPosition() const {
    const float span = range(1);
    // Content that fits has no span to divide by, so it reads as being at the top.
    if (span <= 0.0f) return 1.0f;
    // With content 1000 high in a viewport of 400 the span is 600, and a local y of 150 reads as 1
    // - 0.25 = 0.75. Content dragged past either end still reads within 0 to 1.
    return std::clamp(1.0f - contentPosition().y / span, 0.0f, 1.0f);
}

float Scroller::horizontalNormalizedPosition() const {
    const float span = range(0);
    if (span <= 0.0f) return 0.0f;
    // Scrolling right moves the content left.
    return std::clamp(-contentPosition().x / span, 0.0f, 1.0f);
}

void Scroller::setVerticalNormalizedPosition(float value) {
    UiRect* shown = content.get();
    if (shown == nullptr) return;
    Transform& transform = shown->sceneObject().transform();
    Vector3 local = transform.localPosition();
    // The inverse of the getter: 0.75 over a span of 600 puts y at 150. With no span, y becomes 0
    // whatever the value.
    local.y = (1.0f - std::clamp(value, 0.0f, 1.0f)) * range(1);
    transform.setLocalPosition(local);
    notifyIfMoved();
}

void Scroller::setHorizontalNormalizedPosition(float value) {
    UiRect* shown = content.get();
    if (shown == nullptr) return;
    Transform& transform = shown->sceneObject().transform();
    Vector3 local = transform.localPosition();
    local.x = -std::clamp(value, 0.0f, 1.0f) * range(0);
    transform.setLocalPosition(local);
    notifyIfMoved();
}

void Scroller::stopMovement() {
    // Takes the present position as already seen, so a move not yet announced raises no event.
    lastPosition_ = contentPosition();
}

void Scroller::onLateUpdate() {
    notifyIfMoved();
}

void Scroller::notifyIfMoved() {
    const Vector2 now = contentPosition();
    if (now.x == lastPosition_.x && now.y == lastPosition_.y) return;
    // Stored before the event is raised, so a handler that calls a setter is compared with the new
    // position and does not repeat this one.
    lastPosition_ = now;
    onValueChanged(normalizedPosition());
}

}  // namespace eng
