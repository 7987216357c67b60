#pragma once
// What the entities and their movement ask of the visual effects (the world's effect manager implements
// it): the finger trail of a drag, and the aura, trail and cooldown-glow objects of abilities, children of
// the entity's object known by name. Main thread only.
#include <string>

#include "engine/Maths/Vector3.h"

namespace eng {
class SceneObject;
}
namespace VerrinGamePlatform::Effects {
class DragTrailTemplate;
}
namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class IEffectManager {
public:
    virtual ~IEffectManager() = default;
    // A new trail at the object's world position, its main emitter testing against the object's shape.
    virtual Effects::DragTrailTemplate& CreateDragTrail(eng::SceneObject& gameObject) = 0;
    // Start without waiting: the template at the address becomes a child of the entity's object at the
    // offset, named by the id; the entity's end cancels a load still running.
    virtual void AddAbilityEffect(Entities::GameEntity& entity, const std::string& abilityID,
                                  const std::string& templateAddress, eng::Vector3 offset) = 0;
    virtual void AddVisualCooldownGlow(Entities::GameEntity& entity, const std::string& effectName,
                                       const std::string& templateAddress, eng::Vector3 offset) = 0;
    // Removes the first child of that name, only while the entity's record flags the ability.
    virtual void RemoveAbilityEffect(Entities::GameEntity& entity, const std::string& abilityID) = 0;
    virtual void RemoveVisualCooldownGlow(Entities::GameEntity& entity, const std::string& effectName) = 0;
};

}  // namespace VerrinGamePlatform::Managers
