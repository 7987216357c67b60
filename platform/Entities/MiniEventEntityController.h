#pragma once
// What the event entity asks of the rules of the running event: whether a tap activates something or
// opens the event's status panel, and the timer it shows. Each family of rules gives its own controller;
// this base answers for none: nothing to open or activate, no timer (a cooldown below 1 shows none).
// Stateless; main thread only.
#include <cstdint>

namespace VerrinGamePlatform::Entities {

class MiniEventEntity;

class MiniEventEntityController {
public:
    virtual ~MiniEventEntityController() = default;

    virtual void OpenStatus(MiniEventEntity& /*entity*/) {}
    virtual bool CanActivate() const { return false; }
    virtual void Activate() {}
    // Unix seconds at which the entity's timer ends.
    virtual std::int64_t GetReadyTimestamp() const { return -1; }
    // Seconds of one whole wait.
    virtual int GetCooldownTime() const { return -1; }
    virtual bool IsClaimReady() const { return false; }
};

}  // namespace VerrinGamePlatform::Entities
