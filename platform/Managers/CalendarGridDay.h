#pragma once
// One cell of a month grid: its date (at noon, local), the event of that date if any and the cell's
// marks. The calendar manager builds and holds the cells; the grid view reads them.
#include <memory>

#include "engine/Time/DateTime.h"
#include "platform/Managers/CalendarEvent.h"

namespace VerrinGamePlatform::Managers {

class CalendarGridDay {
public:
    eng::DateTime DateTime;
    std::shared_ptr<const CalendarEvent> EventItem;
    bool IsCurrentMonth = false;
    bool IsToday = false;
    bool IsEventDay = false;
    bool IsEventStartDay = false;
    bool IsEventEndDay = false;
    bool IsRewardClaimed = false;

    int DayOfYear() const { return DateTime.DayOfYear(); }
    void SetEventItem(std::shared_ptr<const CalendarEvent> eventItem, bool isEventStartDay,
                      bool isEventEndDay);
};

}  // namespace VerrinGamePlatform::Managers
