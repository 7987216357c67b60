#pragma once
// One calendar item as the calendar shows it: its local start and end, how many dates it covers, its
// texts and its kind. Built from the server's item; read-only afterwards.
#include <cstdint>
#include <string>

#include "engine/Time/DateTime.h"
#include "platform-server/CalendarItem.h"
#include "platform/Data/MiniEventType.h"

namespace VerrinGamePlatform::Managers {

class CalendarEvent {
public:
    enum class EventTypes : std::int32_t { WeekendBonus = 0, Event = 1, MiniEvent = 2 };

    explicit CalendarEvent(const Stagehold::CalendarItem& item);

    const eng::DateTime& StartDateTime() const { return _startDateTime; }
    const eng::DateTime& EndDateTime() const { return _endDateTime; }
    int MinBuild() const { return _minBuild; }
    // The whole days from start to end, truncated, plus one: the dates the item marks from its start.
    std::int64_t LastDays() const { return _lastDays; }
    const std::string& Title() const { return _title; }
    const std::string& Desc() const { return _desc; }
    const std::string& ID() const { return _id; }
    const std::string& NarrativeVariant() const { return _narrativeVariant; }
    // An unknown item type reads as a weekend bonus.
    EventTypes EventType() const { return _eventType; }
    Data::MiniEventType MiniEventType() const { return _miniEventType; }

private:
    eng::DateTime _startDateTime;
    eng::DateTime _endDateTime;
    int _minBuild = 0;
    std::int64_t _lastDays = 0;
    std::string _title;
    std::string _desc;
    std::string _id;
    std::string _narrativeVariant;
    EventTypes _eventType = EventTypes::WeekendBonus;
    Data::MiniEventType _miniEventType = Data::MiniEventType::Undefined;
};

}  // namespace VerrinGamePlatform::Managers
