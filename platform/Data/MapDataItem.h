/*
 * Describes one map item as plain values: position, scale, rotation, colour, tiling and the text
 * ids that tie it to other data. It does no checking or lookup of its own; describe only maps the
 * fields to their JSON names.
 */
#pragma once
// One placed item of the map.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MapDataItem {
public:
    float ZPos = 0.0f;
    float YPos = 0.0f;
    // Both scales start at 0, not 1, so code that builds an item by hand has to set them.
    float scaleY = 0.0f;
    float rotation = 0.0f;
    float scaleX = 0.0f;
    float XPos = 0.0f;
    // HTML colour digits without "#"; absent from the document (and not written) when none.
    std::optional<std::string> HexColor;
    std::string LayerID;
    std::string SymbolID;
    std::string GUID;
    bool isMarker = false;
    bool isTiled = false;
    float tileSizeX = 0.0f;
    float tileSizeY = 0.0f;
    std::string materialID;

    template <class = void>
    static void describe(eng::json::Members<MapDataItem>& m) {
        // HexColor alone carries OmitNull because it is the one member that can be empty; the
        // others hold a value at all times.
        m.member("ZPos", &MapDataItem::ZPos)
            .member("YPos", &MapDataItem::YPos)
            .member("scaleY", &MapDataItem::scaleY)
            .member("rotation", &MapDataItem::rotation)
            .member("scaleX", &MapDataItem::scaleX)
            .member("XPos", &MapDataItem::XPos)
            .member("HexColor", &MapDataItem::HexColor, eng::json::MemberFlags::OmitNull)
            .member("LayerID", &MapDataItem::LayerID)
            .member("SymbolID", &MapDataItem::SymbolID)
            .member("GUID", &MapDataItem::GUID)
            .member("isMarker", &MapDataItem::isMarker)
            .member("isTiled", &MapDataItem::isTiled)
            .member("tileSizeX", &MapDataItem::tileSizeX)
            .member("tileSizeY", &MapDataItem::tileSizeY)
            .member("materialID", &MapDataItem::materialID);
    }
};

}  // namespace VerrinGamePlatform::Data
