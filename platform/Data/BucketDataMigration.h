#pragma once
// Converts the mini-event bucket of older documents into the current one: the persistent inventory
// is taken over, the active event's calendar values, seeds, grow spots and milestone rewards become
// the current event, seed, garden and reward records, and the older bucket's attributes are dropped.
#include <cstdint>
#include <memory>
#include <string_view>

namespace VerrinGamePlatform::Data {

class MiniEventBucket;
class MiniEventTarsuBucket;

class BucketDataMigration {
public:
    // Set when a milestone reward named a decoration of a new form, which the current reward path
    // cannot give; the legacy migration then keeps the converted rewards aside.
    bool FinalMiniEventRewardInvalid = false;

    void MigrateAndCleanMiniEventBucket(std::shared_ptr<MiniEventBucket>& old, MiniEventTarsuBucket& current);

    // "seedCommon" 0, "seedUncommon" 1, "seedRare" 2, "seedEpic" 3, "seedLegendary" 4, else -1.
    static std::int32_t GetSeedTypeInteger(std::string_view rarityName);
};

}  // namespace VerrinGamePlatform::Data
