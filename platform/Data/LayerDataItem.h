/*
 * Plain value record for a layer's depth, name and GUID. The strings in describe are the JSON
 * names, so renaming a field must leave its string alone.
 */
#pragma once
// One layer of the map.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class LayerDataItem {
public:
    float ZPos = 0.0f;
    std::string name;
    std::string GUID;

    template <class = void>
    static void describe(eng::json::Members<LayerDataItem>& m) {
        m.member("ZPos", &LayerDataItem::ZPos)
            .member("name", &LayerDataItem::name)
            .member("GUID", &LayerDataItem::GUID);
    }
};

}  // namespace VerrinGamePlatform::Data
