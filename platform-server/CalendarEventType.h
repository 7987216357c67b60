#pragma once
// The kind of event running in a game's calendar.
namespace Stagehold {

enum class CalendarEventType : int { Event = 0, MiniEvent = 1, Bonus = 2, None = 3 };

}  // namespace Stagehold
