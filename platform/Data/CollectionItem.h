/*
 * A plain record of optional values for one species, bound to JSON under the same names.
 * CollectionMap::Retrieve makes new ones with just the id set, so the code that counts must cope
 * with unset fields.
 */
#pragma once
// One species' collection-book counters; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class CollectionItem {
public:
    std::optional<std::string> id;
    // Unset until something assigns it, as are the counters below; read with value_or(0) before
    // adding, since dereferencing an empty optional is undefined behaviour.
    std::optional<std::int32_t> numButterfliesFullyFused;
    std::optional<std::int32_t> numButterfliesFullyLeveledUp;
    std::optional<std::int32_t> numButterfliesFused;
    std::optional<std::int32_t> numButterfliesLeveledUp;
    std::optional<std::int32_t> numLayed;
    std::optional<std::int32_t> numMatured;
    std::optional<std::int32_t> numSummoned;
    std::optional<std::int32_t> numGiven;
    std::optional<std::int32_t> numRemarkableDiscovered;
    std::optional<std::int32_t> numRemarkableMatured;
    std::optional<std::int32_t> pediaClaimStage;
    std::optional<std::int32_t> highestLevelReached;
    // Testing the optional itself tells only whether a value is present: a stored false still
    // passes such a test. Use value_or(false) to get the answer.
    std::optional<bool> wasEntryViewed;
    std::optional<std::int32_t> UnlockSequenceIndex;

    template <class = void>
    static void describe(eng::json::Members<CollectionItem>& m) {
        using R = CollectionItem;
        // The strings are the keys in saved data, odd spellings such as "numLayed" included. A
        // field may be renamed in code, but changing its string cuts it off from data already
        // written.
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("id", &R::id)
            .member("numButterfliesFullyFused", &R::numButterfliesFullyFused)
            .member("numButterfliesFullyLeveledUp", &R::numButterfliesFullyLeveledUp)
            .member("numButterfliesFused", &R::numButterfliesFused)
            .member("numButterfliesLeveledUp", &R::numButterfliesLeveledUp)
            .member("numLayed", &R::numLayed)
            .member("numMatured", &R::numMatured)
            .member("numSummoned", &R::numSummoned)
            .member("numGiven", &R::numGiven)
            .member("numRemarkableDiscovered", &R::numRemarkableDiscovered)
            .member("numRemarkableMatured", &R::numRemarkableMatured)
            .member("pediaClaimStage", &R::pediaClaimStage)
            .member("highestLevelReached", &R::highestLevelReached)
            .member("wasEntryViewed", &R::wasEntryViewed)
            .member("UnlockSequenceIndex", &R::UnlockSequenceIndex);
    }
};

}  // namespace VerrinGamePlatform::Data
