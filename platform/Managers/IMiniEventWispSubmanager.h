#pragma once
// What the game reads of the wisp event: the order items' tiers, how many of a tier the player holds and
// how many one capture earns (the effects), when the wisp mother is ready (the notifications and the
// mother's looks), and the capture and reward calls of a wisp in the garden. The mini-event rules
// implement it; every call has a neutral answer for rules that keep no wisps. Main thread only.
#include <cstdint>
#include <string>
#include <utility>

namespace VerrinGamePlatform::Data {
class MiniEventCaptureGoalData;
}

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
    // Seconds of one whole mother cooldown.
    virtual int GetMotherReadyCooldown() const { return 0; }
    // Lets the queued wisps fly in from the screen's edge.
    virtual void SpawnQueuedWisps() {}

    // ---- A wisp in the garden ----
    // The kind of a species id ("01" is 0 ... "05" is 4); -1 for any other.
    virtual int GetWispIndexFromID(const std::string& wispID) const { return WispIndex(wispID); }
    // Percent chance that a plain tap catches the kind.
    virtual int GetWispCaptureChance(int /*wispIndex*/) const { return 0; }
    // The event points of a catch: (base, buff bonus).
    virtual std::pair<int, int> GetWispPointsValue(int /*wispIndex*/) const { return {0, 0}; }
    // The kind's capture goal; null when there is none. Valid until the rules next change.
    virtual const VerrinGamePlatform::Data::MiniEventCaptureGoalData* GetCaptureGoalData(int /*wispIndex*/) const {
        return nullptr;
    }
    // Draws a tap's outcome from the kind's capture pool.
    virtual bool TryCaptureWisp(int /*rarity*/) { return false; }
    // Takes one wisp of the id's kind out of the saved garden counts (never below 0).
    virtual void RemoveWisp(const std::string& /*wispID*/, bool /*videoEligible*/) {}
    // Pays a catch: points in a capture event, order items in a customer event.
    virtual void RewardWisp(const std::string& /*wispID*/, bool /*progressCaptureGoal*/) {}
    virtual void SendWispCapturedWithVideoAnalytic() {}

    // The tier's name ("common" ... "legendary"); empty outside the five.
    static std::string TierName(int tier) {
        static constexpr const char* names[] = {"common", "uncommon", "rare", "epic", "legendary"};
        return tier >= 0 && tier < 5 ? names[tier] : "";
    }
    static int WispIndex(const std::string& wispID) {
        static constexpr const char* ids[] = {"01", "02", "03", "04", "05"};
        for (int i = 0; i < 5; ++i)
            if (wispID == ids[i]) return i;
        return -1;
    }
    static std::string WispID(int wispIndex) {
        return wispIndex >= 0 && wispIndex < 5 ? "0" + std::to_string(wispIndex + 1) : "";
    }
};

}  // namespace VerrinGamePlatform::Managers
