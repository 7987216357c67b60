#pragma once
// What the platform reads of the ability manager. The game's rules implement it; main thread only.
#include <optional>
#include <string>

namespace VerrinGamePlatform::Managers {

class IAbilityManager {
public:
    virtual ~IAbilityManager() = default;
    // The localised text of abilityID + "_DESC"; nothing for an ability that is not found.
    virtual std::optional<std::string> GetAbilityDescription(const std::string& abilityID) const = 0;
    // The ability's current level; 0 for an ability that is not found.
    virtual int GetLevelForAbility(const std::string& abilityID) const = 0;
};

}  // namespace VerrinGamePlatform::Managers
