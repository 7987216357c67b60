#pragma once
// Installs a fresh device clock for one test: a fixed local zone and, when given, a frozen UTC now.
#include "engine/Time/DeviceClock.h"

namespace eng::testing {

class ClockScope {
public:
    explicit ClockScope(TimeSpan localOffset) {
        clock.SetLocalZone(TimeZone(localOffset, "Test"));
        setCurrentDeviceClock(&clock);
    }
    ~ClockScope() { setCurrentDeviceClock(nullptr); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

    DeviceClock clock;
};

}  // namespace eng::testing
