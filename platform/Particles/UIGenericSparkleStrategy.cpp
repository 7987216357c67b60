/*
 * Hands the sparkle's own factory to the base, whose Play throws without one.
 */
#include "platform/Particles/UIGenericSparkleStrategy.h"

namespace VerrinGamePlatform::Particles {

void UIGenericSparkleStrategy::Init(Factory& effectFactory) {
    factory = &effectFactory;
}

}  // namespace VerrinGamePlatform::Particles
