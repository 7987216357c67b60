#pragma once
// The sparkle of a reward, a harvest or a value shown: a one-shot particle effect
// that goes when its system's play ends (see GenericParticle).
// Main thread only.
#include "engine/Injection/Factory.h"
#include "platform/Effects/GenericParticle.h"

namespace Glissom::Effects {

class GenericSparkle : public VerrinGamePlatform::Effects::GenericParticle {
public:
    class Factory : public eng::Factory<GenericSparkle> {};
};

}  // namespace Glissom::Effects
