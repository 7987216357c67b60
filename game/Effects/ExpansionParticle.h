#pragma once
// The chips that fly off an expansion being chopped: a one-shot particle effect
// that goes when its system's play ends (see GenericParticle).
// Main thread only.
#include "engine/Injection/Factory.h"
#include "platform/Effects/GenericParticle.h"

namespace Glissom::Effects {

class ExpansionParticle : public VerrinGamePlatform::Effects::GenericParticle {
public:
    class Factory : public eng::Factory<ExpansionParticle> {};
};

}  // namespace Glissom::Effects
