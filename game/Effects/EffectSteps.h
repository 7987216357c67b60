#pragma once
// The small steps every effect of the garden repeats: an optional action run when present, a particle
// system switched on (its object activated and played) or off (deactivated and stopped), a uniform scale,
// re-parenting that keeps the world placement, and a timed burst. Stateless; main thread only.
#include <functional>

#include "engine/Fwd.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleSystem.h"

namespace Glissom::Effects {

class EffectSteps {
public:
    static void Run(const std::function<void()>& action) {
        if (action) action();
    }
    static eng::Vector3 Uniform(float scale) { return {scale, scale, scale}; }
    // Nothing when the system is gone.
    static void Switch(const eng::Ref<eng::ParticleSystem>& system, bool on);
    // The object becomes the parent's last child at the world position, rotation and scale it had.
    static void SetParentKeepingWorld(eng::SceneObject& object, eng::SceneObject& parent);
    // Plays the system and takes the owner's object away once the system's main duration has passed;
    // without the system nothing plays and the object stays.
    static void PlayThenDestroy(eng::Component& owner, const eng::Ref<eng::ParticleSystem>& system);
};

}  // namespace Glissom::Effects
