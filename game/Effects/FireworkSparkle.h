#pragma once
// A firework of sparkles: SetupEffect plays `fireworkSparkles` and, once its main duration has passed, the
// effect takes its object away. Nothing happens before SetupEffect. Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"

namespace Glissom::Effects {

class FireworkSparkle : public eng::Component {
public:
    class Factory : public eng::Factory<FireworkSparkle> {};

    eng::Ref<eng::ParticleSystem> fireworkSparkles;

    FireworkSparkle& Setup() { return *this; }
    void SetupEffect();
};

}  // namespace Glissom::Effects
