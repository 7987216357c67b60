/*
 * Saves a single signed count of seconds by which the debug clock is shifted; zero means no shift,
 * and a negative value fits too.
 */
#pragma once
// "timeData": the debug clock offset in seconds; opt-in.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class TimeBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    std::int64_t timeCheated = 0;

    // Clearing the bucket also takes away the shift.
    void Clear() override { timeCheated = 0; }

    template <class = void>
    static void describe(eng::json::Members<TimeBucket>& m) {
        m.options(eng::json::RecordOptions::OptIn)
            .member("timeCheated", &TimeBucket::timeCheated, eng::json::MemberFlags::Include);
    }
};

}  // namespace VerrinGamePlatform::Data
