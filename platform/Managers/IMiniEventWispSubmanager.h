#pragma once
// What the game reads of the wisp event: the order items' tiers, how many of a tier the player holds and
// how many one capture earns (the effects), and when the wisp mother is ready (the notifications). The mini-event rules implement it; main thread only.
#include <cstdint>
#include <string>

namespace VerrinGamePlatform::Managers {

class IMiniEventWispSubmanager {
public:
    enum class MiniEventOrderItemTypes : std::int32_t {
        common = 0,
        uncommon = 1,
        rare = 2,
        epic = 3,
        legendary = 4
    };

    virtual ~IMiniEventWispSubmanager() = default;
    virtual int GetCountOfOrderItem(int tier) const = 0;
    virtual int GetOrderItemCountOnCapture() const = 0;
    // Seconds until the wisp mother is ready; 0 for rules that keep no mother.
    virtual std::int64_t TimeUntilMotherReady() const { return 0; }

    // The tier's name ("common" ... "legendary"); empty outside the five.
    static std::string TierName(int tier) {
        static constexpr const char* names[] = {"common", "uncommon", "rare", "epic", "legendary"};
        return tier >= 0 && tier < 5 ? names[tier] : "";
    }
};

}  // namespace VerrinGamePlatform::Managers
