#pragma once
// The shared colour of each rarity, set in the editor. Plain data.
#include "engine/UI/Color.h"
#include "platform/Enumerations/Rarity.h"

namespace VerrinGamePlatform::UI {

class RarityColours {
public:
    eng::Color common;
    eng::Color uncommon;
    eng::Color rare;
    eng::Color epic;
    eng::Color legendary;

    // Any value outside Uncommon to Legendary (a rarity that did not parse is 0) takes the common colour.
    eng::Color GetColour(Enumerations::Rarity rarity) const;
};

}  // namespace VerrinGamePlatform::UI
