#pragma once
// Turns the emission shape of up to three emitters (those of the object's first three children) towards
// the direction the object's parent moved since the last frame, once per frame. Main thread only.
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::Particles {

class ShapeRotation : public eng::Component {
public:
    eng::Ref<eng::ParticleSystem> _ps0;
    eng::Ref<eng::ParticleSystem> _ps1;
    eng::Ref<eng::ParticleSystem> _ps2;
    eng::Vector2 _oldParentPosition{0.0f, 0.0f};

    void RotateEmissionShape();
    static void RotateShape(eng::ParticleSystem& ps, float angle);

protected:
    void onStart() override;
    void onUpdate() override { RotateEmissionShape(); }
};

}  // namespace VerrinGamePlatform::Particles
