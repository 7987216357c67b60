/*
 * Points at the injected factory without owning it; it must stay alive.
 */
#include "platform/Particles/UISocialPointsClaimStrategy.h"

namespace VerrinGamePlatform::Particles {

void UISocialPointsClaimStrategy::Init(Factory& effectFactory) {
    factory = &effectFactory;
}

}  // namespace VerrinGamePlatform::Particles
