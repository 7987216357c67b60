#pragma once
// The sparkle behind a special reward; its holder destroys it when the panel goes.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "platform/Particles/UIParticleEffectStrategyBase.h"

namespace VerrinGamePlatform::Particles {

class UIRewardSparkleStrategy : public UIParticleEffectStrategyBase {
public:
    class Factory : public eng::Factory<UIParticleEffect> {};
    using Inject = eng::Deps<Factory&>;
    void Init(Factory& effectFactory);

    UIEffectTypes EffectType() const override { return UIEffectTypes::RewardSparkle; }
};

}  // namespace VerrinGamePlatform::Particles
