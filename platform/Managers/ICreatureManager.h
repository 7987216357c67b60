#pragma once
// What the platform asks of the creature manager: creatures granted as rewards, and the creature-theming
// events' skins and texts. The game's rules implement it; main thread only.
#include <cstdint>
#include <optional>
#include <string>

namespace VerrinGamePlatform::Managers {

class ICreatureManager {
public:
    virtual ~ICreatureManager() = default;
    // Adds quantity creatures of the id (each as AddCreature) and counts them in the creature bucket's
    // encounter counts.
    virtual void AddCreatures(const std::string& creatureID, int quantity, std::int64_t daysToAdd) = 0;
    // One creature of the id; a glowbug stays daysToAdd days.
    virtual void AddCreature(const std::string& creatureID, std::int64_t daysToAdd) = 0;

    // The skin of the creature-theming event running for the entity type; none without one.
    virtual std::optional<std::string> GetCreatureSkinForEvent(const std::string& creatureType) const = 0;
    // The narrative key of today's day of that event; none without one.
    virtual std::optional<std::string> GetNarrativeKeyForDayOfEvent(
        const std::string& creatureType) const = 0;
    // The background sprite of that event for the entity type's room; none without one.
    virtual std::optional<std::string> GetCreatureRoomThemingForEvent(const std::string&) const {
        return std::nullopt;
    }

    // The book's creature entries that are unlocked and not yet claimed.
    virtual int GetUnclaimedPediaCreatureCount() const = 0;
};

}  // namespace VerrinGamePlatform::Managers
