#pragma once
// The drawn mesh of a skeletal animation's part on a scene object: whether it draws (the component's
// enabled flag) and its order within its sorting layer, which the entities set to stack their parts.
// Nothing draws here: visual state that tests read. Plain data on the main thread.
#include <string>

#include "engine/Scene/Component.h"

namespace eng {

class MeshView : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Whether a camera sees it; true until a visibility pass says otherwise.
    bool isVisible = true;
};

}  // namespace eng
