/*
 * Sets the sprite to its low alpha, then hands one fade in and out to the base class and removes
 * the object when that ends.
 */
#include "game/Effects/BlackOut.h"

#include "engine/Scene/SceneObject.h"
#include "game/Effects/EffectSteps.h"
#include "platform/Constants/VerrinConstants.h"

namespace Glissom::Effects {

void BlackOut::onStart() {
    if (eng::SpriteRenderer* shown = sprite.get()) Reset(*shown, alphaMin);
    const Fades fades{alphaMax,
                      alphaMin,
                      fadeInTime,
                      fadeOutTime,
                      VerrinGamePlatform::Constants::VerrinConstants::SEQUENCE_CAMERA_MOVEMENT_DURATION,
                      fadeHoldTime};
    StartFadeSequence(sprite, fades, true, [this] {
        // The callbacks run before the destroy call, not after it.
        EffectSteps::Run(onCompleteOut);
        sceneObject().destroy();
    });
}

}  // namespace Glissom::Effects
