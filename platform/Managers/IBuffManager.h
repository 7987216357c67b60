#pragma once
// What the platform reads of the buff manager: the product of the active buffs' multipliers of one
// kind, 1 when no active buff gives one. The game's rules implement it; main thread only.
#include <string>

namespace VerrinGamePlatform::Managers {

class IBuffManager {
public:
    virtual ~IBuffManager() = default;
    virtual float GetMultiplierEggLayPrice() const = 0;
    virtual float GetMultiplierFuseCost() const = 0;
    virtual float GetMultiplierSCHarvest() const = 0;
    virtual float GetMultiplierTimeEgg() const = 0;
    virtual float GetMultiplierPollenTime() const = 0;
    virtual float GetMultiplierSummonFlowerCost() const = 0;
    // Starts the buff, or extends it, for the given minutes.
    virtual void ApplyBuff(const std::string& buffID, int lastMinutes) = 0;
};

}  // namespace VerrinGamePlatform::Managers
