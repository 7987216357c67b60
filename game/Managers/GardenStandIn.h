#pragma once
// What the garden's entities ask of the rule holders that are not built yet: the pollen flowers, the
// summons' entity side, the remarkable creatures, the calendar's set events, the mini events and the
// decorations. A garden with none of them: no pollen to pick up, no event set or mini event, no decoration
// owned.
//
// One per game scene, bound by the game's installer for each of these services the scene does not bind
// itself. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IPollenManager.h"
#include "platform/Managers/IRemarkableManager.h"
#include "platform/Managers/ISummonManager.h"

namespace Glissom::Managers {

class GardenStandIn : public VerrinGamePlatform::Managers::IPollenManager,
                      public VerrinGamePlatform::Managers::ISummonManager,
                      public VerrinGamePlatform::Managers::IRemarkableManager,
                      public VerrinGamePlatform::Managers::IEventManager,
                      public VerrinGamePlatform::Managers::IDecorationManager,
                      public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    void CheckPickupWithEntity(VerrinGamePlatform::Entities::GameEntity&) override {}
    std::optional<std::vector<std::string>> GetEventSetFlowerIDs() const override { return std::nullopt; }
    std::optional<std::string> GetEventTypeForSetID(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> GetDecorSetByID(const std::string&) const override { return std::nullopt; }
    bool GetIsDecorOwned(const std::string&) const override { return false; }
    bool IsCurrentMiniEventSet(const std::string&) const override { return false; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
};

}  // namespace Glissom::Managers
