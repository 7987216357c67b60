#include "game/Effects/PulsingLight.h"
#include "engine/Scene/Routine.h"

#include <utility>

#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

PulsingLight::PulsingLight() : easement(Easing::Sinusoidal::InOut) {}

void PulsingLight::SetUp(float duration, float in, float out, Easement easing,
                         std::shared_ptr<eng::Sprite> sprite) {
    fadeDuration = duration;
    alphaIn = in;
    alphaOut = out;
    easement = std::move(easing);
    eng::SpriteRenderer* renderer = spriteRenderer.get();
    if (sprite != nullptr && renderer != nullptr) renderer->sprite = std::move(sprite);
}

void PulsingLight::FadeInOut() {
    FadeTo(alphaIn, alphaOut);
}

void PulsingLight::FadeTo(float alpha, float next) {
    // A pulse of no length would start its next fade within this one for ever: it holds the light on.
    if (!(fadeDuration > 0.0f)) {
        if (eng::SpriteRenderer* renderer = spriteRenderer.get())
            GraphicExtensions::SetAlpha(*renderer, alphaIn);
        return;
    }
    // Each fade starts the next from its completion; the routines are this light's, so the pulse stops
    // when it is switched off or goes.
    startRoutine(CoroutineUtils::FadeSprite(
        spriteRenderer, fadeDuration, alpha, [this, alpha, next] { FadeTo(next, alpha); }, easement));
}

void PulsingLight::onEnable() {
    if (eng::SpriteRenderer* renderer = spriteRenderer.get())
        GraphicExtensions::SetAlpha(*renderer, alphaOff);
    FadeInOut();
}

void PulsingLight::onDisable() {
    if (eng::SpriteRenderer* renderer = spriteRenderer.get())
        GraphicExtensions::SetAlpha(*renderer, alphaOff);
}

}  // namespace Glissom::Effects
