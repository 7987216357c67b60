#pragma once
// The garden's scenery, built once per game scene from the map document, and the one place where any
// object is put into the world: under a named layer, at a position, turned and scaled. A component on
// the map's root object. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Managers {

class MapManager : public eng::Component {
public:
    // Parents the object under the layer (its world position not kept), puts it at the position, turns it
    // counter-clockwise by the rotation in degrees and scales it; a scale of 0 keeps the object's own.
    // An unknown layer does nothing.
    void PlaceObjectInWorld(eng::SceneObject& obj, eng::Vector3 position, float rotation, const std::string& layerID,
                            float scaleX, float scaleY);

protected:
    // The layer object of a name; the first layer of a name wins.
    eng::SceneObject* FindLayer(const std::string& layerID) const;

    // Layer name to layer object, in creation order.
    std::vector<std::pair<std::string, eng::Ref<eng::SceneObject>>> _layers;
};

}  // namespace VerrinGamePlatform::Managers
