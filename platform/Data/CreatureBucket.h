/*
 * Keeps the saved entities along with end times, encounter counts and the running creature number
 * in one bucket. All four are cleared together and all four are marked for JSON.
 */
#pragma once
// "CreatureData": every entity saved in the garden; opt-in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/EntityDataItem.h"

namespace VerrinGamePlatform::Data {

class CreatureBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    std::vector<EntityDataItem> creatures;
    // Kept apart from the creatures list, so removing a creature there does not remove its entry
    // here.
    eng::FlatMap<std::string, std::int64_t> creatureEndTimes;
    // The next unique creature number to hand out.
    std::int32_t CumulativeCreatureCount = 0;
    eng::FlatMap<std::string, std::int32_t> CreatureEncounterCounts;

    void Clear() override {
        creatures.clear();
        creatureEndTimes.clear();
        CreatureEncounterCounts.clear();
        // Numbering starts over at 0, which fits only because the creatures holding earlier
        // numbers are dropped in the same call.
        CumulativeCreatureCount = 0;
    }

    template <class = void>
    static void describe(eng::json::Members<CreatureBucket>& m) {
        using R = CreatureBucket;
        const auto in = eng::json::MemberFlags::Include;
        // The list carries two flags, joined with a bitwise or: Include for the opt-in record, and
        // ReplaceOnRead so that a read does not add to the creatures already held.
        m.options(eng::json::RecordOptions::OptIn)
            .member("creatures", &R::creatures, in | eng::json::MemberFlags::ReplaceOnRead)
            .member("creatureEndTimes", &R::creatureEndTimes, in)
            .member("CumulativeCreatureCount", &R::CumulativeCreatureCount, in)
            .member("CreatureEncounterCounts", &R::CreatureEncounterCounts, in);
    }
};

}  // namespace VerrinGamePlatform::Data
