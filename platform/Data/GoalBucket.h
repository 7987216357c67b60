/*
 * Wraps the goal attributes as a bucket of the save, so the JSON has them one level down, under
 * "attributes".
 */
#pragma once
// "GoalData": goals; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/GoalBucketAttributes.h"

namespace VerrinGamePlatform::Data {

class GoalBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    GoalBucketAttributes attributes;

    // Resets field by field, so a field added to GoalBucketAttributes has to be added here too or
    // its old value survives a clear.
    void Clear() override {
        attributes.completed.clear();
        attributes.counters.clear();
        // Back to 1, the default of a new object, not 0.
        attributes.DaysLoggedConsecutively = 1;
        attributes.conDayStart.reset();
        attributes.conDayLast.reset();
    }

    template <class = void>
    static void describe(eng::json::Members<GoalBucket>& m) {
        m.options(eng::json::RecordOptions::OmitNulls).member("attributes", &GoalBucket::attributes);
    }
};

}  // namespace VerrinGamePlatform::Data
