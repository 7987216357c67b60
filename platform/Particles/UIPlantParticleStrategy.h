#pragma once
// The mini-event plant spot's particles; they go once their particles have lived.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "platform/Particles/UIParticleEffectStrategyBase.h"

namespace VerrinGamePlatform::Particles {

class UIPlantParticleStrategy : public UIParticleEffectStrategyBase {
public:
    class Factory : public eng::Factory<UIParticleEffect> {};
    using Inject = eng::Deps<Factory&>;
    void Init(Factory& effectFactory);

    UIEffectTypes EffectType() const override { return UIEffectTypes::PlantParticle; }
    bool DestroyAfterLifeTime() const override { return true; }
};

}  // namespace VerrinGamePlatform::Particles
