#pragma once
// The shapes the ability families' fire callbacks share (the ready, boost and sweep files).
#include <type_traits>

#include "engine/Objects/Ref.h"
#include "game/Entities/MothEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Managers/GameAbilityManager.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/AbilityManager.h"

namespace Glissom::Managers::AbilityFire {

// The one-shot shape: the flag, the act on the entity as its kind, the flag taken off again (unless the
// act took the entity out of the garden). Taking the flag off writes a saved creature's record, with what
// the act changed, into the save in the frame of the use. A use never leaves its flag behind, so an
// entity that already carries it is being fired again from a saved record (made anew): the flag is ended
// and nothing is granted. The act takes the entity as its kind, or nothing.
template <class Kind = VerrinGamePlatform::Entities::GameEntity, class Act>
void FireOnce(GameAbilityManager& self, VerrinGamePlatform::Managers::AbilityManager& registry,
              VerrinGamePlatform::Entities::GameEntity& entity, const char* abilityID, Act act) {
    using Entity = VerrinGamePlatform::Entities::GameEntity;
    if (!self.AbilityCheck(entity, abilityID)) {
        registry.EndAbility(entity, abilityID);
        return;
    }
    self.ApplyAbility(entity, abilityID, false);
    const eng::Ref<Entity> held(entity);
    if (auto* target = dynamic_cast<Kind*>(&entity)) {
        if constexpr (std::is_invocable_v<Act&>)
            act();
        else
            act(*target);
    }
    if (Entity* still = held.get()) registry.EndAbility(*still, abilityID);
}

// Butterflies and pollen flowers host no ability: one carrying a buff's or a sweep's flag has it from a
// saved record and is fired again at its making, which grants nothing.
inline bool HostsNoAbility(const VerrinGamePlatform::Entities::GameEntity& entity) {
    return dynamic_cast<const Entities::MothEntity*>(&entity) != nullptr ||
           dynamic_cast<const Entities::PollenFlowerEntity*>(&entity) != nullptr;
}

}  // namespace Glissom::Managers::AbilityFire
