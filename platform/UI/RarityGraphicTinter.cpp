/*
 * Colours a graphic by the stored rarity. SetRarity stores and checks first, then recolours;
 * called directly, the recolouring raises for a missing colour asset but passes quietly over a
 * missing graphic.
 */
#include "platform/UI/RarityGraphicTinter.h"

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "platform/UI/RarityColours.h"

namespace VerrinGamePlatform::UI {

void RarityGraphicTinter::SetRarity(Enumerations::Rarity rarity) {
    StoreRarity(rarity, graphic.get() != nullptr);
    UpdateColorForCurrentRarity();
}

void RarityGraphicTinter::UpdateColorForCurrentRarity() {
    if (!rarityColors) throw eng::InvalidOperationException("RarityColours ScriptableObject isn't assigned.");
    eng::Graphic* shown = graphic.get();
    if (!shown) return;
    // Read before the assignment below, which replaces alpha along with the colour.
    const float alpha = shown->color.a;
    shown->color = rarityColors->GetColour(Rarity);
    if (dontSetAlpha) shown->color.a = alpha;
}

void RarityGraphicTinter::SetAlpha(float alpha) {
    if (eng::Graphic* shown = graphic.get()) shown->color.a = alpha;
}

void RarityGraphicTinter::OnValidate() {
    eng::Image* image = sceneObject().getComponent<eng::Image>();
    if (!image) return;
    graphic = image;
    // The check keeps an element whose colour asset is not assigned yet from raising during
    // editing.
    if (rarityColors) UpdateColorForCurrentRarity();
}

}  // namespace VerrinGamePlatform::UI
