/*
 * Looks up a rarity's colour through the five-way choice that the rarity elements share.
 */
#include "platform/UI/RarityColours.h"

#include "platform/UI/RaritySettableElement.h"

namespace VerrinGamePlatform::UI {

eng::Color RarityColours::GetColour(Enumerations::Rarity rarity) const {
    return RaritySettableElement::ForRarity(rarity, common, uncommon, rare, epic, legendary);
}

}  // namespace VerrinGamePlatform::UI
