#pragma once
// What the platform asks of the creature manager: creatures granted as rewards. The game's rules
// implement it; main thread only.
#include <cstdint>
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
};

}  // namespace VerrinGamePlatform::Managers
