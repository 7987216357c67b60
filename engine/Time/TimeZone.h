#pragma once
// A time zone: either one of the system's time-zone database (FindSystemTimeZoneById("Europe/London"),
// with its daylight-saving history and rules) or a fixed offset from UTC. The local zone is the one the
// device clock has cached (see DeviceClock): conversions to and from local time use it.
//
// A value that is not UTC is read as a local time of this zone. Local times that the zone skips (the
// hour lost when clocks go forward) take the standard offset in force before the change; local times
// that occur twice (the hour repeated when clocks go back) are read as standard time, except a local
// value that ConvertFromUtc made from the daylight side, which converts back to its own instant. These
// are the runtime's rules.
//
// Years past the end of the system's table (2037) repeat the rules of the latest table year with the
// same weekday of 1 January and the same length, so that yearly changes go on.
//
// A zone is a small value; the database's rules it refers to live until the process ends.
#include <string>
#include <string_view>

#include "engine/Time/TimeSpan.h"

namespace date {
class time_zone;
}

namespace eng {

class DateTime;

class TimeZone {
public:
    // UTC.
    TimeZone() = default;
    explicit TimeZone(TimeSpan baseUtcOffset, std::string id = {});

    // A zone of the system's database by its IANA name. Throws TimeZoneNotFoundException for a name
    // the system does not have.
    static TimeZone FindSystemTimeZoneById(std::string_view id);
    static TimeZone Utc();
    // The current engine's device clock's cached local zone (a copy); an engine must exist.
    static TimeZone Local();
    // Test setter: makes `zone` the device's zone and the cached local zone at once.
    static void SetLocalForTesting(const TimeZone& zone);

    const std::string& Id() const { return id_; }
    // The standard offset (without daylight saving) in force now.
    TimeSpan BaseUtcOffset() const { return offset_; }
    TimeSpan GetUtcOffset(const DateTime& time) const;
    bool IsDaylightSavingTime(const DateTime& time) const;
    // A local time that occurs twice, or that the zone skips; a UTC value is never either.
    bool IsAmbiguousTime(const DateTime& time) const;
    bool IsInvalidTime(const DateTime& time) const;

    // Kind-aware conversions; the result stays inside the calendar (clamped). ConvertFromUtc reads its
    // value as UTC whatever its kind and gives a local value.
    DateTime ConvertFromUtc(const DateTime& utc) const;
    DateTime ConvertToUtc(const DateTime& local) const;

    bool operator==(const TimeZone& other) const {
        return offset_ == other.offset_ && id_ == other.id_ && rules_ == other.rules_;
    }

private:
    TimeSpan offset_;
    std::string id_ = "UTC";
    const date::time_zone* rules_ = nullptr;  // null for a fixed offset
    int lastTableYear_ = 0;                   // past it the rules repeat; 0 when they do not
};

}  // namespace eng
