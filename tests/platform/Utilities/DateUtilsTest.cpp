/*
 * Checks the moon phase and zodiac calculations of DateUtils against tables of dates. The moon
 * tests place dates at day offsets from a reference new moon, then replace that reference and see
 * the results shift. The zodiac test looks at the days around the borders between signs and at a
 * whole leap year.
 */
#include "platform/Utilities/DateUtils.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using VerrinGamePlatform::Utilities::DateUtils;
using VerrinGamePlatform::Enumerations::LunarPhaseID;
using VerrinGamePlatform::Enumerations::ZodiacPhaseID;

class DateUtilsTest : public test::EngineTest {};

// The count of days starts one day before this moment: twelve hours earlier is already 0.5 days
// in, and one day later is 2 days in.
const DateTime reference(2022, 9, 25, 10, 54, 0, DateTimeKind::Utc);

TEST_F(DateUtilsTest, MoonPhasesCountFromTheReferenceNewMoon) {
    struct Case {
        DateTime when;
        LunarPhaseID phase;
    };
    // Dates before the start of the count give NewMoon and don't wrap back into an earlier cycle,
    // as the last two rows show. After it the count does wrap: 31 days in is about 1.5 days into
    // the next cycle.
    const Case cases[] = {
        {reference.AddHours(-12.0), LunarPhaseID::NewMoon},       // 0.5 days in
        {reference.AddDays(1.0), LunarPhaseID::WaxingCrescent},   // 2 days in
        {reference.AddDays(4.0), LunarPhaseID::WaxingCrescent},   // 5 days in
        {reference.AddDays(6.0), LunarPhaseID::FirstQuarter},     // 7 days in
        {reference.AddDays(12.0), LunarPhaseID::WaxingGibbous},   // 13 days in
        {reference.AddDays(14.0), LunarPhaseID::FullMoon},        // 15 days in
        {reference.AddDays(18.0), LunarPhaseID::WaningGibbous},   // 19 days in
        {reference.AddDays(21.0), LunarPhaseID::LastQuarter},     // 22 days in
        {reference.AddDays(26.0), LunarPhaseID::WaningCrescent},  // 27 days in
        {reference.AddDays(30.0), LunarPhaseID::WaxingCrescent},  // a cycle later: about 1.5 days in
        {reference.AddDays(-2.0), LunarPhaseID::NewMoon},         // before the reference
        {reference.AddDays(-20.0), LunarPhaseID::NewMoon},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtils::CalculateLunarPhase(c.when), c.phase) << c.when.ToOADate();
    }
    // The time zone is not considered: the clock reading decides.
    EXPECT_EQ(
        DateUtils::CalculateLunarPhase(DateTime::SpecifyKind(reference.AddDays(14.0), DateTimeKind::Local)),
        LunarPhaseID::FullMoon);
    // The index for a date given as an OLE Automation number has to agree with the phase found for
    // the same moment above, FullMoon.
    EXPECT_EQ(DateUtils::CalculateLunarPhaseIndexFromOAD(reference.AddDays(14.0).ToOADate()), 4);
}

TEST_F(DateUtilsTest, ACustomAnchorMovesEveryLaterPhase) {
    const DateTime anchor(2024, 1, 11, 11, 57, 0, DateTimeKind::Utc);
    // The anchor is kept by DateUtils and not passed per call, so the calculations that follow
    // count from it.
    DateUtils::SetCustomLondonTimeAnchor(anchor);
    EXPECT_EQ(DateUtils::LONDON_NEW_MOON_TIME(), anchor);
    EXPECT_EQ(DateUtils::CalculateLunarPhase(anchor.AddDays(14.0)), LunarPhaseID::FullMoon);
    // This date gave FullMoon with the default reference. It now lies before the anchor, and so
    // falls back to NewMoon.
    EXPECT_EQ(DateUtils::CalculateLunarPhase(reference.AddDays(14.0)), LunarPhaseID::NewMoon);
}

TEST_F(DateUtilsTest, ZodiacSignsAndTheirFirstAndLastDays) {
    struct Case {
        int month, day;
        // The starts and ends columns hold the sign whose first or last day the date is, or Nil
        // for a day that is neither.
        ZodiacPhaseID sign, starts, ends;
    };
    const auto Nil = ZodiacPhaseID::Nil;
    const Case cases[] = {
        {3, 20, ZodiacPhaseID::Pisces, Nil, ZodiacPhaseID::Pisces},
        {3, 21, ZodiacPhaseID::Aries, ZodiacPhaseID::Aries, Nil},
        {3, 22, ZodiacPhaseID::Aries, Nil, Nil},
        {4, 19, ZodiacPhaseID::Aries, Nil, ZodiacPhaseID::Aries},
        {12, 21, ZodiacPhaseID::Sagittarius, Nil, ZodiacPhaseID::Sagittarius},
        {12, 22, ZodiacPhaseID::Capricorn, ZodiacPhaseID::Capricorn, Nil},
        {1, 10, ZodiacPhaseID::Capricorn, Nil, Nil},
        {2, 29, ZodiacPhaseID::Pisces, Nil, Nil},
        {10, 23, ZodiacPhaseID::Libra, Nil, ZodiacPhaseID::Libra},
    };
    for (const Case& c : cases) {
        // The year has to be a leap year, because one row is 29 February.
        const DateTime date(2024, c.month, c.day);
        EXPECT_EQ(DateUtils::CalculateZodiacPhase(date), c.sign) << c.month << "-" << c.day;
        EXPECT_EQ(DateUtils::IsZodiacStartDay(date), c.starts) << c.month << "-" << c.day;
        EXPECT_EQ(DateUtils::IsZodiacEndDay(date), c.ends) << c.month << "-" << c.day;
    }
    // Every day of a leap year has a sign.
    for (DateTime day(2024, 1, 1); day.Year() == 2024; day = day.AddDays(1)) {
        EXPECT_NE(DateUtils::CalculateZodiacPhase(day), Nil) << day.Month() << "-" << day.Day();
    }
    // Capricorn starts in December and ends in January, so its end month is smaller than its start
    // month. The lookup also relies on the ranges being stored in the order of the enum values.
    EXPECT_EQ(DateUtils::ZodiacRange()[static_cast<int>(ZodiacPhaseID::Capricorn)].endMonth, 1);
}

}  // namespace
