/*
 * Holds the goal progress that GoalBucket saves and clears: two maps by text key and the state of
 * the login streak.
 */
#pragma once
// Goals completed, goal counters and the consecutive-login days; nulls omitted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class GoalBucketAttributes {
public:
    eng::FlatMap<std::string, std::int32_t> completed;
    // Floats, so fractions can be counted; whole numbers are exact up to 16777216, after which
    // adding 1 may change nothing.
    eng::FlatMap<std::string, float> counters;
    // Unset means no day is recorded, which is distinct from a stored 0; an unset day is left out
    // of the JSON.
    std::optional<std::int64_t> conDayStart;
    std::optional<std::int64_t> conDayLast;
    std::int32_t DaysLoggedConsecutively = 1;

    template <class = void>
    static void describe(eng::json::Members<GoalBucketAttributes>& m) {
        using R = GoalBucketAttributes;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("completed", &R::completed)
            .member("counters", &R::counters)
            .member("conDayStart", &R::conDayStart)
            .member("conDayLast", &R::conDayLast)
            .member("DaysLoggedConsecutively", &R::DaysLoggedConsecutively);
    }
};

}  // namespace VerrinGamePlatform::Data
