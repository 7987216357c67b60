/*
 * Keeps a pointer to the caller's factory, which must outlive this strategy.
 */
#include "platform/Particles/UIClaimParticleStrategy.h"

namespace VerrinGamePlatform::Particles {

void UIClaimParticleStrategy::Init(Factory& effectFactory) {
    factory = &effectFactory;
}

}  // namespace VerrinGamePlatform::Particles
