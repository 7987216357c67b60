#include "platform/UI/RaritySettableElement.h"

#include "engine/Runtime/InvalidOperationException.h"

namespace VerrinGamePlatform::UI {

void RaritySettableElement::SetRarity(Enumerations::Rarity) {
    throw eng::InvalidOperationException("The method or operation is not implemented.");
}

}  // namespace VerrinGamePlatform::UI
