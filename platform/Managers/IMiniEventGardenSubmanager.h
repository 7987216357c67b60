#pragma once
// What the game's notifications read of the garden mini event: when every plant will be ready. The
// garden rules (MiniEventGardenSubmanager) implement it; main thread only.
#include <cstdint>

namespace VerrinGamePlatform::Managers {

class IMiniEventGardenSubmanager {
public:
    virtual ~IMiniEventGardenSubmanager() = default;
    // Seconds (minutes when useMinutes) until every plant of the garden event is ready.
    virtual std::int64_t TimeLeftUntilAllPlantsReady(bool useMinutes) const = 0;
};

}  // namespace VerrinGamePlatform::Managers
