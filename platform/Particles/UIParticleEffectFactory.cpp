/*
 * Looks up the strategy for an effect type and lets it play the effect. The map holds plain
 * pointers, so the strategies must outlive this object.
 */
#include "platform/Particles/UIParticleEffectFactory.h"

#include "engine/Logging/Log.h"

namespace VerrinGamePlatform::Particles {

UIParticleEffectFactory::UIParticleEffectFactory(const std::vector<UIParticleEffectStrategyBase*>& all) {
    for (UIParticleEffectStrategyBase* strategy : all)
        if (strategy != nullptr) strategies[strategy->EffectType()] = strategy;
}

UIParticleEffect* UIParticleEffectFactory::Play(UIEffectTypes effectType, eng::SceneObject& parent,
                                                eng::Vector3 position) {
    const auto found = strategies.find(effectType);
    if (found == strategies.end()) {
        eng::logWarning("UI particle effect strategy not found: " + UIEffectTypeName(effectType));
        return nullptr;
    }
    // The strategy returns a reference, so null from this method means only that the type has no
    // strategy.
    return &found->second->Play(parent, position);
}

}  // namespace VerrinGamePlatform::Particles
