#pragma once
// What the end-of-event screens show of a mini event that has ended: the offer that can still be bought,
// the progress, the medal, the reward species and the harvests by rarity. Made when the event ends and
// handed to the end screens, which keep their copy; never saved.
#include <cstdint>
#include <string>

#include "platform/Data/MiniEventType.h"
#include "platform/Enumerations/MiniEventMedalType.h"

namespace VerrinGamePlatform::Managers {

struct MiniEventEndData {
    Data::MiniEventType EventType = Data::MiniEventType::Undefined;
    bool OfferAvailable = false;
    // The item string of the offered reward.
    std::string OfferRewardID;
    std::int32_t OfferCostHc = 0;
    std::int32_t PointsThisLevel = 0;
    std::int32_t PointsToLevelUp = 0;
    bool EventCompleted = false;
    Enumerations::MiniEventMedalType MedalAchieved = Enumerations::MiniEventMedalType::None;
    std::int32_t AchievedMilestones = 0;
    std::string Species1ID, Species2ID;
    bool Species1Achieved = false, Species2Achieved = false;
    std::string ExtraRewardID;
    bool ExtraRewardAchieved = false;
    std::int32_t UncommonCount = 0, CommonCount = 0, RareCount = 0, EpicCount = 0, LegendaryCount = 0;
    bool DataMigratedDuringEvent = false;
    std::int32_t EventCompletedCount = 0;
};

}  // namespace VerrinGamePlatform::Managers
