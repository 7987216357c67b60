/*
 * Ends the trail by a deadline: DestroyAfterLifeTime writes a moment into recycleTime, and
 * onLateUpdate compares the scene clock with it. Positions go to the emitters directly, while
 * SetParent moves the root that onCreate saved and does nothing before that.
 */
#include "platform/Effects/TrailParticles.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Effects {

void TrailParticles::onCreate() {
    setTicks(eng::TickLateUpdate);
    eng::SceneObject* parent = sceneObject().parent();
    _root = eng::Ref<eng::SceneObject>(parent != nullptr ? *parent : sceneObject());
}

void TrailParticles::SetPositionAndRotation(eng::Vector3 position, eng::Quaternion rotation) {
    for (const eng::Ref<eng::ParticleSystem>* emitter : {&ps, &ps1, &ps2}) {
        if (eng::ParticleSystem* system = emitter->get()) {
            system->sceneObject().transform().setPosition(position);
            system->sceneObject().transform().setRotation(rotation);
        }
    }
}

void TrailParticles::SetParent(eng::SceneObject& parent) {
    if (eng::SceneObject* root = _root.get()) root->setParent(&parent);
}

// At 12 seconds with a lifetime of 3, the deadline is 15. Calling again moves it later.
void TrailParticles::DestroyAfterLifeTime() {
    const eng::ParticleSystem* system = ps.get();
    if (system == nullptr) return;
    recycleTime =
        static_cast<float>(eng::engine().time().sinceSceneLoad) + system->main.startLifetime.multiplier();
}

void TrailParticles::onLateUpdate() {
    if (static_cast<float>(eng::engine().time().sinceSceneLoad) <= recycleTime) return;
    for (const eng::Ref<eng::ParticleSystem>* emitter : {&ps1, &ps2})
        if (eng::ParticleSystem* system = emitter->get()) system->sceneObject().destroy();
    // The root goes only together with the main emitter.
    if (eng::ParticleSystem* system = ps.get()) {
        system->sceneObject().destroy();
        if (eng::SceneObject* root = _root.get()) root->destroy();
    }
    // Back to never, so the next late update does not destroy everything again.
    recycleTime = std::numeric_limits<float>::max();
}

}  // namespace VerrinGamePlatform::Effects
