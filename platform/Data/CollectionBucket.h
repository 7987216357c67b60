/*
 * Wraps the collection attributes and a few player-wide counters as one data bucket. Clearing
 * passes on to the attributes and zeroes two of the counters, while the unlock index lives on.
 */
#pragma once
// "CollectionData": the collection book; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/CollectionAttributes.h"

namespace VerrinGamePlatform::Data {

class CollectionBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    CollectionAttributes attributes;
    std::int32_t playerExtraPopulation = 0;
    std::int32_t highestGlowbugTierBought = 0;
    // Survives Clear: with an index of 7 and a tier of 3, a clear leaves 7 and 0.
    std::int32_t HighestUnlockSequenceIndex = 0;

    // "HighestUnlockSequenceIndex" is kept.
    void Clear() override {
        attributes.Clear();
        playerExtraPopulation = 0;
        highestGlowbugTierBought = 0;
    }

    template <class = void>
    static void describe(eng::json::Members<CollectionBucket>& m) {
        using R = CollectionBucket;
        // The three counters are plain integers with no null state, so OmitNulls does not drop
        // them even at 0.
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("attributes", &R::attributes)
            .member("playerExtraPopulation", &R::playerExtraPopulation)
            .member("highestGlowbugTierBought", &R::highestGlowbugTierBought)
            .member("HighestUnlockSequenceIndex", &R::HighestUnlockSequenceIndex);
    }
};

}  // namespace VerrinGamePlatform::Data
