/*
 * Converts a server calendar item into local dates, a day count and an event kind, once, in the
 * constructor.
 */
#include "platform/Managers/CalendarEvent.h"

namespace VerrinGamePlatform::Managers {

namespace {

// The server's times are unsigned 32-bit seconds; the calendar shows them in the device's zone.
eng::DateTime CalendarEventLocal(std::int64_t unixSeconds) {
    return eng::DateTime::FromUnixSeconds(static_cast<std::uint32_t>(unixSeconds)).ToLocalTime();
}

}  // namespace

CalendarEvent::CalendarEvent(const Stagehold::CalendarItem& item)
    : _startDateTime(CalendarEventLocal(item.startTime)),
      _endDateTime(CalendarEventLocal(item.endTime)),
      _minBuild(item.minBuild),
      _title(item.name),
      _desc(item.eventDesc),
      _id(item.id),
      _narrativeVariant(item.narrativeVariant) {
    // An item of 2.5 days gives 3, and one shorter than a day gives 1.
    _lastDays = static_cast<std::int64_t>(_endDateTime.Subtract(_startDateTime).TotalDays()) + 1;
    if (item.type == "event")
        _eventType = EventTypes::Event;
    else if (item.type == "miniEvent")
        _eventType = EventTypes::MiniEvent;
    // The item's number is taken as the enum value without a range check; a weekend bonus keeps
    // Undefined.
    if (item.type == "event" || item.type == "miniEvent")
        _miniEventType = static_cast<Data::MiniEventType>(item.isMiniEvent);
}

}  // namespace VerrinGamePlatform::Managers
