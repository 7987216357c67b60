#pragma once
// Where an icon and the text beside it go so that icon, gap and text sit centred together in their
// container: the text's rectangle takes the width the icon and the gap leave, and the icon stands the gap
// before the first visible character of a text centred in that rectangle. Plain functions.
#include "engine/Maths/Vector2.h"

namespace eng {

class RichLabel;

struct IconTextPlacement {
    Vector2 textSize;
    float textX = 0.0f;
    float iconX = 0.0f;
};

class IconTextSpacing {
public:
    // With the icon shown: the text rectangle is (container width − icon width − spacing) wide at x
    // (icon width + spacing) / 2, and the icon at −icon width − spacing + (rectangle width − text width)
    // / 2. Without it the text takes the whole container at x 0 (iconX stays 0).
    static IconTextPlacement place(Vector2 container, bool iconShown, float iconWidth, float spacing,
                                   float renderedTextWidth);
    // The width of the label's visible characters, laid out from its font record.
    static float renderedWidth(const RichLabel& label);
};

}  // namespace eng
