#pragma once
// Tints a graphic with its rarity's colour, optionally keeping the graphic's own alpha. The rarity is
// stored first; a missing graphic or colour asset then raises eng::InvalidOperationException with the
// reason. Main thread only.
#include "engine/Objects/Ref.h"
#include "engine/UI/Graphic.h"
#include "platform/UI/RaritySettableElement.h"

namespace VerrinGamePlatform::UI {

class RarityColours;

class RarityGraphicTinter : public RaritySettableElement {
public:
    eng::Ref<eng::Graphic> graphic;
    // The shared colour asset; it outlives the interface.
    const RarityColours* rarityColors = nullptr;
    bool dontSetAlpha = false;

    void SetRarity(Enumerations::Rarity rarity) override;
    void UpdateColorForCurrentRarity();
    void SetAlpha(float alpha);
    // Edit-time hook: an image on the same object becomes the graphic.
    void OnValidate();
};

}  // namespace VerrinGamePlatform::UI
