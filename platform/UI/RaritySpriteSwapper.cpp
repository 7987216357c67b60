#include "platform/UI/RaritySpriteSwapper.h"

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void RaritySpriteSwapper::SetRarity(Enumerations::Rarity rarity) {
    Rarity = rarity;
    if (!image.get())
        throw eng::InvalidOperationException(
            "Target image isn't assigned. You might have to jiggle something in the inspector.");
    UpdateSpriteForCurrentRarity();
}

void RaritySpriteSwapper::UpdateSpriteForCurrentRarity() {
    eng::Image* shown = image.get();
    if (!shown) return;
    using Enumerations::Rarity;
    switch (this->Rarity) {
        case Rarity::Uncommon: shown->sprite = uncommon; break;
        case Rarity::Rare: shown->sprite = rare; break;
        case Rarity::Epic: shown->sprite = epic; break;
        case Rarity::Legendary: shown->sprite = legendary; break;
        default: shown->sprite = common; break;
    }
}

void RaritySpriteSwapper::OnValidate(bool playing) {
    if (playing) return;
    eng::Image* own = sceneObject().getComponent<eng::Image>();
    if (!own) return;
    image = own;
    UpdateSpriteForCurrentRarity();
}

}  // namespace VerrinGamePlatform::UI
