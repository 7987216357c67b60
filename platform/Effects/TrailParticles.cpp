#include "platform/Effects/TrailParticles.h"

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Effects {

void TrailParticles::onCreate() {
    setTicks(eng::TickLateUpdate);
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
    Root().setParent(&parent);
}

void TrailParticles::DestroyAfterLifeTime() {
    const eng::ParticleSystem* system = ps.get();
    if (system == nullptr) return;
    recycleTime =
        static_cast<float>(eng::engine().time().sinceSceneLoad) + system->main.startLifetime.multiplier();
}

eng::SceneObject& TrailParticles::Root() const {
    eng::SceneObject* parent = sceneObject().parent();
    return parent != nullptr ? *parent : sceneObject();
}

void TrailParticles::onLateUpdate() {
    if (static_cast<float>(eng::engine().time().sinceSceneLoad) <= recycleTime) return;
    for (const eng::Ref<eng::ParticleSystem>* emitter : {&ps1, &ps2})
        if (eng::ParticleSystem* system = emitter->get()) system->sceneObject().destroy();
    if (eng::ParticleSystem* system = ps.get()) {
        system->sceneObject().destroy();
        Root().destroy();
    }
    recycleTime = std::numeric_limits<float>::max();
}

}  // namespace VerrinGamePlatform::Effects
