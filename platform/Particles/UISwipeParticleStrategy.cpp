/*
 * Holds the injected factory by address, so its owner must outlive this.
 */
#include "platform/Particles/UISwipeParticleStrategy.h"

namespace VerrinGamePlatform::Particles {

void UISwipeParticleStrategy::Init(Factory& effectFactory) {
    factory = &effectFactory;
}

}  // namespace VerrinGamePlatform::Particles
