#pragma once
// The device's wall clock and time zone: where DateTime::UtcNow() and local conversions come from.
//
// By default it reads the system's real clock and its time zone (TZ, else /etc/localtime) from the
// system's time-zone database, daylight saving included. Tests freeze or move the clock and choose the
// device's zone. Like the runtime, the local zone is read once and cached: a change of the device's zone
// takes effect after ClearCachedData() (what the app does when it regains focus).
// Thread-safe. Each engine has its own (deviceClock()), made on first use: a new engine's clock reads
// the system again, whatever an earlier engine's was set to.
#include <mutex>
#include <optional>

#include "engine/Time/DateTime.h"
#include "engine/Time/TimeZone.h"

namespace eng {

class DeviceClock {
public:
    DeviceClock() = default;
    DeviceClock(const DeviceClock&) = delete;
    DeviceClock& operator=(const DeviceClock&) = delete;

    DateTime UtcNow() const;
    // Freezes the clock at `utcNow` (any kind is read as UTC); Advance moves a frozen clock.
    void SetUtcNow(DateTime utcNow);
    void Advance(TimeSpan span);
    // Back to the system clock.
    void UseRealTime();
    bool IsFrozen() const;

    // The cached local zone, read from the device on first use and after ClearCachedData().
    TimeZone LocalZone() const;
    // Sets the device's zone (as if the user changed it); the cache keeps the old one until cleared.
    void SetDeviceTimeZone(const TimeZone& zone);
    // Back to the system's zone (again after the cache is cleared).
    void UseSystemTimeZone();
    void ClearCachedData();
    // Sets the device's zone and the cache together.
    void SetLocalZone(const TimeZone& zone);

private:
    TimeZone deviceZoneLocked() const;

    mutable std::mutex mutex_;
    std::optional<DateTime> frozenUtc_;
    std::optional<TimeZone> deviceZone_;
    mutable std::optional<TimeZone> cachedZone_;
};

// The current engine's device clock; the engine must exist (std::logic_error otherwise).
DeviceClock& deviceClock();

}  // namespace eng
