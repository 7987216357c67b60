#pragma once
// The three callbacks the game binds to one ability id: what its host may target, what firing does to
// one entity, and what ending does. The binder owns what they reach and binds them so that none
// outlives it.
#include <functional>
#include <string>

#include "platform/Managers/AbilityCheck.h"

namespace VerrinGamePlatform::Managers {

struct AbilityActions {
    using CheckFunc = std::function<AbilityCheck(const Entities::GameEntity& hostEnt)>;
    using FireAction = std::function<void(Entities::GameEntity& targetEnt)>;
    using EndAction = std::function<void(Entities::GameEntity& targetEnt, const std::string& abilityID)>;

    CheckFunc _OnGetLegalEntities;
    FireAction _OnFireAbility;
    EndAction _OnEnd;
};

}  // namespace VerrinGamePlatform::Managers
