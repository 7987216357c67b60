#pragma once
// A mesh drawn by a scene object, as the skeletal player's parts are: its place in the draw order
// (sorting layer, then order within the layer) and whether it draws (the component's enabled flag).
// Nothing draws here: plain data on the main thread.
#include <string>

#include "engine/Scene/Component.h"

namespace eng {

class MeshRenderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace eng
