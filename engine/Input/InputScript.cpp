/*
 * Writes gestures as runs of frames at the back of a queue that take empties from the front. tap
 * and click are the one-point cases of drag and mouseDrag. Gestures play one after another, as two
 * calls never share a frame.
 */
#include "engine/Input/InputScript.h"

#include <utility>

namespace eng {

namespace {
InputFrame oneFinger(int fingerId, Vector2 point, TouchPhase phase) {
    InputFrame frame;
    frame.touches.push_back({fingerId, point, phase});
    return frame;
}

InputFrame mouseAt(Vector2 point, bool held) {
    InputFrame frame;
    frame.mousePosition = point;
    frame.mouseHeld[0] = held;
    return frame;
}

Vector2 lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void InputScript::idle(int frames) {
    for (int i = 0; i < frames; ++i) frames_.emplace_back();
}

void InputScript::tap(Vector2 point, int fingerId) {
    drag({point}, fingerId);
}

// Three points give four frames: Began at the first, Moved at the second and third, Ended at the
// third again. An empty path adds nothing.
void InputScript::drag(const std::vector<Vector2>& path, int fingerId) {
    if (path.empty()) return;
    push(oneFinger(fingerId, path.front(), TouchPhase::Began));
    for (std::size_t i = 1; i < path.size(); ++i) push(oneFinger(fingerId, path[i], TouchPhase::Moved));
    push(oneFinger(fingerId, path.back(), TouchPhase::Ended));
}

void InputScript::pinch(Vector2 a0, Vector2 b0, Vector2 a1, Vector2 b1, int steps) {
    auto both = [](Vector2 a, Vector2 b, TouchPhase phase) {
        InputFrame frame;
        frame.touches.push_back({0, a, phase});
        frame.touches.push_back({1, b, phase});
        return frame;
    };
    push(both(a0, b0, TouchPhase::Began));
    // Starts at 1 because the Began frame already stands for t = 0; 4 steps give 0.25, 0.5, 0.75
    // and 1. With zero steps the loop is skipped, so nothing is divided by zero.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        push(both(lerp(a0, a1, t), lerp(b0, b1, t), TouchPhase::Moved));
    }
    push(both(a1, b1, TouchPhase::Ended));
}

void InputScript::click(Vector2 point) {
    mouseDrag({point});
}

void InputScript::mouseDrag(const std::vector<Vector2>& path) {
    if (path.empty()) return;
    for (const Vector2& point : path) push(mouseAt(point, true));
    // The release needs a frame of its own, because Input reports a button as up by comparing two
    // frames.
    push(mouseAt(path.back(), false));
}

void InputScript::scroll(Vector2 delta, Vector2 mousePoint) {
    InputFrame frame = mouseAt(mousePoint, false);
    frame.scroll = delta;
    push(std::move(frame));
}

InputFrame InputScript::take() {
    if (frames_.empty()) return {};
    InputFrame frame = std::move(frames_.front());
    frames_.pop_front();
    return frame;
}

}  // namespace eng
