#pragma once
// The visual effects entities wear: the finger trail of a drag, made from the scene's trail template, and
// the effect objects of abilities (auras, trails, cooldown glows), made from templates loaded by address as
// children of the entity's object and found again by name. Holds no state beyond its trail factory; a load
// runs as a task of the entity, so it ends with the entity. One plain object per game scene; main thread
// only.
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Tasks/Task.h"
#include "platform/Effects/DragTrailTemplate.h"
#include "platform/Managers/IEffectManager.h"

namespace VerrinGamePlatform::Effects {

class EffectManager : public Managers::IEffectManager {
public:
    using Inject = eng::Deps<DragTrailTemplate::Factory&>;

    void Init(DragTrailTemplate::Factory& dragTrailFactory);

    DragTrailTemplate& CreateDragTrail(eng::SceneObject& gameObject) override;
    void AddAbilityEffect(Entities::GameEntity& entity, const std::string& abilityID,
                          const std::string& templateAddress, eng::Vector3 offset) override;
    void AddVisualCooldownGlow(Entities::GameEntity& entity, const std::string& effectName,
                               const std::string& templateAddress, eng::Vector3 offset) override;
    void RemoveAbilityEffect(Entities::GameEntity& entity, const std::string& abilityID) override;
    void RemoveVisualCooldownGlow(Entities::GameEntity& entity, const std::string& effectName) override;

    // Destroys the first direct child of the entity's object with that name, when there is one.
    static void RemoveEffectGO(Entities::GameEntity& entity, const std::string& name);

private:
    // Starts the load of the template as a child of the entity, bound to the entity's life.
    static void AddEffect(Entities::GameEntity& entity, const std::string& name, const std::string& templateAddress,
                          eng::Vector3 offset);
    static eng::Task<> LoadEffect(eng::Ref<eng::SceneObject> parent, std::string name, std::string templateAddress,
                                  eng::Vector3 offset);

    DragTrailTemplate::Factory* _dragTrailFactory = nullptr;
};

}  // namespace VerrinGamePlatform::Effects
