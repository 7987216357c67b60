/*
 * Tests conversion between UTC instants and local readings around daylight saving changes, where
 * an hour is skipped or repeated. Tables for London check both directions, then the same rules are
 * followed through DateTime::Now, Today and ToLocalTime with the engine's clock frozen and its
 * zone set. A DateTime produced from an instant remembers which side of a repeated hour it is on,
 * while one built from plain numbers does not. The last tests cover fixed offsets, failed lookups
 * and the zone taken from the TZ variable. The named zones come from the system's database, so the
 * expected values depend on its rules.
 */
#include "engine/Time/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Runtime/Engine.h"
#include "engine/Text/Format.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZoneNotFoundException.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;
using eng::TimeZone;

// The kind decides how a zone reads the value: Utc marks an instant, Local a wall-clock reading.
// The same numbers can therefore give different answers from this helper and from local().
DateTime utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
DateTime local(int y, int mo, int d, int h, int mi, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

// An engine whose device clock is in the named zone of the system's database.
struct ZoneEngine {
    explicit ZoneEngine(std::string_view zoneId) {
        clock.SetLocalZone(TimeZone::FindSystemTimeZoneById(zoneId));
    }
    // Members are initialised in declaration order, so the engine is built before deviceClock() is
    // called for the reference below. Both are ready when the constructor body sets the zone.
    eng::Engine engine{test::engineOptions()};
    eng::DeviceClock& clock = eng::deviceClock();
};

const TimeZone& london() {
    // Loaded on the first call and shared by the tests after that.
    static const TimeZone zone = TimeZone::FindSystemTimeZoneById("Europe/London");
    return zone;
}

// Sets TZ for one test and puts the old value back.
class TzVariable {
public:
    explicit TzVariable(const char* value) {
        // The text is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", value, 1);
    }
    ~TzVariable() {
        // An empty optional means TZ was not set at all, which differs from being set to an empty
        // string, so the variable is removed in that case.
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
    }
    // A copy would restore the old value a second time, possibly over a later change.
    TzVariable(const TzVariable&) = delete;
    TzVariable& operator=(const TzVariable&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(TimeZone, InstantsAcrossLondonsChanges) {
    // Example of the repeated hour: 00:30 UTC plus one hour and 01:30 UTC plus zero both read
    // 01:30 on 25 October. Both are ambiguous, and the offset and daylight columns tell them
    // apart. The ambiguous stretch includes 01:00 and stops before 02:00.
    const struct {
        DateTime utc;
        DateTime local;
        int offsetHours;
        bool daylight;
        bool ambiguous;
    } cases[] = {
        {utc(2026, 1, 15, 12, 0), local(2026, 1, 15, 12, 0), 0, false, false},
        {utc(2026, 3, 29, 0, 59, 59), local(2026, 3, 29, 0, 59, 59), 0, false, false},
        {utc(2026, 3, 29, 1, 0), local(2026, 3, 29, 2, 0), 1, true, false},  // clocks go forward
        {utc(2026, 7, 1, 12, 0), local(2026, 7, 1, 13, 0), 1, true, false},
        {utc(2026, 10, 25, 0, 30), local(2026, 10, 25, 1, 30), 1, true, true},   // the first 01:30
        {utc(2026, 10, 25, 1, 0), local(2026, 10, 25, 1, 0), 0, false, true},    // clocks go back
        {utc(2026, 10, 25, 1, 30), local(2026, 10, 25, 1, 30), 0, false, true},  // the second 01:30
        {utc(2026, 10, 25, 2, 0), local(2026, 10, 25, 2, 0), 0, false, false},
        // Past the end of the system's table the yearly rule goes on: the last Sunday of March 2050 is
        // the 27th.
        {utc(2050, 3, 27, 0, 59, 59), local(2050, 3, 27, 0, 59, 59), 0, false, false},
        {utc(2050, 3, 27, 1, 0), local(2050, 3, 27, 2, 0), 1, true, false},
        {utc(2050, 7, 1, 12, 0), local(2050, 7, 1, 13, 0), 1, true, false},
        {utc(9999, 7, 1, 12, 0), local(9999, 7, 1, 13, 0), 1, true, false},
    };
    for (const auto& c : cases) {
        const std::string at = c.utc.ToString("o");
        const DateTime converted = london().ConvertFromUtc(c.utc);
        EXPECT_EQ(converted, c.local) << at;
        // Equality compares ticks and ignores the kind, so the kind needs its own check.
        EXPECT_EQ(converted.Kind(), DateTimeKind::Local) << at;
        EXPECT_EQ(london().GetUtcOffset(c.utc), TimeSpan::FromHours(c.offsetHours)) << at;
        EXPECT_EQ(london().IsDaylightSavingTime(c.utc), c.daylight) << at;
        EXPECT_EQ(london().IsAmbiguousTime(c.utc), c.ambiguous) << at;
        // Each converted value goes back to its own instant, either side of a repeated hour.
        EXPECT_EQ(london().ConvertToUtc(converted), c.utc) << at;
        // The two 01:30 rows have equal ticks here, so the right offset can come only from the
        // daylight side that the conversion stored in the value.
        EXPECT_EQ(london().GetUtcOffset(converted), TimeSpan::FromHours(c.offsetHours)) << at;
    }
}

TEST(TimeZone, LocalReadingsAcrossLondonsChanges) {
    // Skipped local times take the standard offset; repeated ones are read as standard time.
    const struct {
        DateTime local;
        DateTime utc;
        bool invalid;
        bool ambiguous;
    } cases[] = {
        {local(2026, 3, 29, 0, 30), utc(2026, 3, 29, 0, 30), false, false},
        {local(2026, 3, 29, 1, 0), utc(2026, 3, 29, 1, 0), true, false},
        {local(2026, 3, 29, 1, 30), utc(2026, 3, 29, 1, 30), true, false},
        {local(2026, 3, 29, 2, 0), utc(2026, 3, 29, 1, 0), false, false},
        {local(2026, 10, 25, 0, 59, 59), utc(2026, 10, 24, 23, 59, 59), false, false},
        {local(2026, 10, 25, 1, 0), utc(2026, 10, 25, 1, 0), false, true},
        {local(2026, 10, 25, 1, 59, 59), utc(2026, 10, 25, 1, 59, 59), false, true},
        {local(2026, 10, 25, 2, 0), utc(2026, 10, 25, 2, 0), false, false},
    };
    for (const auto& c : cases) {
        const std::string at = c.local.ToString("s");
        // An unspecified kind must be read as the zone's own wall-clock time, with the same result
        // as Local.
        const DateTime unspecified = DateTime::SpecifyKind(c.local, DateTimeKind::Unspecified);
        EXPECT_EQ(london().ConvertToUtc(c.local), c.utc) << at;
        EXPECT_EQ(london().ConvertToUtc(unspecified), c.utc) << at;
        EXPECT_EQ(london().ConvertToUtc(c.local).Kind(), DateTimeKind::Utc) << at;
        // The offset is whatever separates the two columns: zero for the skipped 01:30 in March,
        // one hour for 02:00 on the same day.
        EXPECT_EQ(london().GetUtcOffset(c.local), c.local - c.utc) << at;
        EXPECT_EQ(london().IsInvalidTime(c.local), c.invalid) << at;
        EXPECT_EQ(london().IsAmbiguousTime(c.local), c.ambiguous) << at;
        // A skipped or repeated reading must not count as daylight time; for the other rows this
        // line demands nothing.
        EXPECT_FALSE(london().IsDaylightSavingTime(c.local) && (c.invalid || c.ambiguous)) << at;
    }
    // The same numbers as a UTC instant name a moment that did occur, so the skipped hour does not
    // apply.
    EXPECT_FALSE(london().IsInvalidTime(utc(2026, 3, 29, 1, 30)));
}

TEST(TimeZone, TheDaylightSideOfARepeatedHourLastsUntilTheKindIsSpecifiedAgain) {
    const DateTime first = london().ConvertFromUtc(utc(2026, 10, 25, 0, 30));
    // Arithmetic keeps the daylight side: 01:30 becomes 01:40, still one hour ahead, which is
    // 00:40 UTC.
    EXPECT_EQ(london().ConvertToUtc(first.AddMinutes(10)), utc(2026, 10, 25, 0, 40));
    // Date() keeps it too, even though midnight itself is not ambiguous, so adding 1.5 hours
    // returns to the first 01:30.
    EXPECT_EQ(london().ConvertToUtc(first.Date().AddHours(1.5)), utc(2026, 10, 25, 0, 30));
    // Built afresh or re-specified, the same reading is standard time.
    EXPECT_EQ(london().ConvertToUtc(DateTime::SpecifyKind(first, DateTimeKind::Local)),
              utc(2026, 10, 25, 1, 30));
    // Ticks alone carry no side, so the rebuilt value falls back to standard time, an hour later
    // as an instant.
    EXPECT_EQ(london().ConvertToUtc(DateTime(first.Ticks(), DateTimeKind::Local)), utc(2026, 10, 25, 1, 30));
    EXPECT_EQ(first, local(2026, 10, 25, 1, 30));  // equality looks at the ticks alone
}

TEST(TimeZone, LocalMidnightAcrossTheChangesWithASettableZone) {
    ZoneEngine scope("Europe/London");
    EXPECT_EQ(TimeZone::Local().Id(), "Europe/London");

    // The March day has 23 hours: it starts at midnight GMT and ends at midnight BST.
    scope.clock.SetUtcNow(utc(2026, 3, 29, 12, 0));
    EXPECT_EQ(DateTime::Now(), local(2026, 3, 29, 13, 0));
    EXPECT_EQ(DateTime::Today(), local(2026, 3, 29, 0, 0));
    EXPECT_EQ(DateTime::Today().ToUniversalTime(), utc(2026, 3, 29, 0, 0));
    // AddDays moves the reading to midnight on the 30th, now at +01:00 and so 23:00 UTC on the
    // 29th, 23 hours after the previous midnight.
    EXPECT_EQ(DateTime::Today().AddDays(1).ToUniversalTime(), utc(2026, 3, 29, 23, 0));

    // Just before midnight BST the local date is already the next day.
    scope.clock.SetUtcNow(utc(2026, 3, 29, 23, 30));
    EXPECT_EQ(DateTime::Today(), local(2026, 3, 30, 0, 0));
    EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm zzz"), "2026-03-30 00:30 +01:00");

    // The October day has 25 hours.
    scope.clock.SetUtcNow(utc(2026, 10, 25, 12, 0));
    EXPECT_EQ(DateTime::Now(), local(2026, 10, 25, 12, 0));
    // Midnight on the 25th is still at +01:00 and the next one at +00:00, so these two instants
    // lie 25 hours apart.
    EXPECT_EQ(DateTime::Today().ToUniversalTime(), utc(2026, 10, 24, 23, 0));
    EXPECT_EQ(DateTime::Today().AddDays(1).ToUniversalTime(), utc(2026, 10, 26, 0, 0));

    // Inside the repeated hour, Now() tells the two 01:30s apart and each converts back.
    scope.clock.SetUtcNow(utc(2026, 10, 25, 0, 30));
    const DateTime firstTime = DateTime::Now();
    EXPECT_EQ(firstTime.ToString("HH:mm zzz"), "01:30 +01:00");
    EXPECT_EQ(eng::format("{0:HH:mm zzz}", firstTime), "01:30 +01:00");  // a format item keeps the side
    EXPECT_EQ(firstTime.ToUniversalTime(), utc(2026, 10, 25, 0, 30));
    scope.clock.SetUtcNow(utc(2026, 10, 25, 1, 30));
    const DateTime secondTime = DateTime::Now();
    EXPECT_EQ(secondTime.ToString("HH:mm zzz"), "01:30 +00:00");
    EXPECT_EQ(secondTime.ToUniversalTime(), utc(2026, 10, 25, 1, 30));
    // Equal although they are an hour apart as instants; code that orders or compares times in
    // this hour must convert to UTC first.
    EXPECT_EQ(firstTime, secondTime);
    // ToLocalTime reads an unspecified value as UTC, the opposite of ConvertToUtc, so 00:30
    // becomes 01:30.
    EXPECT_EQ(DateTime::SpecifyKind(utc(2026, 10, 25, 0, 30), DateTimeKind::Unspecified).ToLocalTime(),
              firstTime);
}

TEST(TimeZone, ASkippedMidnightConvertsWithTheStandardOffset) {
    // Brazil's clocks went from 00:00 to 01:00 on 4 November 2018: that day's midnight never happened.
    ZoneEngine scope("America/Sao_Paulo");
    scope.clock.SetUtcNow(utc(2018, 11, 4, 12, 0));
    // Daylight time is in force by then, at two hours behind UTC.
    EXPECT_EQ(DateTime::Now(), local(2018, 11, 4, 10, 0));
    EXPECT_EQ(DateTime::Today(), local(2018, 11, 4, 0, 0));
    EXPECT_TRUE(TimeZone::Local().IsInvalidTime(DateTime::Today()));
    // The standard offset of -3 gives 03:00 UTC, the very instant of the change. The daylight
    // offset of -2 would give 02:00 UTC, which is 23:00 on the day before.
    EXPECT_EQ(DateTime::Today().ToUniversalTime(), utc(2018, 11, 4, 3, 0));
}

TEST(TimeZone, FixedOffsetsAndUnknownNames) {
    const TimeZone fixed(TimeSpan::FromHours(-5), "Fixed");
    EXPECT_EQ(fixed.GetUtcOffset(utc(2026, 7, 1, 0, 0)), TimeSpan::FromHours(-5));
    EXPECT_EQ(fixed.GetUtcOffset(local(2026, 3, 29, 1, 30)), TimeSpan::FromHours(-5));
    EXPECT_FALSE(fixed.IsDaylightSavingTime(utc(2026, 7, 1, 0, 0)));
    EXPECT_FALSE(fixed.IsAmbiguousTime(local(2026, 10, 25, 1, 30)));
    EXPECT_EQ(fixed.ConvertFromUtc(DateTime::MinValue()), DateTime::MinValue());  // clamped
    // London is at offset zero at the end of December, so the largest value comes through
    // unchanged.
    EXPECT_EQ(london().ConvertFromUtc(DateTime::MaxValue()), DateTime::MaxValue());
    EXPECT_EQ(london().ConvertToUtc(DateTime::MinValue()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(london().BaseUtcOffset(), TimeSpan::Zero());
    EXPECT_EQ(TimeZone::FindSystemTimeZoneById("Asia/Kolkata").GetUtcOffset(utc(2026, 7, 1, 0, 0)),
              TimeSpan::FromMinutes(330));
    EXPECT_FALSE(london() == TimeZone::FindSystemTimeZoneById("Europe/Paris"));
    // A second lookup of the same name compares equal to the first, so equality does not depend on
    // sharing one object.
    EXPECT_TRUE(london() == TimeZone::FindSystemTimeZoneById("Europe/London"));
    // Names must match exactly: a path that climbs directories, or a wrong case with a trailing
    // space, fails like an unknown zone.
    for (const char* name : {"Not/AZone", "", "../../etc/passwd", "europe/london "}) {
        EXPECT_THROW(TimeZone::FindSystemTimeZoneById(name), eng::TimeZoneNotFoundException) << name;
    }
}

TEST(TimeZone, TheDeviceZoneComesFromTheSystemWithItsRules) {
    // Set before the clock first reads its zone, since the result is cached. The leading colon is
    // not part of the Id expected below.
    const TzVariable tz(":Europe/London");
    eng::DeviceClock clock;
    const TimeZone zone = clock.LocalZone();  // read once, in any season
    EXPECT_EQ(zone.Id(), "Europe/London");
    // Winter and summer offsets come from the same copy, which shows that it holds the zone's
    // rules and not just the offset of today.
    EXPECT_EQ(zone.GetUtcOffset(utc(2026, 1, 15, 12, 0)), TimeSpan::Zero());
    EXPECT_EQ(zone.GetUtcOffset(utc(2026, 7, 15, 12, 0)), TimeSpan::FromHours(1));
}

TEST(TimeZone, ARuleTheDatabaseDoesNotNameFallsBackToTheCurrentOffset) {
    const TzVariable tz("XYZ-3");  // POSIX: three hours east of UTC, no daylight saving
    eng::DeviceClock clock;
    // No database entry has this name, so the whole TZ text serves as the Id and the offset is
    // fixed.
    EXPECT_EQ(clock.LocalZone().Id(), "XYZ-3");
    EXPECT_EQ(clock.LocalZone().GetUtcOffset(utc(2026, 7, 15, 12, 0)), TimeSpan::FromHours(3));
}

}  // namespace
