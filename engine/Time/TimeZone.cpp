#include "engine/Time/TimeZone.h"

#include "engine/Time/DateTime.h"
#include "engine/Time/DeviceClock.h"

namespace eng {

namespace {

DateTime shifted(const DateTime& time, std::int64_t offsetTicks, DateTimeKind kind) {
    std::int64_t ticks = time.Ticks() + offsetTicks;  // offsets are far below any overflow
    if (ticks < DateTime::MinTicks) ticks = DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime(ticks, kind);
}

}  // namespace

TimeZone::TimeZone(TimeSpan baseUtcOffset, std::string id) : offset_(baseUtcOffset), id_(std::move(id)) {}

TimeZone TimeZone::Utc() {
    return TimeZone(TimeSpan::Zero(), "UTC");
}
TimeZone TimeZone::Local() {
    return deviceClock().LocalZone();
}
void TimeZone::SetLocalForTesting(const TimeZone& zone) {
    deviceClock().SetLocalZone(zone);
}

// A fixed zone has one offset at every instant.
TimeSpan TimeZone::GetUtcOffset(const DateTime&) const {
    return offset_;
}

// The value is read as UTC whatever its kind.
DateTime TimeZone::ConvertFromUtc(const DateTime& utc) const {
    return shifted(utc, offset_.Ticks(), DateTimeKind::Local);
}

DateTime TimeZone::ConvertToUtc(const DateTime& local) const {
    if (local.Kind() == DateTimeKind::Utc) return local;
    return shifted(local, -offset_.Ticks(), DateTimeKind::Utc);
}

}  // namespace eng
