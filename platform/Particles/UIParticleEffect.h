#pragma once
// One playing interface particle effect, the component on each effect's object template. Its holder
// places it and may tell it to go once its particles have lived (DestroyAfterLifeTime): after the frame's
// late update past that time it destroys itself. An effect never told so lives until its holder destroys
// it or its scene goes. Main thread only.
#include <limits>

#include "engine/Maths/Quaternion.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::Particles {

class UIParticleEffect : public eng::Component {
public:
    // On the effect's root or a child of it, as the template has it; may be absent.
    eng::Ref<eng::ParticleSystem> particleSystem;
    // Seconds since the scene loaded after which the effect goes; the largest float: never.
    float recycleTime = std::numeric_limits<float>::max();

    // The effect's object becomes a child of the parent, keeping its world position and rotation.
    void SetParent(eng::SceneObject& parent);
    // Local position and rotation of the object carrying the particle system; nothing without one.
    void SetPositionAndRotation(eng::Vector3 position, eng::Quaternion rotation);
    // The effect goes once its particle system's start lifetime has passed from now; nothing without one.
    void DestroyAfterLifeTime();
    // The particle system, then the effect's object.
    void Destroy();

protected:
    void onCreate() override;
    void onLateUpdate() override;
};

}  // namespace VerrinGamePlatform::Particles
