#pragma once
// What the platform asks of the ability manager. The game's rules implement it; main thread only.
#include <optional>
#include <string>

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class IAbilityManager {
public:
    virtual ~IAbilityManager() = default;
    // The localised text of abilityID + "_DESC"; nothing for an ability that is not found.
    virtual std::optional<std::string> GetAbilityDescription(const std::string& abilityID) const = 0;
    // The ability's current level; 0 for an ability that is not found.
    virtual int GetLevelForAbility(const std::string& abilityID) const = 0;

    // Whether the entity is a legal target of the host's ability; the second form also gives the host's
    // ability id.
    virtual bool CanBeAbilityTarget(const Entities::GameEntity& entity,
                                    const Entities::GameEntity& hostEnt) = 0;
    virtual bool CanBeAbilityTarget(const Entities::GameEntity& entity, const Entities::GameEntity& hostEnt,
                                    std::optional<std::string>& abilityID) = 0;
    // Ends the timed effect of the ability on the entity, or applies a running one again.
    virtual void EndAbility(Entities::GameEntity& entity, const std::string& abilityID) = 0;
    virtual void RefreshAbility(Entities::GameEntity& entity, const std::string& abilityID) = 0;
    // The ability the entity's species carries; nothing, "" or "-" for none. None unless the rules say.
    virtual std::optional<std::string> GetAbilityID(const Entities::GameEntity&) const { return std::nullopt; }
    // The species' ability cooldown in seconds; 0 unless the rules say.
    virtual int GetAbilityCoolDownForSpeciesID(const std::string&) const { return 0; }
};

}  // namespace VerrinGamePlatform::Managers
