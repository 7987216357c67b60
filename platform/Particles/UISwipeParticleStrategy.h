#pragma once
// The collection book's swipe trail; its holder moves it and ends it.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "platform/Particles/UIParticleEffectStrategyBase.h"

namespace VerrinGamePlatform::Particles {

class UISwipeParticleStrategy : public UIParticleEffectStrategyBase {
public:
    class Factory : public eng::Factory<UIParticleEffect> {};
    using Inject = eng::Deps<Factory&>;
    void Init(Factory& effectFactory);

    UIEffectTypes EffectType() const override { return UIEffectTypes::SwipeParticle; }
};

}  // namespace VerrinGamePlatform::Particles
