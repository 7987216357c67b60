#pragma once
// The skeletal-animation skeleton as far as tints go: the colour (with alpha) the whole skeleton is
// drawn with. Plain data; the skeletal player grows around it.
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"

namespace eng {

class Skeleton : public Component {
public:
    Color color;
};

}  // namespace eng
