#pragma once
// The drawn mesh of a skeletal animation's part on a scene object: whether it draws (the component's
// enabled flag) and its order within its sorting layer, which the entities set to stack their parts.
// Nothing draws here: visual state that tests read. Once a frame, after the late updates, the engine's
// visibility pass (RendererVisibility) sets `isVisible` from whether a camera sees the mesh's box (its
// object's position, `halfSize` times the object's scale) and raises `becameVisible` or
// `becameInvisible` when it changes. Without an enabled camera the pass leaves it as it stands. Plain
// data on the main thread.
#include <string>

#include "engine/Maths/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {

class MeshView : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Whether a camera sees it; true until a visibility pass says otherwise.
    bool isVisible = true;
    // Half the drawn box's width and height, in the object's units.
    Vector2 halfSize{0.5f, 0.5f};

    Multicast<> becameVisible;
    Multicast<> becameInvisible;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
