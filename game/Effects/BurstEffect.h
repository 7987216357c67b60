#pragma once
// A burst of rays and sparkles: the rays flash in and out while they grow from 1.5 to 4.5 over
// `duration`; the fades take their times from `duration` (in 0.1, hold 0.2, out 0.2 of it). Two seconds
// after the fade-out the burst takes its object away (2.75 s with the initial 1.5 s). Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/Particles/ParticleSystem.h"
#include "game/Effects/FadeSequenceEffect.h"

namespace Glissom::Effects {

class BurstEffect : public FadeSequenceEffect {
public:
    class Factory : public eng::Factory<BurstEffect> {};

    static constexpr float StartScale = 1.5f;
    static constexpr float EndScale = 4.5f;
    // How long the burst stays after its fade-out.
    static constexpr float Linger = 2.0f;

    eng::Ref<eng::SpriteRenderer> rays;
    eng::Ref<eng::ParticleSystem> sparkles;
    float duration = 1.5f;

protected:
    void onStart() override;
};

}  // namespace Glissom::Effects
