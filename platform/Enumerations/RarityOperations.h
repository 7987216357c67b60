#pragma once
// Conversions of Rarity: the static data's rarity words, and the steps up and down the scale.
#include <string_view>

#include "platform/Enumerations/Rarity.h"

namespace VerrinGamePlatform::Enumerations {

class RarityOperations {
public:
    // Only the all-lower, capitalised and all-capital forms ("rare", "Rare", "RARE") read; any other
    // word throws eng::ArgumentException("Unable to parse rarity " + word).
    static Rarity Parse(std::string_view rarityString);
    // One step up; Epic and Legendary (and any other value) give Legendary.
    static Rarity Upgrade(Rarity rarity);
    // One step down; Uncommon and Common (and any other value) give Common.
    static Rarity Downgrade(Rarity rarity);
    // The mini-event value: the constants' rarity multiplier times the rarity's number; 0 off the scale.
    static int GetValueForRarity(Rarity rarity);
};

}  // namespace VerrinGamePlatform::Enumerations
