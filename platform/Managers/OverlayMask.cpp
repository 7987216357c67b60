/*
 * Sets the overlay's starting depth and alpha, then on request replaces the running fade with a
 * new one.
 */
#include "platform/Managers/OverlayMask.h"

#include "extensions/Extensions/Easing.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::Managers {

void OverlayMask::onStart() {
    if (!_easement) _easement = &Easing::Sinusoidal::InOut;
    if (eng::SceneObject* overlay = overlayMaskTransform.get()) {
        auto& transform = overlay->transform();
        const eng::Vector3 local = transform.localPosition();
        transform.setLocalPosition({local.x, local.y, _zPosition});
    }
    if (eng::SpriteRenderer* sprite = overlayMaskSprite.get()) {
        _color = sprite->color;
        // The alpha follows isLight, so SetIsLight must be called before onStart to choose the
        // starting state.
        _color.a = isLight ? _lightAlpha : _darkAlpha;
        sprite->color = _color;
    }
}

void OverlayMask::FadeTo(float alpha) {
    // A fade still running would go on writing the same sprite's alpha against the new one.
    stopRoutine(_fade);
    // The fallback easing covers a call that comes before onStart has set one.
    _fade = startRoutine(Utilities::CoroutineUtils::FadeSprite(
        overlayMaskSprite, _fadeDuration, alpha, {}, _easement ? _easement : &Easing::Sinusoidal::InOut));
}

void OverlayMask::LightUp() {
    FadeTo(_lightAlpha);
    isLight = true;
}

void OverlayMask::Darken() {
    FadeTo(_darkAlpha);
    isLight = false;
}

}  // namespace VerrinGamePlatform::Managers
