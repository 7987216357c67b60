/*
 * Compares the object's position with that of the previous frame on each update and emits
 * particles for the difference.
 */
#include "platform/Effects/CustomParticleEmission.h"

#include <cmath>

#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Effects {

void CustomParticleEmission::onCreate() {
    setTicks(eng::TickUpdate);
    if (eng::ParticleSystem* system = sceneObject().getComponent<eng::ParticleSystem>()) _particleSystem = system;
    // Starting from the current position keeps the first update from emitting for the whole
    // distance from the origin.
    _lastPosition = sceneObject().transform().position();
}

int CustomParticleEmission::ParticlesFor(eng::Vector3 movement, eng::Vector3 rates) {
    const eng::Vector3 scaled{movement.x * rates.x, movement.y * rates.y, movement.z * rates.z};
    // Movement (1.5, 2, 0) at rates of 1 has length 2.5 and gives 2 particles; a length below 0.5
    // gives none.
    return static_cast<int>(std::nearbyint(scaled.magnitude()));
}

void CustomParticleEmission::onUpdate() {
    const eng::Vector3 position = sceneObject().transform().position();
    eng::Rng& rng = eng::Rng::shared();
    const float x = rng.range(_minEmissionRate.x, _maxEmissionRate.x);
    const float y = rng.range(_minEmissionRate.y, _maxEmissionRate.y);
    const float z = rng.range(_minEmissionRate.z, _maxEmissionRate.z);
    if (eng::ParticleSystem* system = _particleSystem.get()) system->emit(ParticlesFor(position - _lastPosition, {x, y, z}));
    // Moves on even without an emitter, so each frame counts only its own movement.
    _lastPosition = position;
}

}  // namespace VerrinGamePlatform::Effects
