/*
 * Starts the swirl and keeps no timer or completion of its own.
 */
#include "game/Effects/FuseEffect.h"

#include "game/Effects/EffectSteps.h"

namespace Glissom::Effects {

void FuseEffect::onStart() {
    EffectSteps::Switch(particleSystem, true);
}

}  // namespace Glissom::Effects
