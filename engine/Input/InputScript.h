#pragma once
// The queue of input frames that a test (or the headless game) feeds in: the frame loop takes one at
// each frame's input step; once it is empty every frame has no input (no touches, no buttons held, the
// mouse where it was). The builders append whole gestures, one frame per point. Owned by Input.
// Main thread only.
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/Input/InputFrame.h"
#include "engine/Maths/Vector2.h"

namespace eng {

class InputScript {
public:
    void push(InputFrame frame) { frames_.push_back(std::move(frame)); }
    // Frames without input.
    void idle(int frames = 1);

    // One finger: down at the point, then up there in the next frame.
    void tap(Vector2 point, int fingerId = 0);
    // One finger: down at the first point, moved through the others (one frame each), up at the last.
    // A path of one point is a tap.
    void drag(const std::vector<Vector2>& path, int fingerId = 0);
    // Two fingers (ids 0 and 1): down at a0 and b0, moved in `steps` even frames to a1 and b1, then up.
    void pinch(Vector2 a0, Vector2 b0, Vector2 a1, Vector2 b1, int steps = 4);

    // The left mouse button: pressed at the point, released there in the next frame.
    void click(Vector2 point);
    // The left mouse button: pressed at the first point, held through the others, released at the last.
    void mouseDrag(const std::vector<Vector2>& path);
    // One frame of the wheel at the mouse's point.
    void scroll(Vector2 delta, Vector2 mousePoint);

    bool empty() const { return frames_.empty(); }
    std::size_t size() const { return frames_.size(); }
    void clear() { frames_.clear(); }

    // The next frame, or an empty one; taken by Input.
    InputFrame take();

private:
    std::deque<InputFrame> frames_;
};

}  // namespace eng
