#pragma once
// A vertical layout group as plain data: the padding its children keep from the edges of its object's
// rectangle and the space between them. The headless interface draws nothing, so nothing reads them to
// place the children; the dialogs set them as the screens expect.
#include "engine/Scene/Component.h"
#include "engine/UI/RectOffset.h"

namespace eng {

class VerticalLayout : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
};

}  // namespace eng
