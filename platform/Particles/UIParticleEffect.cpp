/*
 * Places a playing effect and ends it on a timer. DestroyAfterLifeTime turns the start lifetime
 * into a due time, and the late update compares the scene clock with it and calls Destroy.
 */
#include "platform/Particles/UIParticleEffect.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Particles {

void UIParticleEffect::onCreate() {
    setTicks(eng::TickLateUpdate);
}

void UIParticleEffect::SetParent(eng::SceneObject& parent) {
    eng::Transform& transform = sceneObject().transform();
    // Read before the parent changes and written back after, so the effect does not jump.
    const eng::Vector3 position = transform.position();
    const eng::Quaternion rotation = transform.rotation();
    sceneObject().setParent(&parent);
    transform.setPosition(position);
    transform.setRotation(rotation);
}

void UIParticleEffect::SetPositionAndRotation(eng::Vector3 position, eng::Quaternion rotation) {
    eng::ParticleSystem* system = particleSystem.get();
    if (system == nullptr) return;
    system->sceneObject().transform().setLocalPosition(position);
    system->sceneObject().transform().setLocalRotation(rotation);
}

void UIParticleEffect::DestroyAfterLifeTime() {
    const eng::ParticleSystem* system = particleSystem.get();
    if (system == nullptr) return;
    // At 12 seconds with a lifetime of 1.5 the effect is due at 13.5; a later call restarts the
    // wait.
    recycleTime =
        static_cast<float>(eng::engine().time().sinceSceneLoad) + system->main.startLifetime.multiplier();
}

void UIParticleEffect::Destroy() {
    if (eng::ParticleSystem* system = particleSystem.get()) system->destroy();
    sceneObject().destroy();
}

void UIParticleEffect::onLateUpdate() {
    if (static_cast<float>(eng::engine().time().sinceSceneLoad) <= recycleTime) return;
    // Back to never, so that a further late update cannot destroy the effect twice.
    recycleTime = std::numeric_limits<float>::max();
    Destroy();
}

}  // namespace VerrinGamePlatform::Particles
