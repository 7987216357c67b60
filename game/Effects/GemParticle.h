#pragma once
// The hard-currency twin of the coin particle: the same sequence with a 1 s rise. Bound by the game's
// installer; nothing in the particle manager makes one. Main thread only.
#include "engine/Injection/Factory.h"
#include "game/Effects/CoinParticle.h"

namespace Glissom::Effects {

class GemParticle : public CoinParticle {
public:
    class Factory : public eng::Factory<GemParticle> {};

    GemParticle() { moveDuration = 1.0f; }
};

}  // namespace Glissom::Effects
