/*
 * Holds the rarity storage that derived elements call before they restyle their target, and a
 * SetRarity that they must override.
 */
#include "platform/UI/RaritySettableElement.h"

#include "engine/Runtime/InvalidOperationException.h"

namespace VerrinGamePlatform::UI {

void RaritySettableElement::SetRarity(Enumerations::Rarity) {
    throw eng::InvalidOperationException("The method or operation is not implemented.");
}

void RaritySettableElement::StoreRarity(Enumerations::Rarity rarity, bool hasTarget) {
    // Stored before the check, so the rarity is kept even when the call raises.
    Rarity = rarity;
    if (!hasTarget)
        throw eng::InvalidOperationException(
            "Target image isn't assigned. You might have to jiggle something in the inspector.");
}

}  // namespace VerrinGamePlatform::UI
