#pragma once
// What one interface effect type knows: the factory of its effect template and whether a played effect
// goes by itself once its particles have lived. Each concrete strategy names its own nested Factory, so
// that a container binds one template per strategy. Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "platform/Particles/UIEffectTypes.h"
#include "platform/Particles/UIParticleEffect.h"

namespace VerrinGamePlatform::Particles {

class UIParticleEffectStrategyBase {
public:
    virtual ~UIParticleEffectStrategyBase() = default;

    virtual UIEffectTypes EffectType() const = 0;
    virtual bool DestroyAfterLifeTime() const { return false; }
    // A new effect from the factory under the parent, its particle system at the local position with no
    // rotation, told to go after its lifetime when this type does so.
    virtual UIParticleEffect& Play(eng::SceneObject& parent, eng::Vector3 position);

protected:
    eng::Factory<UIParticleEffect>* factory = nullptr;
};

}  // namespace VerrinGamePlatform::Particles
