/*
 * Creates an effect and sets it up in a fixed order: parent, placement, then the optional timer.
 */
#include "platform/Particles/UIParticleEffectStrategyBase.h"

#include "engine/Injection/InjectionException.h"

namespace VerrinGamePlatform::Particles {

UIParticleEffect& UIParticleEffectStrategyBase::Play(eng::SceneObject& parent, eng::Vector3 position) {
    if (factory == nullptr)
        throw eng::InjectionException("The strategy of " + UIEffectTypeName(EffectType()) + " has no factory");
    UIParticleEffect& effect = factory->Create();
    // Parenting comes first because it restores the world position, which would undo a local
    // position set before it.
    effect.SetParent(parent);
    effect.SetPositionAndRotation(position, eng::Quaternion::identity());
    if (DestroyAfterLifeTime()) effect.DestroyAfterLifeTime();
    return effect;
}

}  // namespace VerrinGamePlatform::Particles
