#pragma once
// A quick flash of sparkles: a one-shot particle effect
// that goes when its system's play ends (see GenericParticle).
// Main thread only.
#include "engine/Injection/Factory.h"
#include "platform/Effects/GenericParticle.h"

namespace Glissom::Effects {

class FlashSparkle : public VerrinGamePlatform::Effects::GenericParticle {
public:
    class Factory : public eng::Factory<FlashSparkle> {};
};

}  // namespace Glissom::Effects
