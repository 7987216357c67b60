#pragma once
// A sparkle on the interface (a planted seed, a claimed reward); it goes once its particles have lived.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "platform/Particles/UIParticleEffectStrategyBase.h"

namespace VerrinGamePlatform::Particles {

class UIGenericSparkleStrategy : public UIParticleEffectStrategyBase {
public:
    class Factory : public eng::Factory<UIParticleEffect> {};
    using Inject = eng::Deps<Factory&>;
    void Init(Factory& effectFactory);

    UIEffectTypes EffectType() const override { return UIEffectTypes::GenericSparkle; }
    bool DestroyAfterLifeTime() const override { return true; }
};

}  // namespace VerrinGamePlatform::Particles
