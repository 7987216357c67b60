#pragma once
// Emits by distance moved, with a rate per axis drawn each frame between the template's minimum and
// maximum: the movement since the last frame, scaled axis by axis by its rate, gives as many particles as
// its length, rounded half to even. Main thread only.
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::Effects {

class CustomParticleEmission : public eng::Component {
public:
    // Particles per unit moved on each axis, set in the template.
    eng::Vector3 _minEmissionRate;
    eng::Vector3 _maxEmissionRate;

    // How many particles the movement gives at the rates.
    static int ParticlesFor(eng::Vector3 movement, eng::Vector3 rates);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    eng::Ref<eng::ParticleSystem> _particleSystem;
    eng::Vector3 _lastPosition;
};

}  // namespace VerrinGamePlatform::Effects
