#pragma once
// What a pointer event tells its receiver: which pointer (-1 the left mouse button, else a finger id),
// where it is now and where it went down, in screen pixels. A plain value.
#include "engine/Maths/Vector2.h"

namespace eng {

struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    Vector2 pressPosition;
};

}  // namespace eng
