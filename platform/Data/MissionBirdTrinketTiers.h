/*
 * Ties a number of missions to two symbol strings as a plain row, bound to JSON in describe.
 */
#pragma once
// A mission bird trinket tier (a row of MissionBirdTextItem).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MissionBirdTrinketTiers {
public:
    // Nothing here orders the tiers or keeps this number unique; a row knows nothing of its
    // neighbours.
    int numMissions = 0;
    std::string markerSymbol;
    std::string levelSymbol;

    template <class = void>
    static void describe(eng::json::Members<MissionBirdTrinketTiers>& m) {
        m.member("numMissions", &MissionBirdTrinketTiers::numMissions)
            .member("markerSymbol", &MissionBirdTrinketTiers::markerSymbol)
            .member("levelSymbol", &MissionBirdTrinketTiers::levelSymbol);
    }
};

}  // namespace VerrinGamePlatform::Data
