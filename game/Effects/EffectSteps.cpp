/*
 * Resolves the particle system behind a reference at the moment of use and returns quietly when
 * there is none, so an effect can call these steps with a part left unwired.
 */
#include "game/Effects/EffectSteps.h"

#include "engine/Maths/Quaternion.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

void EffectSteps::Switch(const eng::Ref<eng::ParticleSystem>& system, bool on) {
    eng::ParticleSystem* found = system.get();
    if (found == nullptr) return;
    // Activated before play, so the system starts on an object that is already active.
    found->sceneObject().setActive(on);
    if (on)
        found->play();
    else
        found->stop();
}

void EffectSteps::SetParentKeepingWorld(eng::SceneObject& object, eng::SceneObject& parent) {
    eng::Transform& transform = object.transform();
    // The world placement has to be read before setParent, since the same local values mean
    // another place under the new parent.
    const eng::Vector3 position = transform.position();
    const eng::Quaternion rotation = transform.rotation();
    const eng::Vector3 scale = transform.lossyScale();
    object.setParent(&parent);
    const eng::Vector3 parentScale = parent.transform().lossyScale();
    // Turns a world scale into a local one: 2 under a parent scaled 4 gives 0.5. On an axis where
    // the parent's scale is 0 the value is kept undivided.
    const auto share = [](float own, float of) { return of != 0.0f ? own / of : own; };
    transform.setLocalScale(
        {share(scale.x, parentScale.x), share(scale.y, parentScale.y), share(scale.z, parentScale.z)});
    transform.setRotation(rotation);
    transform.setPosition(position);
}

void EffectSteps::PlayThenDestroy(eng::Component& owner, const eng::Ref<eng::ParticleSystem>& system) {
    eng::ParticleSystem* found = system.get();
    if (found == nullptr) return;
    found->play();
    eng::SceneObject* object = &owner.sceneObject();
    // The routine is the owner's, so it never outlives the object it takes away.
    owner.startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(
        found->main.duration, [object] { object->destroy(); }));
}

}  // namespace Glissom::Effects
