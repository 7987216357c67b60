#include "engine/Time/TimeZone.h"

#include <date/tz.h>

#include <chrono>
#include <exception>

#include "engine/Time/DateTime.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZoneNotFoundException.h"

namespace eng {

namespace {

using std::chrono::seconds;

constexpr std::int64_t kUnixEpochSeconds = DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;

DateTime shifted(const DateTime& time, std::int64_t offsetTicks, DateTimeKind kind) {
    std::int64_t ticks = time.Ticks() + offsetTicks;  // offsets are far below any overflow
    if (ticks < DateTime::MinTicks) ticks = DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime(ticks, kind);
}

// Whole seconds since 1970 on the value's own scale; ticks are never negative, so this rounds down.
// The database changes offsets on whole seconds, so the fraction never matters.
seconds unixSeconds(const DateTime& time) {
    return seconds(time.Ticks() / TimeSpan::TicksPerSecond - kUnixEpochSeconds);
}

std::int64_t ticksOf(seconds offset) {
    return offset.count() * TimeSpan::TicksPerSecond;
}

// The system's files spell out yearly changes only up to 2037 and leave later years to a rule they do
// not list. A zone whose last listed period starts in 2037 within a year of the one before it still
// changes yearly: the year it starts in is where the repetition begins. Otherwise 0.
int lastTableYear(const date::time_zone& zone) {
    const date::sys_info last = zone.get_info(date::sys_seconds(seconds(253'402'300'799)));  // 9999-12-31
    const date::year_month_day start{date::floor<date::days>(last.begin)};
    const int year = static_cast<int>(start.year());
    if (year < 2037) return 0;
    const date::sys_info before = zone.get_info(last.begin - seconds(1));
    if (last.begin - before.begin > date::days(366)) return 0;
    return year;
}

// Days to move a moment of `year` back into the table: onto the latest table year of the same length
// that starts on the same weekday, so that rules such as "the last Sunday of March" land alike.
date::days daysIntoTable(seconds moment, int tableEnd) {
    if (tableEnd == 0) return date::days(0);
    const date::year year = date::year_month_day{date::floor<date::days>(date::sys_seconds(moment))}.year();
    if (static_cast<int>(year) <= tableEnd) return date::days(0);
    const date::sys_days start{year / 1 / 1};
    for (int y = tableEnd; y > tableEnd - 28; --y) {
        const date::year candidate{y};
        const date::sys_days other{candidate / 1 / 1};
        if (candidate.is_leap() == year.is_leap() && date::weekday(other) == date::weekday(start))
            return start - other;
    }
    return date::days(0);
}

date::sys_info infoAtInstant(const date::time_zone& zone, int tableEnd, seconds utc) {
    return zone.get_info(date::sys_seconds(utc - daysIntoTable(utc, tableEnd)));
}

date::local_info infoAtLocal(const date::time_zone& zone, int tableEnd, seconds local) {
    return zone.get_info(date::local_seconds(local - daysIntoTable(local, tableEnd)));
}

// Read from the system's files, a period tells only whether it is daylight time, not by how much (the
// library gives one minute of saving); the standard offset comes from a period without it.
bool isDaylight(const date::sys_info& info) {
    return info.save != std::chrono::minutes(0);
}

// How a local reading resolves: the offset to use and what kind of reading it was.
struct Reading {
    seconds offset;
    bool daylight = false;
    bool ambiguous = false;
    bool invalid = false;
};

Reading readLocal(const date::time_zone& zone, int tableEnd, const DateTime& local, bool daylightSide) {
    const date::local_info info = infoAtLocal(zone, tableEnd, unixSeconds(local));
    const date::sys_info& before = info.first;
    const date::sys_info& after = info.second;
    switch (info.result) {
        case date::local_info::nonexistent: {
            // Skipped by the change: the standard offset of the period before it (the one after,
            // when only that one is standard).
            const date::sys_info& standard = !isDaylight(before) || isDaylight(after) ? before : after;
            return {standard.offset, false, false, true};
        }
        case date::local_info::ambiguous: {
            // Occurs twice: standard time, unless the value knows it came from the daylight side.
            const bool useBefore =
                daylightSide ? isDaylight(before) : !isDaylight(before) && isDaylight(after);
            const date::sys_info& chosen = useBefore ? before : after;
            return {chosen.offset, isDaylight(chosen), true, false};
        }
        default:
            return {before.offset, isDaylight(before), false, false};
    }
}

// The offset without daylight saving around an instant: its own period's, else a neighbour's.
seconds standardOffset(const date::time_zone& zone, date::sys_seconds at) {
    const date::sys_info info = zone.get_info(at);
    if (!isDaylight(info)) return info.offset;
    const date::sys_info before = zone.get_info(info.begin - seconds(1));
    if (!isDaylight(before)) return before.offset;
    const date::sys_info after = zone.get_info(info.end);
    return isDaylight(after) ? info.offset : after.offset;
}

}  // namespace

TimeZone::TimeZone(TimeSpan baseUtcOffset, std::string id) : offset_(baseUtcOffset), id_(std::move(id)) {}

TimeZone TimeZone::FindSystemTimeZoneById(std::string_view id) {
    const date::time_zone* rules = nullptr;
    try {
        rules = date::locate_zone(id);
    } catch (const std::exception&) {
        // An unknown name, or no database on this system: both mean the zone is not here.
    }
    if (rules == nullptr)
        throw TimeZoneNotFoundException("The time zone ID '" + std::string(id) +
                                        "' was not found on the local computer.");
    const auto now = date::floor<seconds>(std::chrono::system_clock::now());
    TimeZone zone(TimeSpan(ticksOf(standardOffset(*rules, now))), std::string(id));
    zone.rules_ = rules;
    zone.lastTableYear_ = lastTableYear(*rules);
    return zone;
}

TimeZone TimeZone::Utc() {
    return TimeZone(TimeSpan::Zero(), "UTC");
}
TimeZone TimeZone::Local() {
    return deviceClock().LocalZone();
}
void TimeZone::SetLocalForTesting(const TimeZone& zone) {
    deviceClock().SetLocalZone(zone);
}

TimeSpan TimeZone::GetUtcOffset(const DateTime& time) const {
    if (rules_ == nullptr) return offset_;
    if (time.Kind() == DateTimeKind::Utc)
        return TimeSpan(ticksOf(infoAtInstant(*rules_, lastTableYear_, unixSeconds(time)).offset));
    return TimeSpan(ticksOf(readLocal(*rules_, lastTableYear_, time, time.ambiguousDaylight_).offset));
}

bool TimeZone::IsDaylightSavingTime(const DateTime& time) const {
    if (rules_ == nullptr) return false;
    if (time.Kind() == DateTimeKind::Utc)
        return isDaylight(infoAtInstant(*rules_, lastTableYear_, unixSeconds(time)));
    return readLocal(*rules_, lastTableYear_, time, time.ambiguousDaylight_).daylight;
}

bool TimeZone::IsAmbiguousTime(const DateTime& time) const {
    if (rules_ == nullptr) return false;
    const DateTime local = time.Kind() == DateTimeKind::Utc ? ConvertFromUtc(time) : time;
    return readLocal(*rules_, lastTableYear_, local, false).ambiguous;
}

bool TimeZone::IsInvalidTime(const DateTime& time) const {
    if (rules_ == nullptr || time.Kind() == DateTimeKind::Utc) return false;
    return readLocal(*rules_, lastTableYear_, time, false).invalid;
}

DateTime TimeZone::ConvertFromUtc(const DateTime& utc) const {
    if (rules_ == nullptr) return shifted(utc, offset_.Ticks(), DateTimeKind::Local);
    const date::sys_info info = infoAtInstant(*rules_, lastTableYear_, unixSeconds(utc));
    DateTime local = shifted(utc, ticksOf(info.offset), DateTimeKind::Local);
    // On the daylight side of an hour that then repeats, the value must say so to convert back.
    if (isDaylight(info) && readLocal(*rules_, lastTableYear_, local, true).ambiguous)
        local.ambiguousDaylight_ = true;
    return local;
}

DateTime TimeZone::ConvertToUtc(const DateTime& local) const {
    if (local.Kind() == DateTimeKind::Utc) return local;
    if (rules_ == nullptr) return shifted(local, -offset_.Ticks(), DateTimeKind::Utc);
    const Reading reading = readLocal(*rules_, lastTableYear_, local, local.ambiguousDaylight_);
    return shifted(local, -ticksOf(reading.offset), DateTimeKind::Utc);
}

}  // namespace eng
