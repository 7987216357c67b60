/*
 * Holds stored entities together with optional resource and slot numbers, as a bucket that can be
 * cleared and bound to JSON. The numbers are optional so that a value that was never set can be
 * told from a zero.
 */
#pragma once
// "StorageData": the creatures kept in storage and its slots; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/EntityDataItem.h"

namespace VerrinGamePlatform::Data {

class ButterflyStorageBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    std::optional<std::int32_t> expRsrcA;
    std::optional<std::int32_t> expRsrcB;
    std::optional<std::int32_t> expRsrcC;
    std::optional<std::int32_t> giftedSlots;
    std::optional<std::int32_t> purchasedSlots;
    // Held by value: adding or removing items can move the others, so keep no pointers into the
    // list across a change.
    std::vector<EntityDataItem> storageItems;

    void Clear() override {
        // Back to unset, not to 0, so after a clear these are left out of the JSON.
        expRsrcA.reset();
        expRsrcB.reset();
        expRsrcC.reset();
        giftedSlots.reset();
        purchasedSlots.reset();
        storageItems.clear();
    }

    template <class = void>
    static void describe(eng::json::Members<ButterflyStorageBucket>& m) {
        using R = ButterflyStorageBucket;
        // ReplaceOnRead on storageItems asks for the read list to take the place of the held one
        // instead of adding to it.
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("expRsrcA", &R::expRsrcA)
            .member("expRsrcB", &R::expRsrcB)
            .member("expRsrcC", &R::expRsrcC)
            .member("giftedSlots", &R::giftedSlots)
            .member("purchasedSlots", &R::purchasedSlots)
            .member("storageItems", &R::storageItems, eng::json::MemberFlags::ReplaceOnRead);
    }
};

}  // namespace VerrinGamePlatform::Data
