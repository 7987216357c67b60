/*
 * Holds a queued offer and an active one as shared objects, together with the end time of the last
 * offer. Either pointer may be null, so check it before use.
 */
#pragma once
// "ShopOfferData": the queued and the active pop-up offer; opt-in, nulls written.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/ShopOfferData.h"

namespace VerrinGamePlatform::Data {

class ShopOfferBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    std::shared_ptr<ShopOfferData> queuedShopOffer;
    std::shared_ptr<ShopOfferData> activeShopOffer;
    std::optional<std::int64_t> lastShopOfferEndTime;

    void Clear() override {
        // Blanks the shared object before letting go of it, so other holders of this offer see it
        // emptied too; reset alone would leave it filled for them.
        if (queuedShopOffer) queuedShopOffer->Clear();
        queuedShopOffer.reset();
        if (activeShopOffer) activeShopOffer->Clear();
        activeShopOffer.reset();
        lastShopOfferEndTime.reset();
    }

    template <class = void>
    static void describe(eng::json::Members<ShopOfferBucket>& m) {
        using R = ShopOfferBucket;
        // Needed on each member of an opt-in record for it to be bound.
        const auto in = eng::json::MemberFlags::Include;
        m.options(eng::json::RecordOptions::OptIn)
            .member("queuedShopOffer", &R::queuedShopOffer, in)
            .member("activeShopOffer", &R::activeShopOffer, in)
            .member("lastShopOfferEndTime", &R::lastShopOfferEndTime, in);
    }
};

}  // namespace VerrinGamePlatform::Data
