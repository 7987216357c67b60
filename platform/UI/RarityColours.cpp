#include "platform/UI/RarityColours.h"

namespace VerrinGamePlatform::UI {

eng::Color RarityColours::GetColour(Enumerations::Rarity rarity) const {
    using Enumerations::Rarity;
    switch (rarity) {
        case Rarity::Uncommon: return uncommon;
        case Rarity::Rare: return rare;
        case Rarity::Epic: return epic;
        case Rarity::Legendary: return legendary;
        default: return common;
    }
}

}  // namespace VerrinGamePlatform::UI
