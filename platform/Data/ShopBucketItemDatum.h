/*
 * Tracks how often and when one pack was bought, in a form that keeps saved data small: an
 * untouched record writes no members.
 */
#pragma once
// Purchases of one shop pack; every member left out at its default.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class ShopBucketItemDatum {
public:
    std::optional<std::string> packName;
    std::int32_t numPurchased = 0;
    std::int64_t firstShownTimestamp = 0;
    std::int64_t lastPurchasedTimestamp = 0;
    std::int32_t numPurchasedToday = 0;
    // The default is empty, not 0, so a known count of 0 stays distinct from no count at all.
    std::optional<std::int32_t> remainingGlobalPacks;

    template <class = void>
    static void describe(eng::json::Members<ShopBucketItemDatum>& m) {
        using R = ShopBucketItemDatum;
        // With numPurchased at 2 and the rest untouched, that one key is written. The initial
        // values above stand in for the missing keys when a new record is loaded.
        m.options(eng::json::RecordOptions::OmitDefaults)
            .member("packName", &R::packName)
            .member("numPurchased", &R::numPurchased)
            .member("firstShownTimestamp", &R::firstShownTimestamp)
            .member("lastPurchasedTimestamp", &R::lastPurchasedTimestamp)
            .member("numPurchasedToday", &R::numPurchasedToday)
            .member("remainingGlobalPacks", &R::remainingGlobalPacks);
    }
};

}  // namespace VerrinGamePlatform::Data
