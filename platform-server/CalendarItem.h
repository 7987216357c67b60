#pragma once
// One entry of a game's event calendar, active from startTime (inclusive) to endTime (exclusive), in
// Unix seconds (UTC). Several entries may share one id.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class CalendarItem {
public:
    std::string id;
    std::string name;
    std::string type;
    std::int32_t isMiniEvent = 0;
    std::string eventDesc;
    std::string gameDesc;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int32_t minBuild = 0;
    std::int32_t rewardTuningForDays = 0;
    std::string buffID;
    std::string buffIcon;
    std::int32_t showShopButton = 0;
    std::string preferredRewardSet;
    std::string uiVariant;
    std::string narrativeVariant;
    std::string flowerVariant;
    std::string templeVariant;
    std::string backgroundVariant;
    std::string characterVariant;
    std::string characterSkinVariant;
    std::string plotVariant;
    std::string decorationVariant;
    std::string particlesVariant;
    std::vector<std::string> shopPacks;
    std::string bonusURL;
    std::string configData;

    bool IsActiveAt(std::int64_t now) const { return startTime <= now && now < endTime; }
    // "CalendarItem(id - type)", with the name or "No ID", and "No Type", where those are missing.
    std::string ToString() const;

    static void describe(eng::json::Members<CalendarItem>& m);
};

}  // namespace Stagehold
