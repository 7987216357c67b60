/*
 * Holds a list of calendar entries that the JSON binder fills through describe, beside the fixed
 * strings that name entry types.
 */
#pragma once
// One game's event calendar, and the names of the calendar entry types.
#include <vector>

#include "engine/Json/Fwd.h"
#include "platform-server/CalendarItem.h"

namespace Stagehold {

class QuorrelGameCalendar {
public:
    // These are plain character pointers: compare them with a std::string or by content, since ==
    // between two pointers compares addresses.
    static constexpr const char* EVENT_TYPE_EVENT = "event";
    static constexpr const char* EVENT_TYPE_MINI_EVENT = "miniEvent";
    static constexpr const char* EVENT_TYPE_WEEKEND_BONUS = "weekendBonus";
    static constexpr const char* EVENT_TYPE_CREATURE_THEMING = "creatureTheming";
    static constexpr const char* EVENT_TYPE_ENVIRONMENT_THEMING = "environmentTheming";
    static constexpr const char* EVENT_TYPE_MICRO_EVENT = "microEvent";

    std::vector<CalendarItem> calendar;

    static void describe(eng::json::Members<QuorrelGameCalendar>& m);
};

}  // namespace Stagehold
