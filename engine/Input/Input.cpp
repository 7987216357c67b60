/*
 * Turns scripted frames into the state the game polls. advanceFrame takes one frame per call and
 * keeps just enough of the previous one to work out touch deltas and button edges; the queries
 * only read the result.
 */
#include "engine/Input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

const Touch& Input::touch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::touch: no touch " + std::to_string(index));
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::mouseButton(int button) const {
    return button >= 0 && button < 3 && held_[static_cast<std::size_t>(button)];
}

bool Input::mouseButtonDown(int button) const {
    // mouseButton rejects numbers outside 0 to 2 first, so the index is in range.
    return mouseButton(button) && !heldBefore_[static_cast<std::size_t>(button)];
}

bool Input::mouseButtonUp(int button) const {
    return button >= 0 && button < 3 && !held_[static_cast<std::size_t>(button)] &&
           heldBefore_[static_cast<std::size_t>(button)];
}

float Input::axis(std::string_view name) const {
    if (name == "Mouse X") return axes_.x;
    if (name == "Mouse Y") return axes_.y;
    return 0.0f;
}

bool Input::anyKey() const {
    return keyHeld_ || held_[0] || held_[1] || held_[2];
}

void Input::advanceFrame() {
    InputFrame frame = script_.take();
    std::vector<Touch> next;
    next.reserve(frame.touches.size());
    for (const InputFrame::Finger& finger : frame.touches) {
        Touch t{finger.fingerId, finger.position, {}, finger.phase};
        // Matched by finger id: from (10, 5) to (13, 5) gives (3, 0). A finger that has just begun
        // keeps the default delta, even if its id was in use.
        if (finger.phase != TouchPhase::Began)
            for (const Touch& before : touches_)
                if (before.fingerId == finger.fingerId) t.deltaPosition = finger.position - before.position;
        next.push_back(t);
    }
    touches_ = std::move(next);

    // Must run before held_ is overwritten, since the pressed and released queries compare the two
    // arrays.
    heldBefore_ = held_;
    held_ = frame.mouseHeld;
    const Vector2 before = mousePosition_;
    if (frame.mousePosition) mousePosition_ = *frame.mousePosition;
    // Moving x from 100 to 130 gives 30 * 0.1 = 3.
    axes_ = frame.mouseAxes ? *frame.mouseAxes : (mousePosition_ - before) * MouseAxisPerPixel;
    scroll_ = frame.scroll;
    back_ = frame.escape;
    keyHeld_ = frame.keyHeld;
}

Input& input() {
    return engine().state().get<Input>();
}

}  // namespace eng
