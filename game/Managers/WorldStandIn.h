#pragma once
// What the player inventory asks of the world's creatures for as long as the garden itself is not
// built: a garden with nothing in it. A creature granted cannot be placed; each such grant is logged as
// dropped, so a reward that needs the garden is visible rather than silently lost.
//
// One per game scene, bound by the headless game's scene installer. Main thread only.
#include <cstdint>
#include <string>

#include "platform/Managers/ICreatureManager.h"

namespace Glissom::Managers {

class WorldStandIn : public VerrinGamePlatform::Managers::ICreatureManager {
public:
    void AddCreatures(const std::string& creatureID, int quantity, std::int64_t daysToAdd) override;
    void AddCreature(const std::string& creatureID, std::int64_t daysToAdd) override;
    // No creature-theming event runs in the stand-in's garden.
    std::optional<std::string> GetCreatureSkinForEvent(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> GetNarrativeKeyForDayOfEvent(const std::string&) const override {
        return std::nullopt;
    }
    // Nothing in the stand-in's garden waits in the book.
    int GetUnclaimedPediaCreatureCount() const override { return 0; }

    // How many grants were dropped for want of the garden.
    int DroppedGrants() const { return _droppedGrants; }

private:
    void Dropped(const std::string& what);

    int _droppedGrants = 0;
};

}  // namespace Glissom::Managers
