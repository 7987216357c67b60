/*
 * Scatters the sparkles around the effect and gives each one two routines that run side by side, a
 * fade of its image and a spiral that ends by destroying the sparkle's object. A separate timer
 * removes the effect itself; as Lifetime is twice SpiralTime, the spirals have had their time
 * before it fires.
 */
#include "game/Effects/UISpiralParticle.h"

#include "engine/Maths/Quaternion.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "extensions/Extensions/MathExtensions.h"
#include "game/Effects/EffectSteps.h"
#include "game/Effects/UIParticle.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

constexpr float FadeInTime = 0.2f;
constexpr float Speed = 10.0f;
constexpr float Spread = -60.0f;

}  // namespace

void UISpiralParticle::onStart() {
    const eng::Vector3 centre = sceneObject().transform().position();
    eng::Rng& random = eng::Rng::shared();
    for (const eng::Ref<eng::UiRect>& sparkle : sparkles) {
        eng::UiRect* rect = sparkle.get();
        if (rect == nullptr) continue;
        const float distance = random.range(50.0f, 160.0f);
        const float angle = random.range(0.0f, 360.0f);
        const float scale = random.range(0.3f, 0.6f);
        eng::Transform& transform = rect->sceneObject().transform();
        transform.setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, angle));
        // The angle serves twice, as the sparkle's own turn and as its direction from the centre.
        // The centre is a world position, so the sum goes to setPosition, not to the local one.
        const eng::Vector2 offset = Quorrel::Extensions::MathExtensions::GetPointInDirection(distance, angle);
        transform.setPosition({centre.x + offset.x, centre.y + offset.y, centre.z});
        transform.setLocalScale(EffectSteps::Uniform(scale));
        if (eng::Image* image = UIParticle::ImageOf(*rect)) {
            // Zeroed first, or the image would show at its previous alpha before the fade.
            GraphicExtensions::SetAlpha(*image, 0.0f);
            startRoutine(CoroutineUtils::FadeImage(eng::Ref<eng::Image>(*image), FadeInTime, 1.0f));
        }
        const eng::Ref<eng::SceneObject> moved(rect->sceneObject());
        startRoutine(CoroutineUtils::SpiralMoveToCenterPoint(
            moved, SpiralTime, Speed, {centre.x, centre.y - Drop}, Spread,
            [moved] {
                // The sparkle may be gone before its spiral ends, hence the checked reference.
                if (eng::SceneObject* gone = moved.get()) gone->destroy();
            },
            Easing::Sinusoidal::InOut));
    }
    startRoutine(CoroutineUtils::DelayAction(Lifetime, [this] { sceneObject().destroy(); }));
}

void UISpiralParticle::onDisable() {
    // Stopped first, so the pending timer cannot ask for the destroy again.
    stopAllRoutines();
    sceneObject().destroy();
}

}  // namespace Glissom::Effects
