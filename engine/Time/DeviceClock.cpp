#include "engine/Time/DeviceClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/Core/Engine.h"
#include "engine/Core/StateSlots.h"

namespace eng {

namespace {

DateTime systemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

// The system's offset from UTC at this moment, as a fixed zone.
TimeZone systemZone() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return TimeZone::Utc();
    const char* name = std::getenv("TZ");
    return TimeZone(TimeSpan::FromSeconds(static_cast<std::int64_t>(local.tm_gmtoff)),
                    name != nullptr && *name != '\0' ? name : "Local");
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
