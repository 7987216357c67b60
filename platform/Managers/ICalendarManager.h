#pragma once
// What the game's notifications read of the event calendar: the next mini event to come. The calendar
// manager implements it; main thread only.
#include <optional>

#include "platform-server/CalendarItem.h"

namespace VerrinGamePlatform::Managers {

class ICalendarManager {
public:
    virtual ~ICalendarManager() = default;
    // Among the calendar's mini events, the one with the earliest start strictly after the game clock's
    // now (the first listed on a tie); none when there is none.
    virtual std::optional<Stagehold::CalendarItem> GetNextRunningMiniEvent() const = 0;
};

}  // namespace VerrinGamePlatform::Managers
