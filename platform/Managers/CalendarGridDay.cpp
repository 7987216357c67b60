/*
 * Sets or, given null, clears a cell's event, keeping IsEventDay in step with it.
 */
#include "platform/Managers/CalendarGridDay.h"

#include <utility>

namespace VerrinGamePlatform::Managers {

void CalendarGridDay::SetEventItem(std::shared_ptr<const CalendarEvent> eventItem, bool isEventStartDay,
                                   bool isEventEndDay) {
    EventItem = std::move(eventItem);
    // Tests the member, because the parameter has been moved from.
    IsEventDay = EventItem != nullptr;
    IsEventStartDay = isEventStartDay;
    IsEventEndDay = isEventEndDay;
}

}  // namespace VerrinGamePlatform::Managers
