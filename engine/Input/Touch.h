#pragma once
// One finger on the screen in this frame: its id, where it is (pixels from the lower-left corner), how
// far it moved since the last frame and its phase. A plain value.
#include "engine/Input/TouchPhase.h"
#include "engine/Maths/Vector2.h"

namespace eng {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace eng
