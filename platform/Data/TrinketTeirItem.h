/*
 * Holds one trinket tier, a mission number with two symbol names, bound to JSON as a plain row
 * without an ID().
 */
#pragma once
// A mission trinket tier (a row of MissionExtraData).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class TrinketTeirItem {
public:
    int index = 0;
    // An int that starts at zero; the record sets no order between tiers.
    int numMissions = 0;
    std::string markerSymbol;
    std::string levelSymbol;

    template <class = void>
    static void describe(eng::json::Members<TrinketTeirItem>& m) {
        m.member("index", &TrinketTeirItem::index)
            .member("numMissions", &TrinketTeirItem::numMissions)
            .member("markerSymbol", &TrinketTeirItem::markerSymbol)
            .member("levelSymbol", &TrinketTeirItem::levelSymbol);
    }
};

}  // namespace VerrinGamePlatform::Data
