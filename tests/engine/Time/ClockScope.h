#pragma once
// Installs a fresh device clock for one test with a fixed local zone: a fixed offset, or a zone of the
// system's database by name ("Europe/London").
#include <string_view>

#include "engine/Time/DeviceClock.h"

namespace eng::testing {

class ClockScope {
public:
    explicit ClockScope(TimeSpan localOffset) : ClockScope(TimeZone(localOffset, "Test")) {}
    explicit ClockScope(std::string_view zoneId) : ClockScope(TimeZone::FindSystemTimeZoneById(zoneId)) {}
    explicit ClockScope(const TimeZone& zone) {
        clock.SetLocalZone(zone);
        setCurrentDeviceClock(&clock);
    }
    ~ClockScope() { setCurrentDeviceClock(nullptr); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

    DeviceClock clock;
};

}  // namespace eng::testing
