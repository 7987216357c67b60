/*
 * Effects are tracked by object name alone: LoadEffect names the new child after its ability or
 * effect, and RemoveEffectGO searches the entity's direct children for that name. Both add methods
 * go through AddEffect, which starts the load and returns at once. Init has to run before
 * CreateDragTrail, which uses the factory without a check.
 */
#include "platform/Effects/EffectManager.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Physics2D/Shape2.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Entities/GameEntity.h"

namespace VerrinGamePlatform::Effects {

void EffectManager::Init(DragTrailTemplate::Factory& dragTrailFactory) {
    _dragTrailFactory = &dragTrailFactory;
}

DragTrailTemplate& EffectManager::CreateDragTrail(eng::SceneObject& gameObject) {
    DragTrailTemplate& trail = _dragTrailFactory->Create();
    trail.SetCollider(gameObject.getComponent<eng::Shape2>(), 0);
    // The trail starts at the object's position but takes no rotation from it.
    trail.SetPositionAndRotation(gameObject.transform().position(), eng::Quaternion::identity());
    return trail;
}

void EffectManager::AddAbilityEffect(Entities::GameEntity& entity, const std::string& abilityID,
                                     const std::string& templateAddress, eng::Vector3 offset) {
    AddEffect(entity, abilityID, templateAddress, offset);
}

void EffectManager::AddVisualCooldownGlow(Entities::GameEntity& entity, const std::string& effectName,
                                          const std::string& templateAddress, eng::Vector3 offset) {
    AddEffect(entity, effectName, templateAddress, offset);
}

void EffectManager::RemoveAbilityEffect(Entities::GameEntity& entity, const std::string& abilityID) {
    const auto& flags = entity.data.effectFlag;
    // The flag set may be absent, and an ability not in it leaves the children untouched, so a
    // caller must remove the effect before clearing its flag.
    if (flags && flags->contains(abilityID)) RemoveEffectGO(entity, abilityID);
}

void EffectManager::RemoveVisualCooldownGlow(Entities::GameEntity& entity, const std::string& effectName) {
    // Needs no entry in effectFlag, unlike the removal of an ability effect.
    RemoveEffectGO(entity, effectName);
}

void EffectManager::RemoveEffectGO(Entities::GameEntity& entity, const std::string& name) {
    for (const auto& child : entity.sceneObject().children()) {
        // One already on its way out no longer counts as the effect.
        if (child->isPendingDestroy() || child->name() != name) continue;
        // One call removes one child. If two share the name, a second call skips the first, now
        // pending, and takes the other.
        child->destroy();
        return;
    }
}

void EffectManager::AddEffect(Entities::GameEntity& entity, const std::string& name,
                              const std::string& templateAddress, eng::Vector3 offset) {
    Quorrel::Awaiting::Forget(
        entity.startTask(LoadEffect(eng::Ref<eng::SceneObject>(entity.sceneObject()), name, templateAddress, offset)));
}

// The parameters are taken by value because the task outlives the call that started it, and
// references to the caller's strings could be gone when it resumes.
eng::Task<> EffectManager::LoadEffect(eng::Ref<eng::SceneObject> parent, std::string name,
                                      std::string templateAddress, eng::Vector3 offset) {
    eng::AsyncHandle<eng::SceneObject> load = eng::content().instantiate(templateAddress, parent.get());
    co_await load.task();
    eng::SceneObject* made = load.result().get();
    // A failed load is only logged; the entity goes on without the effect.
    if (made == nullptr) {
        Quorrel::Groundwell::Log::CLog::LogWarning("The effect '" + name + "' could not be made from '" +
                                                   templateAddress + "': " + load.error());
        co_return;
    }
    // From here on RemoveEffectGO can find the effect by this name.
    made->setName(name);
    made->transform().setLocalPosition(offset);
    made->transform().setLocalRotation(eng::Quaternion::identity());
}

}  // namespace VerrinGamePlatform::Effects
