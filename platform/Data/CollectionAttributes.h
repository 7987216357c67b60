/*
 * Groups the collection book with claim and visit records kept in keyed maps, plus two optional
 * totals. Clear empties all of it in one go, and describe gives each member its JSON name.
 */
#pragma once
// The collection book and its claims; nulls omitted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/CollectionMap.h"
#include "platform/Data/MissionIsClaimedLevel.h"
#include "platform/Data/RegionIsClaimedLevel.h"

namespace VerrinGamePlatform::Data {

class CollectionAttributes {
public:
    // This map owns a unique_ptr, so this class and whatever holds it by value cannot be copied,
    // only passed by reference or moved.
    CollectionMap collectionList;
    eng::FlatMap<std::string, MissionIsClaimedLevel> missionIsClaimedLevels;
    // Three states are possible per key: absent, false and true. Use find to test a key where
    // adding an entry by accident would matter.
    eng::FlatMap<std::string, bool> scoreChestData;
    eng::FlatMap<std::string, RegionIsClaimedLevel> regionIsClaimedLevels;
    eng::FlatMap<std::string, bool> pageVisitationInfo;
    // Unset is not the same as 0: unset totals are omitted from the JSON, while a 0 is written.
    std::optional<std::int32_t> TotalUniqueSpeciesFullyLeveled;
    std::optional<std::int32_t> TotalUniqueSpeciesDiscovered;
    eng::FlatMap<std::string, bool> CreaturePediaClaims;
    eng::FlatMap<std::string, bool> DecorationGroupPediaClaims;

    void Clear() {
        // Empties the stored items only; an item that Retrieve handed out without adding it is
        // held apart and is not touched.
        collectionList.clear();
        missionIsClaimedLevels.clear();
        scoreChestData.clear();
        regionIsClaimedLevels.clear();
        pageVisitationInfo.clear();
        CreaturePediaClaims.clear();
        DecorationGroupPediaClaims.clear();
        TotalUniqueSpeciesFullyLeveled.reset();
        TotalUniqueSpeciesDiscovered.reset();
    }

    template <class = void>
    static void describe(eng::json::Members<CollectionAttributes>& m) {
        using R = CollectionAttributes;
        // A new member must be added both here and in Clear, or it is lost on saving or survives a
        // clear.
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("collectionList", &R::collectionList)
            .member("missionIsClaimedLevels", &R::missionIsClaimedLevels)
            .member("scoreChestData", &R::scoreChestData)
            .member("regionIsClaimedLevels", &R::regionIsClaimedLevels)
            .member("pageVisitationInfo", &R::pageVisitationInfo)
            .member("TotalUniqueSpeciesFullyLeveled", &R::TotalUniqueSpeciesFullyLeveled)
            .member("TotalUniqueSpeciesDiscovered", &R::TotalUniqueSpeciesDiscovered)
            .member("CreaturePediaClaims", &R::CreaturePediaClaims)
            .member("DecorationGroupPediaClaims", &R::DecorationGroupPediaClaims);
    }
};

}  // namespace VerrinGamePlatform::Data
