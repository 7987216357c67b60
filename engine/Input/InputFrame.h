#pragma once
// What one frame of scripted input holds: the touches (their deltas are worked out from the frame
// before), the mouse buttons held (0 left, 1 right, 2 middle; pressed and released follow from the
// frame before), the mouse position (kept from the frame before when not given), the "Mouse X" and
// "Mouse Y" axes (when not given: the mouse's movement in pixels times 0.1), the wheel's scroll and
// the keys. A plain value.
#include <array>
#include <optional>
#include <vector>

#include "engine/Input/TouchPhase.h"
#include "engine/Maths/Vector2.h"

namespace eng {

struct InputFrame {
    struct Finger {
        int fingerId = 0;
        Vector2 position;
        TouchPhase phase = TouchPhase::Began;
    };

    std::vector<Finger> touches;
    std::array<bool, 3> mouseHeld{};
    std::optional<Vector2> mousePosition;
    std::optional<Vector2> mouseAxes;
    Vector2 scroll;
    // Escape (the back button) went down in this frame.
    bool escape = false;
    // Some key other than the mouse buttons is held.
    bool keyHeld = false;
};

}  // namespace eng
