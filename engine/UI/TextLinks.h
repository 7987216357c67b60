#pragma once
// Which <link> of a rich label lies under a screen point, with the deterministic measures of TextLayout:
// the shown text starts at the upper-left corner of the label's rectangle (see ScreenRects), each UTF-16
// unit is one advance wide and each line one line height high. A screen-space label: no camera.
#include "engine/Maths/Vector2.h"

namespace eng {

class RichLabel;

class TextLinks {
public:
    // The index of the link (in text order) with a character under the point, or -1: also without a
    // font record, a rectangle, or rich text.
    static int findIntersectingLink(const RichLabel& label, Vector2 screenPoint);
};

}  // namespace eng
