#pragma once
// The leaves that drift over the garden for as long as their system plays: a one-shot particle effect
// that goes when its system's play ends (see GenericParticle).
// Main thread only.
#include "engine/Injection/Factory.h"
#include "platform/Effects/GenericParticle.h"

namespace Glissom::Effects {

class LeafParticle : public VerrinGamePlatform::Effects::GenericParticle {
public:
    class Factory : public eng::Factory<LeafParticle> {};
};

}  // namespace Glissom::Effects
