/*
 * Puts the currency particle's look on an interface image: the setters write to the image instead
 * of the sprite renderer, and the start swaps in a larger rise and an image fade before handing
 * over to the shared OnStart.
 */
#include "game/Effects/CurrencyParticleUI.h"

#include <utility>

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

void CurrencyParticleUI::SetSprite(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* image = currencyImage.get()) image->sprite = std::move(sprite);
}

void CurrencyParticleUI::SetIconScale(eng::Vector3 scale) {
    if (eng::Image* image = currencyImage.get()) image->sceneObject().transform().setLocalScale(scale);
}

void CurrencyParticleUI::onStart() {
    // Has to precede OnStart, which copies height into its steps.
    height = InterfaceHeight;
    OnStart(
        [this] {
            return CoroutineUtils::FadeImage(
                currencyImage, fadeDuration, 0.0f, [this] { sceneObject().destroy(); },
                Easing::Sinusoidal::Out);
        },
        false);
}

}  // namespace Glissom::Effects
