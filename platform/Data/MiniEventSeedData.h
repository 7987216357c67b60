/*
 * Keeps the seed counts and an optional claim stamp for the free pack, and binds both to JSON in
 * describe.
 */
#pragma once
// Mini-event seeds owned per rarity (index 0 common to 4 legendary); nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventSeedData {
public:
    // Unset and 0 are different states.
    std::optional<std::int64_t> freePackClaimStamp;
    // Empty by default, so an index is valid only below the current size: the legendary count at
    // index 4 needs five entries.
    std::vector<std::int32_t> ownedSeedNum;

    void Clear() { *this = MiniEventSeedData{}; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventSeedData>& m) {
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("freePackClaimStamp", &MiniEventSeedData::freePackClaimStamp)
            .member("ownedSeedNum", &MiniEventSeedData::ownedSeedNum, eng::json::MemberFlags::ReplaceOnRead);
    }
};

}  // namespace VerrinGamePlatform::Data
