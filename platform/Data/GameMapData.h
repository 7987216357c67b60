/*
 * Groups two independent lists into the root object of the map JSON; no link between an item and a
 * layer is checked here.
 */
#pragma once
// The whole map: its layers and placed items.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/LayerDataItem.h"
#include "platform/Data/MapDataItem.h"

namespace VerrinGamePlatform::Data {

class GameMapData {
public:
    std::vector<LayerDataItem> LayerData;
    std::vector<MapDataItem> MapItemData;

    template <class = void>
    static void describe(eng::json::Members<GameMapData>& m) {
        // The keys begin with capitals, as the fields do, and must match the map data exactly.
        m.member("LayerData", &GameMapData::LayerData).member("MapItemData", &GameMapData::MapItemData);
    }
};

}  // namespace VerrinGamePlatform::Data
