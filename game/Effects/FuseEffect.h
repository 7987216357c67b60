#pragma once
// The swirl of two butterflies fusing: when it starts it switches its particle system's object on and
// plays it. It never ends by itself; the fuse dance that made it takes it away. Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"

namespace Glissom::Effects {

class FuseEffect : public eng::Component {
public:
    class Factory : public eng::Factory<FuseEffect> {};

    eng::Ref<eng::ParticleSystem> particleSystem;

protected:
    void onStart() override;
};

}  // namespace Glissom::Effects
