#pragma once
// What the platform reads of the calendar's event manager. It implements it; main thread only.
#include <optional>
#include <string>
#include <vector>

namespace VerrinGamePlatform::Managers {

class IEventManager {
public:
    virtual ~IEventManager() = default;
    // The flower ids of the current event's set; nothing when there is no current event.
    virtual std::optional<std::vector<std::string>> GetEventSetFlowerIDs() const = 0;
    // The event type of the first event record of the set; nothing when no event names the set.
    virtual std::optional<std::string> GetEventTypeForSetID(const std::string& setID) const = 0;
    // Whether a calendar set event is active and running, and its type; until the calendar's events
    // come, none is.
    virtual bool IsEventActiveAndRunning() const { return false; }
    virtual std::optional<std::string> GetCurrentEventType() const { return std::nullopt; }
    // Whether a set's special reward can be claimed now; no set event offers one yet.
    virtual bool IsSetSpecialRewardClaimable(const std::string& setID) const {
        (void)setID;
        return false;
    }
};

}  // namespace VerrinGamePlatform::Managers
