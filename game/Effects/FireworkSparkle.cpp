/*
 * Hands both the play and the removal to PlayThenDestroy, keeping no timer here.
 */
#include "game/Effects/FireworkSparkle.h"

#include "game/Effects/EffectSteps.h"

namespace Glissom::Effects {

void FireworkSparkle::SetupEffect() {
    EffectSteps::PlayThenDestroy(*this, fireworkSparkles);
}

}  // namespace Glissom::Effects
