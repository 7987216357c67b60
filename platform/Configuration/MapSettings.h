#pragma once
// The map settings of the per-game configuration: an empty group, kept for the asset's shape.
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Configuration {

class MapSettings {
public:
    template <class = void>
    static void describe(eng::json::Members<MapSettings>&) {}
};

}  // namespace VerrinGamePlatform::Configuration
