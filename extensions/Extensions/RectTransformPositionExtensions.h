#pragma once
// Stretching an interface rectangle over its parent by anchors and edge offsets. Each answers the
// rectangle it was given. Offsets are those of the rectangle's lower-left and upper-right corners from
// its anchors; `right` is written to the upper offset as given while `top` is negated, and the bottom
// form anchors to the top edge. (The rectangles carry no scale of their own yet, so the flat scale these
// would set is not kept.) Stateless; main thread only.
#include "engine/Maths/Vector2.h"

namespace eng {
class UiRect;
}

namespace Quorrel::Extensions {

class RectTransformPositionExtensions {
public:
    // Sets the anchored position (not the pivot) to (x, y).
    static eng::UiRect& SetPivot(eng::UiRect& rectTransform, float x, float y);
    static eng::UiRect& ExpandRectFull(eng::UiRect& rectTransform, float bottom, float left, float top,
                                       float right);
    static eng::UiRect& ExpandRectFull(eng::UiRect& rectTransform);
    static eng::UiRect& ExpandRectTop(eng::UiRect& rectTransform, float left, float top, float right,
                                      float height);
    static eng::UiRect& ExpandRectBottom(eng::UiRect& rectTransform, float left, float height, float right);
    // Keeps the current vertical offsets.
    static eng::UiRect& ExpandRectMiddle(eng::UiRect& rectTransform, float left, float right);

    // The corner offsets of a rectangle, and setting them (which moves its size and anchored position).
    static eng::Vector2 OffsetMin(const eng::UiRect& rectTransform);
    static eng::Vector2 OffsetMax(const eng::UiRect& rectTransform);
    static void SetOffsets(eng::UiRect& rectTransform, eng::Vector2 offsetMin, eng::Vector2 offsetMax);
};

}  // namespace Quorrel::Extensions
