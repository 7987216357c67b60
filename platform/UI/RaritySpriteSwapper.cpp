/*
 * Swaps an image's sprite for the one matching the stored rarity; SetRarity stores and checks the
 * target before the swap.
 */
#include "platform/UI/RaritySpriteSwapper.h"

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void RaritySpriteSwapper::SetRarity(Enumerations::Rarity rarity) {
    StoreRarity(rarity, image.get() != nullptr);
    UpdateSpriteForCurrentRarity();
}

void RaritySpriteSwapper::UpdateSpriteForCurrentRarity() {
    eng::Image* shown = image.get();
    // Reached without an image only when called directly, as SetRarity has raised by then.
    if (!shown) return;
    shown->sprite = ForRarity(Rarity, common, uncommon, rare, epic, legendary);
}

void RaritySpriteSwapper::OnValidate(bool playing) {
    if (playing) return;
    eng::Image* own = sceneObject().getComponent<eng::Image>();
    if (!own) return;
    image = own;
    UpdateSpriteForCurrentRarity();
}

}  // namespace VerrinGamePlatform::UI
