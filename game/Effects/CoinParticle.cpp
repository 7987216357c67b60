/*
 * Plays a chain of routines in which each stage is started by the end of the one before: rise,
 * wait, fade, removal. The label stays hidden until the top is reached.
 */
#include "game/Effects/CoinParticle.h"

#include <string>

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/ValueRise.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

void CoinParticle::onStart() {
    ValueRise::SetLabelShown(label, false);
    const eng::Vector3 start = sceneObject().transform().localPosition();
    const eng::Vector3 top = ValueRise::Top(*this, height);
    startRoutine(CoroutineUtils::MoveToPosition(
        eng::Ref<eng::SceneObject>(sceneObject()), moveDuration, {start.x, start.y}, {top.x, top.y},
        [this, top] {
            // The manager pointer is null until Init has run; without it the sparkle is left out
            // and the rest still plays.
            if (gameParticleManager != nullptr) gameParticleManager->CreateGenericSparkle(top);
            ValueRise::SetLabelShown(label, true);
            if (eng::WorldText* text = label.get()) text->text = std::to_string(coinValue);
            startRoutine(CoroutineUtils::DelayAction(waitDuration, [this] {
                // The icon's fade alone removes the object. The label's fade starts with it and
                // lasts as long, so it needs no callback of its own.
                startRoutine(CoroutineUtils::FadeSprite(
                    icon, fadeDuration, 0.0f, [this] { sceneObject().destroy(); }, Easing::Sinusoidal::Out));
                startRoutine(CoroutineUtils::FadeText(eng::Ref<eng::RichLabel>(label.get()), fadeDuration,
                                                      0.0f, {}, Easing::Sinusoidal::Out));
            }));
        },
        Easing::Elastic::Out));
}

}  // namespace Glissom::Effects
