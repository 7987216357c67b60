#pragma once
// The interface's particle effects, by the value callers pass to the effect factory.
#include <string>

namespace VerrinGamePlatform::Particles {

enum class UIEffectTypes : int {
    GenericSparkle = 0,
    SwipeParticle = 1,
    ClaimParticle = 2,
    SocialPointsClaimParticle = 3,
    RewardSparkle = 4,
    PlantParticle = 5,
};

// The value's name ("GenericSparkle"), or its number for a value outside the list.
inline std::string UIEffectTypeName(UIEffectTypes type) {
    switch (type) {
        case UIEffectTypes::GenericSparkle: return "GenericSparkle";
        case UIEffectTypes::SwipeParticle: return "SwipeParticle";
        case UIEffectTypes::ClaimParticle: return "ClaimParticle";
        case UIEffectTypes::SocialPointsClaimParticle: return "SocialPointsClaimParticle";
        case UIEffectTypes::RewardSparkle: return "RewardSparkle";
        case UIEffectTypes::PlantParticle: return "PlantParticle";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace VerrinGamePlatform::Particles
