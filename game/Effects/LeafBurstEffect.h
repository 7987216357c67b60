#pragma once
// A burst of leaves: SetupEffect plays `burstSparkles` and, once its main duration has passed, the effect
// takes its object away. Nothing happens before SetupEffect. Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"

namespace Glissom::Effects {

class LeafBurstEffect : public eng::Component {
public:
    class Factory : public eng::Factory<LeafBurstEffect> {};

    eng::Ref<eng::ParticleSystem> burstSparkles;

    LeafBurstEffect& Setup() { return *this; }
    void SetupEffect();
};

}  // namespace Glissom::Effects
