#pragma once
// The burst when a friend's gift of social points is claimed; it goes once its particles have lived.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "platform/Particles/UIParticleEffectStrategyBase.h"

namespace VerrinGamePlatform::Particles {

class UISocialPointsClaimStrategy : public UIParticleEffectStrategyBase {
public:
    class Factory : public eng::Factory<UIParticleEffect> {};
    using Inject = eng::Deps<Factory&>;
    void Init(Factory& effectFactory);

    UIEffectTypes EffectType() const override { return UIEffectTypes::SocialPointsClaimParticle; }
    bool DestroyAfterLifeTime() const override { return true; }
};

}  // namespace VerrinGamePlatform::Particles
