#pragma once
// A particle trail of up to three emitters (any may be absent) that a holder moves about and, once done
// with it, lets finish: DestroyAfterLifeTime waits out the main emitter's particle lifetime, then the
// trail takes its emitters and its root away after a frame's late update. A trail never told so lives
// until its holder destroys it or its scene goes. Main thread only.
#include <limits>

#include "engine/Maths/Quaternion.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::Effects {

class TrailParticles : public eng::Component {
public:
    eng::Ref<eng::ParticleSystem> ps;
    eng::Ref<eng::ParticleSystem> ps1;
    eng::Ref<eng::ParticleSystem> ps2;
    // Seconds since the scene loaded after which the trail goes; the largest float: never.
    float recycleTime = std::numeric_limits<float>::max();

    // Moves each emitter there is.
    void SetPositionAndRotation(eng::Vector3 position, eng::Quaternion rotation);
    // The trail's root becomes a child of the parent, keeping its local coordinates.
    void SetParent(eng::SceneObject& parent);
    // The trail goes once the main emitter's start lifetime has passed from now; nothing without one.
    void DestroyAfterLifeTime();

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    // The root, as the trail was made: the parent of the trail's own object, or that object when it had
    // none (so a trail given a parent never takes that parent for its root).
    eng::Ref<eng::SceneObject> _root;
};

}  // namespace VerrinGamePlatform::Effects
