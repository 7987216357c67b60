/*
 * Holds the state of the current mission, two tables keyed by text, the butterfly on the mission
 * and the bird skins, and binds them to JSON in describe. Most fields are optional, so unset is a
 * state of its own beside 0, false or empty text. MissionBucket owns this object and resets it by
 * assigning a fresh one.
 */
#pragma once
// The cyclic mission, its tables and the butterfly away on it; nulls omitted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/EntityDataItem.h"

namespace VerrinGamePlatform::Data {

class MissionBucketAttributes {
public:
    std::optional<std::string> currCycMission;
    std::optional<std::int64_t> cycMssnStrtTm;
    std::optional<std::int32_t> cycMssnRdcTm;
    std::optional<std::int32_t> cycMssnStatus;
    // Has three states: unset, false and true. A bare if (cycMssnWin) tests only whether a value
    // is present and passes even when it holds false; value_or(false) reads the result itself.
    std::optional<bool> cycMssnWin;
    std::optional<std::int32_t> lastMssTr;
    std::optional<std::int32_t> lastMssDay;
    eng::FlatMap<std::string, std::int32_t> mssPrstTbl;
    eng::FlatMap<std::string, std::int32_t> mssCmptTbl;
    // Null when no butterfly is away. Copying the attributes copies the pointer, so both copies
    // then refer to the same butterfly.
    std::shared_ptr<EntityDataItem> missionButterfly;
    // Total missions completed.
    std::optional<std::int32_t> ttlMssCmpt;
    std::optional<std::int32_t> currWrong;
    std::optional<std::int64_t> currMissionTimeAdjusted;
    std::optional<std::string> birdSkin;
    // A plain list, so owning no skins is an empty list and not an unset value.
    std::vector<std::string> ownedBirdSkins;
    bool eventSkinOwned = false;

    template <class = void>
    static void describe(eng::json::Members<MissionBucketAttributes>& m) {
        using R = MissionBucketAttributes;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("currCycMission", &R::currCycMission)
            .member("cycMssnStrtTm", &R::cycMssnStrtTm)
            .member("cycMssnRdcTm", &R::cycMssnRdcTm)
            .member("cycMssnStatus", &R::cycMssnStatus)
            .member("cycMssnWin", &R::cycMssnWin)
            .member("lastMssTr", &R::lastMssTr)
            .member("lastMssDay", &R::lastMssDay)
            .member("mssPrstTbl", &R::mssPrstTbl)
            .member("mssCmptTbl", &R::mssCmptTbl)
            .member("missionButterfly", &R::missionButterfly)
            .member("ttlMssCmpt", &R::ttlMssCmpt)
            .member("currWrong", &R::currWrong)
            .member("currMissionTimeAdjusted", &R::currMissionTimeAdjusted)
            .member("birdSkin", &R::birdSkin)
            .member("ownedBirdSkins", &R::ownedBirdSkins, eng::json::MemberFlags::ReplaceOnRead)
            .member("eventSkinOwned", &R::eventSkinOwned);
    }
};

}  // namespace VerrinGamePlatform::Data
