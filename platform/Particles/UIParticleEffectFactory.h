#pragma once
// The one service menus play interface particle effects through: the caller names the effect type, a
// parent and a local position, and gets the playing effect (or none, with a warning, when the scene
// provides no template for that type). The strategies are the scene's, each under its own type; the
// service does not own them. Main thread only.
#include <map>
#include <vector>

#include "engine/Maths/Vector3.h"
#include "platform/Particles/UIEffectTypes.h"
#include "platform/Particles/UIParticleEffect.h"
#include "platform/Particles/UIParticleEffectStrategyBase.h"

namespace VerrinGamePlatform::Particles {

class UIParticleEffectFactory {
public:
    // Absent strategies are skipped; a later strategy of a type replaces an earlier one.
    explicit UIParticleEffectFactory(const std::vector<UIParticleEffectStrategyBase*>& strategies);

    UIParticleEffect* Play(UIEffectTypes effectType, eng::SceneObject& parent, eng::Vector3 position);

    bool HasStrategy(UIEffectTypes effectType) const { return strategies.contains(effectType); }

private:
    std::map<UIEffectTypes, UIParticleEffectStrategyBase*> strategies;
};

}  // namespace VerrinGamePlatform::Particles
