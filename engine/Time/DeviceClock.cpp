#include "engine/Time/DeviceClock.h"

#include <date/tz.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Time/TimeZoneNotFoundException.h"

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

namespace {

DateTime systemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

// The system's offset from UTC at this moment, as a fixed zone: what is left when the zone has no name
// in the database (a POSIX rule in TZ, or no database at all).
TimeZone fixedSystemZone(std::string id) {
    tzset();  // localtime_r alone may keep a TZ read earlier
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return TimeZone::Utc();
    return TimeZone(TimeSpan::FromSeconds(static_cast<std::int64_t>(local.tm_gmtoff)), std::move(id));
}

std::optional<TimeZone> databaseZone(std::string_view id) {
    try {
        return TimeZone::FindSystemTimeZoneById(id);
    } catch (const TimeZoneNotFoundException&) {
        return std::nullopt;
    }
}

// The system's zone with its rules: the one TZ names (as the C library reads it, an optional ':'
// first), otherwise the one /etc/localtime points to.
TimeZone systemZone() {
    const char* tz = std::getenv("TZ");
    if (tz != nullptr && *tz != '\0') {
        std::string_view name(tz);
        if (name.front() == ':') name.remove_prefix(1);
        if (auto zone = databaseZone(name)) return *zone;
        return fixedSystemZone(std::string(tz));
    }
    try {
        if (auto zone = databaseZone(date::current_zone()->name())) return *zone;
    } catch (const std::exception&) {
        // No readable /etc/localtime: the C library's view is all there is.
    }
    return fixedSystemZone("Local");
}

}  // namespace

DateTime DeviceClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return frozenUtc_ ? *frozenUtc_ : systemUtcNow();
}

void DeviceClock::SetUtcNow(DateTime utcNow) {
    std::lock_guard lock(mutex_);
    frozenUtc_ = DateTime::SpecifyKind(utcNow, DateTimeKind::Utc);
}

void DeviceClock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    frozenUtc_ = (frozenUtc_ ? *frozenUtc_ : systemUtcNow()) + span;
}

void DeviceClock::UseRealTime() {
    std::lock_guard lock(mutex_);
    frozenUtc_.reset();
}

bool DeviceClock::IsFrozen() const {
    std::lock_guard lock(mutex_);
    return frozenUtc_.has_value();
}

TimeZone DeviceClock::deviceZoneLocked() const {
    return deviceZone_ ? *deviceZone_ : systemZone();
}

TimeZone DeviceClock::LocalZone() const {
    std::lock_guard lock(mutex_);
    if (!cachedZone_) cachedZone_ = deviceZoneLocked();
    return *cachedZone_;
}

void DeviceClock::SetDeviceTimeZone(const TimeZone& zone) {
    std::lock_guard lock(mutex_);
    deviceZone_ = zone;
}

void DeviceClock::UseSystemTimeZone() {
    std::lock_guard lock(mutex_);
    deviceZone_.reset();
}

void DeviceClock::ClearCachedData() {
    std::lock_guard lock(mutex_);
    cachedZone_.reset();
}

void DeviceClock::SetLocalZone(const TimeZone& zone) {
    std::lock_guard lock(mutex_);
    deviceZone_ = zone;
    cachedZone_ = zone;
}

DeviceClock& deviceClock() {
    return engine().state().get<DeviceClock>();
}

}  // namespace eng
