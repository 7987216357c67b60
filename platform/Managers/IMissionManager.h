#pragma once
// What the platform reads of the mission manager: the butterflies away on a mission. The garden's
// missions implement it; main thread only.

namespace VerrinGamePlatform::Managers {

class IMissionManager {
public:
    virtual ~IMissionManager() = default;
    // 1 while a mission's butterfly is out, else 0.
    virtual int GetNumButterfliesOnMission() const = 0;
};

}  // namespace VerrinGamePlatform::Managers
