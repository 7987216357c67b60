#pragma once
// What the platform reads of the buff manager: the product of the active buffs' multipliers of one
// kind, 1 when no active buff gives one, and the buff records by id. The game's rules implement it; main thread only.
#include <memory>
#include <stdexcept>
#include <string>

namespace VerrinGamePlatform::Data {
class BuffItem;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Managers {

class IBuffManager {
public:
    virtual ~IBuffManager() = default;
    virtual float GetMultiplierEggLayPrice() const = 0;
    virtual float GetMultiplierFuseCost() const = 0;
    virtual float GetMultiplierSCHarvest() const = 0;
    virtual float GetMultiplierTimeEgg() const = 0;
    virtual float GetMultiplierPollenTime() const = 0;
    // The nectar a shift gives; no buff changes it unless the holder says so.
    virtual float GetMultiplierPollenProduced() const { return 1.0f; }
    virtual float GetMultiplierSummonFlowerCost() const = 0;
    // How many times the day's free friend gifts are given.
    virtual float GetMultiplierDailyGifts() const { return 1.0f; }
    // Starts the buff, or extends it, for the given minutes.
    virtual void ApplyBuff(const std::string& buffID, int lastMinutes) = 0;
    // The buff table's first record of that id; std::invalid_argument when it has none. A manager
    // without a buff table has no record of any id.
    virtual std::shared_ptr<Data::BuffItem> GetBuffDetail(const std::string& buffID) const {
        throw std::invalid_argument("Sequence contains no matching element: no buff " + buffID);
    }
};

}  // namespace VerrinGamePlatform::Managers
