#pragma once
// What the entities, the game database and the effects ask of the subsystems the game does not have yet,
// answered as a garden in which none of them runs: no calendar event (no event flowers, no set an event
// names).
// The callers read each answer the way they read a missing service, so binding it changes nothing they
// decide; it lets an entity be made while those subsystems are absent.
//
// One per game scene, bound by the game scene's container. Holds no state; main thread only.
#include <optional>
#include <string>
#include <vector>

#include "platform/Managers/IEventManager.h"

namespace Glissom::Managers {

class LaterSubsystemsStandIn : public VerrinGamePlatform::Managers::IEventManager {
public:
    // No calendar event runs, and no event names a set.
    std::optional<std::vector<std::string>> GetEventSetFlowerIDs() const override;
    std::optional<std::string> GetEventTypeForSetID(const std::string& setID) const override;
};

}  // namespace Glissom::Managers
