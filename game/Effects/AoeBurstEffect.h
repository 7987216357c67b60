#pragma once
// The burst of an area: rays that grow from `defaultRayScale` to `defaultRayScale` x the radius over
// `scaleDuration` while they fade from `alphaMin` to `alphaMax` and back, and sparkles; `duration` after
// the fade-out it takes its object away (2.0 s with the initial values). Main thread only.
#include "engine/Injection/Factory.h"
#include "engine/Particles/ParticleSystem.h"
#include "game/Effects/FadeSequenceEffect.h"

namespace Glissom::Effects {

class AoeBurstEffect : public FadeSequenceEffect {
public:
    class Factory : public eng::Factory<AoeBurstEffect> {
    public:
        using eng::Factory<AoeBurstEffect>::Create;
        AoeBurstEffect& Create(float radius) { return eng::Factory<AoeBurstEffect>::Create().Setup(radius); }
    };

    eng::Ref<eng::SpriteRenderer> rays;
    eng::Ref<eng::ParticleSystem> sparkles;
    float radiusSize = 0.0f;
    float duration = 1.0f;
    float durationIn = 0.0f;
    float durationOut = 0.5f;
    float scaleDuration = 0.5f;
    float alphaMin = 0.0f;
    float alphaMax = 1.0f;
    float delayIn = 0.0f;
    float delayOut = 0.5f;
    float defaultRayScale = 1.3f;

    AoeBurstEffect& Setup(float radius) {
        radiusSize = radius;
        return *this;
    }

protected:
    void onStart() override;
};

}  // namespace Glissom::Effects
