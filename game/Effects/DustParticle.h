#pragma once
// The dust that drifts over the garden for as long as its system plays: a one-shot particle effect
// that goes when its system's play ends (see GenericParticle).
// Main thread only.
#include "engine/Injection/Factory.h"
#include "platform/Effects/GenericParticle.h"

namespace Glissom::Effects {

class DustParticle : public VerrinGamePlatform::Effects::GenericParticle {
public:
    class Factory : public eng::Factory<DustParticle> {};
};

}  // namespace Glissom::Effects
