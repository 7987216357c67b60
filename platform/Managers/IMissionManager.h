#pragma once
// What the platform reads of the mission manager: the butterflies away on a mission, and how the current
// mission stands. The garden's missions implement it; the defaults answer "no mission". Main thread only.
#include <cstdint>

#include "platform/Enumerations/MissionStates.h"

namespace VerrinGamePlatform::Data {
class EntityDataItem;
}

namespace VerrinGamePlatform::Managers {

class IMissionManager {
public:
    virtual ~IMissionManager() = default;
    // 1 while a mission's butterfly is out, else 0.
    virtual int GetNumButterfliesOnMission() const = 0;
    // The record of the butterfly away on the mission, or null when none is out; valid within the call.
    virtual const Data::EntityDataItem* CurrentMissionExecutor() const { return nullptr; }
    // Every mission of the group completed, respectively perfected; false for an unknown group.
    virtual bool IsGroupCompleted(int /*groupID*/) const { return false; }
    virtual bool IsGroupPerfected(int /*groupID*/) const { return false; }
    // Missions reached by the player's score; whether a current mission is set, its state, and the
    // seconds until the running one ends.
    virtual bool IsMissionUnlocked() const { return false; }
    virtual bool HasCurrentMission() const { return false; }
    virtual Enumerations::MissionStates CurrentMissionState() const { return Enumerations::MissionStates::None; }
    virtual std::int64_t CurrentMissionLeftSeconds() const { return 0; }
};

}  // namespace VerrinGamePlatform::Managers
