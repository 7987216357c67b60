/*
 * Stores two separate maps from text keys to 32-bit numbers and binds them to JSON as one data
 * bucket. Nothing here keeps the maps in step, so a key may be in one and not the other.
 */
#pragma once
// "LeaderboardData": leaderboard scores and counters; nulls omitted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class LeaderboardBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    eng::FlatMap<std::string, std::int32_t> ScoreDictionary;
    eng::FlatMap<std::string, std::int32_t> CounterDictionary;

    void Clear() override {
        // Both maps are replaced by empty ones, so keys go too, not just their numbers.
        ScoreDictionary = {};
        CounterDictionary = {};
    }

    template <class = void>
    static void describe(eng::json::Members<LeaderboardBucket>& m) {
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("ScoreDictionary", &LeaderboardBucket::ScoreDictionary)
            .member("CounterDictionary", &LeaderboardBucket::CounterDictionary);
    }
};

}  // namespace VerrinGamePlatform::Data
