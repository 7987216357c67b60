/*
 * Keeps a list of harvest counts and a migration flag, and binds both to JSON in describe.
 */
#pragma once
// Mini-event harvests per rarity; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventHarvestData {
public:
    // Starts with no elements, not with a zero for each rarity, so check the size before indexing:
    // harvestsByRarity[2] needs at least three entries. Clear brings back this empty state.
    std::vector<std::int32_t> harvestsByRarity;
    bool dataMigratedDuringEvent = false;

    void Clear() { *this = MiniEventHarvestData{}; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventHarvestData>& m) {
        using R = MiniEventHarvestData;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("harvestsByRarity", &R::harvestsByRarity, eng::json::MemberFlags::ReplaceOnRead)
            .member("dataMigratedDuringEvent", &R::dataMigratedDuringEvent);
    }
};

}  // namespace VerrinGamePlatform::Data
