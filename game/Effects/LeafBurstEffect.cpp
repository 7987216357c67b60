/*
 * Hands both the play and the removal to PlayThenDestroy, keeping no timer here.
 */
#include "game/Effects/LeafBurstEffect.h"

#include "game/Effects/EffectSteps.h"

namespace Glissom::Effects {

void LeafBurstEffect::SetupEffect() {
    EffectSteps::PlayThenDestroy(*this, burstSparkles);
}

}  // namespace Glissom::Effects
