/*
 * Stores only the address of the injected factory, which must outlive this.
 */
#include "platform/Particles/UIRewardSparkleStrategy.h"

namespace VerrinGamePlatform::Particles {

void UIRewardSparkleStrategy::Init(Factory& effectFactory) {
    factory = &effectFactory;
}

}  // namespace VerrinGamePlatform::Particles
