/*
 * Gathers the parts of the mini-event state into one data bucket and binds them to JSON in
 * describe. The parts are held by value and always exist; the running event alone is behind a
 * shared pointer and may be null. Clear returns the whole bucket to its starting state, so a
 * member added here also needs a line there and, if it is to be saved, one in describe.
 */
#pragma once
// "MiniEventTarsuData": the whole saved state of the running mini event; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiniEventData.h"
#include "platform/Data/MiniEventGardenData.h"
#include "platform/Data/MiniEventHarvestData.h"
#include "platform/Data/MiniEventOrderData.h"
#include "platform/Data/MiniEventRewardData.h"
#include "platform/Data/MiniEventSeedData.h"
#include "platform/Data/MiniEventWispData.h"
#include "platform/Data/PersistentInventory.h"

namespace VerrinGamePlatform::Data {

class MiniEventTarsuBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    PersistentInventory persistentInventory;
    // The event being run; none between events.
    std::shared_ptr<MiniEventData> activeMiniEvent;
    MiniEventSeedData seedData;
    MiniEventHarvestData harvestData;
    MiniEventGardenData gardenData;
    MiniEventRewardData rewardData;
    MiniEventWispData wispData;
    MiniEventOrderData orderData;
    bool hasInitialised = false;
    std::int64_t bonusChestClaimedTimeStamp = 0;
    std::int32_t numEventsSeen = 0;

    void Clear() override {
        hasInitialised = false;
        bonusChestClaimedTimeStamp = 0;
        numEventsSeen = 0;
        persistentInventory = PersistentInventory{};
        // Blanks the event before letting go of it, because other holders of the pointer may keep
        // the object alive; they then see an event of type Undefined. This must come before the
        // reset, which leaves the pointer null. The check covers a bucket that has no event.
        if (activeMiniEvent) activeMiniEvent->Clear();
        activeMiniEvent.reset();
        // The parts take fresh default objects, which also empties their lists and unsets their
        // optionals.
        seedData = MiniEventSeedData{};
        harvestData = MiniEventHarvestData{};
        gardenData = MiniEventGardenData{};
        rewardData = MiniEventRewardData{};
        wispData = MiniEventWispData{};
        orderData = MiniEventOrderData{};
    }

    template <class = void>
    static void describe(eng::json::Members<MiniEventTarsuBucket>& m) {
        using R = MiniEventTarsuBucket;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("persistentInventory", &R::persistentInventory)
            .member("activeMiniEvent", &R::activeMiniEvent)
            .member("seedData", &R::seedData)
            .member("harvestData", &R::harvestData)
            .member("gardenData", &R::gardenData)
            .member("rewardData", &R::rewardData)
            .member("wispData", &R::wispData)
            .member("orderData", &R::orderData)
            .member("hasInitialised", &R::hasInitialised)
            .member("bonusChestClaimedTimeStamp", &R::bonusChestClaimedTimeStamp)
            .member("numEventsSeen", &R::numEventsSeen, eng::json::MemberFlags::OmitDefault);
    }
};

}  // namespace VerrinGamePlatform::Data
