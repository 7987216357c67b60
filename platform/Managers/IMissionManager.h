#pragma once
// What the platform reads of the mission manager: the butterflies away on a mission. The garden's
// missions implement it; main thread only.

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
};

}  // namespace VerrinGamePlatform::Managers
