/*
 * Keeps expansion progress in the save as a map by text key and two optional counts. Clear brings
 * it back to the state of a new object.
 */
#pragma once
// "ExpansionData": the expansion stage of each room; nulls omitted.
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

class ExpansionBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    eng::FlatMap<std::string, std::int32_t> expStgMap;
    // Unset and 0 are different states: an unset count is left out of the JSON, a count of 0 is
    // written.
    std::optional<std::int32_t> numberExpansionChopped;
    std::optional<std::int32_t> numberExpansionsCleared;

    // Resets to unset, not to 0, to match a new bucket. A field added to this class needs its
    // reset here too.
    void Clear() override {
        expStgMap.clear();
        numberExpansionChopped.reset();
        numberExpansionsCleared.reset();
    }

    template <class = void>
    static void describe(eng::json::Members<ExpansionBucket>& m) {
        using R = ExpansionBucket;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("expStgMap", &R::expStgMap)
            .member("numberExpansionChopped", &R::numberExpansionChopped)
            .member("numberExpansionsCleared", &R::numberExpansionsCleared);
    }
};

}  // namespace VerrinGamePlatform::Data
