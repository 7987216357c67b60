/*
 * Writes a ray's look straight to its renderer and transform, keeping no copy of the type. SetType
 * is the full setup; SetScale and SetFlip can be called later to change one part.
 */
#include "game/Effects/LightRay.h"

#include "engine/Scene/SceneObject.h"

namespace Glissom::Effects {

void LightRay::SetType(RayType type, bool flipX, bool flipY) {
    struct Look {
        std::shared_ptr<eng::Sprite> LightRay::*sprite;
        float scaleX, scaleY;
    };
    // Without a renderer the scale is still set; only the sprite is skipped.
    const auto apply = [this](const Look& look) {
        if (eng::SpriteRenderer* renderer = spriteRenderer.get()) renderer->sprite = this->*look.sprite;
        SetScale(look.scaleX, look.scaleY);
    };
    switch (type) {
        case RayType::DIRECTIONAL:
            apply({&LightRay::wideRay, 2.0f, 2.0f});
            break;
        case RayType::SPOTLIGHT:
            // No other case writes the colour, so this alpha stays until something else sets it.
            if (eng::SpriteRenderer* renderer = spriteRenderer.get())
                renderer->color = {1.0f, 1.0f, 1.0f, 0.56f};
            apply({&LightRay::spotRay, 1.0f, 2.0f});
            break;
        case RayType::WIDE_BREAM:
            apply({&LightRay::beamRay, 2.0f, 3.0f});
            break;
        // Shares the wide beam's sprite and differs only in width, 0.9 against 2.
        case RayType::NARROW_BEAM:
            apply({&LightRay::beamRay, 0.9f, 3.0f});
            break;
        case RayType::TORCH:
            apply({&LightRay::torchRay, 1.0f, 2.0f});
            break;
    }
    SetFlip(flipX, flipY);
}

void LightRay::SetScale(float scaleX, float scaleY) {
    sceneObject().transform().setLocalScale({scaleX, scaleY, 1.0f});
}

// Sets the flips outright rather than toggling them, so passing false twice restores the
// unmirrored sprite.
void LightRay::SetFlip(bool flipX, bool flipY) {
    eng::SpriteRenderer* renderer = spriteRenderer.get();
    if (renderer == nullptr) return;
    renderer->flipX = flipX;
    renderer->flipY = flipY;
}

}  // namespace Glissom::Effects
