/*
 * Holds the running buffs as one map in a data bucket that can be emptied and that names its
 * member for JSON.
 */
#pragma once
// "BuffData": running buffs, buff id to its end time; opt-in.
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

class BuffBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    // The key is unique, so a buff id has one end time at most.
    eng::FlatMap<std::string, std::int64_t> buffs;

    void Clear() override { buffs.clear(); }

    template <class = void>
    static void describe(eng::json::Members<BuffBucket>& m) {
        // The Include flag goes with OptIn: a new member needs it too if it is to be saved.
        m.options(eng::json::RecordOptions::OptIn)
            .member("buffs", &BuffBucket::buffs, eng::json::MemberFlags::Include);
    }
};

}  // namespace VerrinGamePlatform::Data
