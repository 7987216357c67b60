#pragma once
// A time zone with a fixed offset from UTC (no daylight-saving rules). The local zone is the one the
// device clock has cached (see DeviceClock): conversions to and from local time use it.
#include <string>

#include "engine/Time/TimeSpan.h"

namespace eng {

class DateTime;

class TimeZone {
public:
    TimeZone() = default;
    explicit TimeZone(TimeSpan baseUtcOffset, std::string id = {});

    static TimeZone Utc();
    // The current engine's device clock's cached local zone (a copy); an engine must exist.
    static TimeZone Local();
    // Test setter: makes `zone` the device's zone and the cached local zone at once.
    static void SetLocalForTesting(const TimeZone& zone);

    const std::string& Id() const { return id_; }
    TimeSpan BaseUtcOffset() const { return offset_; }
    TimeSpan GetUtcOffset(const DateTime& time) const;

    // Kind-aware conversions; the result stays inside the calendar (clamped).
    DateTime ConvertFromUtc(const DateTime& utc) const;
    DateTime ConvertToUtc(const DateTime& local) const;

    bool operator==(const TimeZone& other) const { return offset_ == other.offset_ && id_ == other.id_; }

private:
    TimeSpan offset_;
    std::string id_ = "UTC";
};

}  // namespace eng
