/*
 * Keeps the injected factory by pointer, so the factory must outlive this strategy.
 */
#include "platform/Particles/UIPlantParticleStrategy.h"

namespace VerrinGamePlatform::Particles {

void UIPlantParticleStrategy::Init(Factory& effectFactory) {
    factory = &effectFactory;
}

}  // namespace VerrinGamePlatform::Particles
