#pragma once
// Gives an image the sprite of its rarity. The rarity is stored first; a missing image then raises
// eng::InvalidOperationException. Main thread only.
#include <memory>

#include "engine/Objects/Ref.h"
#include "engine/UI/Image.h"
#include "platform/UI/RaritySettableElement.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace VerrinGamePlatform::UI {

class RaritySpriteSwapper : public RaritySettableElement {
public:
    eng::Ref<eng::Image> image;
    std::shared_ptr<eng::Sprite> common;
    std::shared_ptr<eng::Sprite> uncommon;
    std::shared_ptr<eng::Sprite> rare;
    std::shared_ptr<eng::Sprite> epic;
    std::shared_ptr<eng::Sprite> legendary;

    void SetRarity(Enumerations::Rarity rarity) override;
    void UpdateSpriteForCurrentRarity();
    // Edit-time hook, only while the game is not running: an image on the same object becomes the target.
    void OnValidate(bool playing);
};

}  // namespace VerrinGamePlatform::UI
