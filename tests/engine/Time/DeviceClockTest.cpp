/*
 * Checks the clock that supplies the current UTC time and the local zone, first on separate
 * DeviceClock objects and then through the engine's shared one. A clock reports real time until
 * SetUtcNow freezes it, after which Advance moves it by hand and UseRealTime releases it. The
 * local zone is cached, so a new device zone takes effect after ClearCachedData.
 */
#include "engine/Time/DeviceClock.h"

#include <gtest/gtest.h>

#include "engine/Runtime/Engine.h"
#include "engine/Time/DeviceClock.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::DeviceClock;
using eng::TimeSpan;
using eng::TimeZone;

TEST(DeviceClock, RealByDefault) {
    DeviceClock clock;
    EXPECT_FALSE(clock.IsFrozen());
    const DateTime now = clock.UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now.Year(), 2024);
    EXPECT_LE(now, clock.UtcNow());
}

TEST(DeviceClock, FrozenAndMovedByTests) {
    DeviceClock clock;
    clock.SetUtcNow(DateTime(2026, 6, 4, 23, 59, 59));
    EXPECT_TRUE(clock.IsFrozen());
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 6, 5));
    // Midnight of 5 June 2026 is 20,609 days after the Unix epoch, and 20,609 * 86,400 gives this
    // number.
    EXPECT_EQ(clock.UtcNow().ToUnixSeconds(), 1780617600);
    clock.UseRealTime();
    EXPECT_FALSE(clock.IsFrozen());
}

TEST(DeviceClock, ZoneChangesWaitForTheCacheToBeCleared) {
    DeviceClock clock;
    clock.SetLocalZone(TimeZone(TimeSpan::FromHours(1), "A"));
    clock.SetDeviceTimeZone(TimeZone(TimeSpan::FromHours(-7), "B"));
    EXPECT_EQ(clock.LocalZone().Id(), "A");
    clock.ClearCachedData();
    EXPECT_EQ(clock.LocalZone().Id(), "B");
    EXPECT_EQ(clock.LocalZone().BaseUtcOffset(), TimeSpan::FromHours(-7));
}

TEST(DeviceClock, LocalTimesFollowTheEngineClock) {
    eng::Engine engine{test::engineOptions()};
    eng::deviceClock().SetLocalZone(eng::TimeZone(TimeSpan::FromHours(1), "Test"));
    // Noon UTC is frozen here, so each later reading is 12:00 plus the offset of the zone then in
    // force.
    eng::deviceClock().SetUtcNow(DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 1, 13, 0, 0));
    eng::deviceClock().SetDeviceTimeZone(TimeZone(TimeSpan::FromHours(3)));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 1, 13, 0, 0));  // still the cached zone
    eng::deviceClock().ClearCachedData();
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 1, 15, 0, 0));
    // This replaces the cached zone at once, with no ClearCachedData call between.
    TimeZone::SetLocalForTesting(TimeZone(TimeSpan::Zero(), "UTC"));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_EQ(TimeZone::Local().Id(), "UTC");
}

}  // namespace
