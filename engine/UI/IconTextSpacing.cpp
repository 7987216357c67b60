/*
 * Computes the placement from plain numbers, with the text width supplied by the caller;
 * renderedWidth can provide it from a label.
 */
#include "engine/UI/IconTextSpacing.h"

#include "engine/UI/RichLabel.h"

namespace eng {

IconTextPlacement IconTextSpacing::place(Vector2 container, bool iconShown, float iconWidth, float spacing,
                                         float renderedTextWidth) {
    IconTextPlacement placement;
    if (!iconShown) {
        placement.textSize = container;
        return placement;
    }
    // With a container 200 wide, an icon of 20, a gap of 10 and text of 100, this is 30: the text
    // rectangle is 170 wide at x 15, and the icon's x is -30 + 35 = 5.
    const float taken = iconWidth + spacing;
    placement.textSize = {container.x - taken, container.y};
    placement.textX = taken / 2.0f;
    placement.iconX = -iconWidth - spacing + (placement.textSize.x - renderedTextWidth) / 2.0f;
    return placement;
}

float IconTextSpacing::renderedWidth(const RichLabel& label) {
    return label.preferredWidth();
}

}  // namespace eng
