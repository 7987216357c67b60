#include "platform/Managers/MapManager.h"

#include "engine/Maths/Quaternion.h"

namespace VerrinGamePlatform::Managers {

eng::SceneObject* MapManager::FindLayer(const std::string& layerID) const {
    for (const auto& [name, layer] : _layers)
        if (name == layerID) return layer.get();
    return nullptr;
}

void MapManager::PlaceObjectInWorld(eng::SceneObject& obj, eng::Vector3 position, float rotation,
                                    const std::string& layerID, float scaleX, float scaleY) {
    eng::SceneObject* layer = FindLayer(layerID);
    if (!layer) return;
    obj.setParent(layer);
    auto& transform = obj.transform();
    transform.setLocalPosition(position);
    transform.setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, rotation));
    eng::Vector3 scale = transform.localScale();
    if (scaleX != 0.0f) scale.x = scaleX;
    if (scaleY != 0.0f) scale.y = scaleY;
    transform.setLocalScale(scale);
}

}  // namespace VerrinGamePlatform::Managers
