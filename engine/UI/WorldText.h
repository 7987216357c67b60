#pragma once
// A text-mesh label drawn in the world rather than on an interface canvas: a RichLabel with its own
// rectangle (size, and the edge offsets the rectangle keeps from its anchors) and the sorting group that
// orders it among the sprites. Measured by the same deterministic layout as every label. Plain data.
#include <string>

#include "engine/Maths/Vector2.h"
#include "engine/UI/RichLabel.h"

namespace eng {

class WorldText : public RichLabel {
public:
    // The label's rectangle in world units.
    Vector2 size{20.0f, 5.0f};
    // The lower-left and upper-right edges' distances from the anchors.
    Vector2 offsetMin;
    Vector2 offsetMax;
    // The sorting group the text is drawn in.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The laid-out lines' heights added up; 0 for a text that shows nothing.
    float totalLineHeight() const;
};

}  // namespace eng
