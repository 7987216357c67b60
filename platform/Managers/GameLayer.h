#pragma once
// One layer of the map on its own object, a child of the map's root: it stands at (0, 0, ZPos) of its
// record, and the layer's items and the objects placed in it are its children. Made by MapManager
// through the factory (a copy of the layer template); the record is shared with the map document. Main
// thread only.
#include <memory>

#include "engine/Injection/Factory.h"
#include "engine/Scene/Component.h"
#include "platform/Data/LayerDataItem.h"

namespace VerrinGamePlatform::Managers {

class GameLayer : public eng::Component {
public:
    class Factory : public eng::Factory<GameLayer> {};

    std::shared_ptr<Data::LayerDataItem> data;

    void SetData(std::shared_ptr<Data::LayerDataItem> record) { data = std::move(record); }
    const std::shared_ptr<Data::LayerDataItem>& GetData() const { return data; }
    // Puts the layer's object at (0, 0, ZPos) in the world.
    void UpdateDisplay();
};

}  // namespace VerrinGamePlatform::Managers
