#include "platform/Utilities/DateUtils.h"

#include <cmath>
#include <optional>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace VerrinGamePlatform::Utilities {

namespace {

struct PhaseRange {
    LunarPhaseID phase;
    double start, end;
};

// Days into the cycle, both ends included; a shared bound belongs to the earlier phase. The two
// waning bounds are the double sums 14.76529434 + 5.38264717 and that + 4, used exactly so.
constexpr std::array<PhaseRange, 8> moonPhaseRanges{{
    {LunarPhaseID::NewMoon, 0.0, 1.0},
    {LunarPhaseID::WaxingCrescent, 1.0, 5.38264717},
    {LunarPhaseID::FirstQuarter, 5.38264717, 9.38264717},
    {LunarPhaseID::WaxingGibbous, 9.38264717, 14.76529434},
    {LunarPhaseID::FullMoon, 14.76529434, 15.76529434},
    {LunarPhaseID::WaningGibbous, 15.76529434, 20.147941510000003},
    {LunarPhaseID::LastQuarter, 20.147941510000003, 24.147941510000003},
    {LunarPhaseID::WaningCrescent, 24.147941510000003, 29.53058868},
}};

constexpr std::array<DateUtils::ZodiacDays, 12> zodiacRange{{
    {3, 21, 4, 19},    // Aries
    {4, 20, 5, 20},    // Taurus
    {5, 21, 6, 21},    // Gemini
    {6, 22, 7, 22},    // Cancer
    {7, 23, 8, 22},    // Leo
    {8, 23, 9, 22},    // Virgo
    {9, 23, 10, 23},   // Libra
    {10, 24, 11, 21},  // Scorpio
    {11, 22, 12, 21},  // Sagittarius
    {12, 22, 1, 19},   // Capricorn
    {1, 20, 2, 18},    // Aquarius
    {2, 19, 3, 20},    // Pisces
}};

// A replaced anchor lives with the engine, so one test's anchor never reaches the next.
struct AnchorState {
    std::optional<eng::DateTime> custom;
};

template <typename Matches>
ZodiacPhaseID firstSign(Matches matches) {
    for (std::size_t i = 0; i < zodiacRange.size(); ++i) {
        if (matches(zodiacRange[i])) return static_cast<ZodiacPhaseID>(i);
    }
    return ZodiacPhaseID::Nil;
}

}  // namespace

eng::DateTime DateUtils::LONDON_NEW_MOON_TIME() {
    const auto& custom = eng::engine().state().get<AnchorState>().custom;
    return custom ? *custom : eng::DateTime(2022, 9, 25, 10, 54, 0, eng::DateTimeKind::Utc);
}

void DateUtils::SetCustomLondonTimeAnchor(eng::DateTime customTimeAnchor) {
    eng::engine().state().get<AnchorState>().custom = customTimeAnchor;
}

LunarPhaseID DateUtils::CalculateLunarPhase(eng::DateTime utcDateTime) {
    return static_cast<LunarPhaseID>(CalculateLunarPhaseIndexFromOAD(utcDateTime.ToOADate()));
}

int DateUtils::CalculateLunarPhaseIndexFromOAD(double days) {
    const double cycles = (days - LONDON_NEW_MOON_TIME().ToOADate() + DAY_SHIFT) / MOON_CYCLE_DAYS;
    // Before the reference the fraction is negative and no phase holds it: new moon.
    const double into = (cycles - std::trunc(cycles)) * MOON_CYCLE_DAYS;
    for (const PhaseRange& range : moonPhaseRanges) {
        if (range.start <= into && into <= range.end) return static_cast<int>(range.phase);
    }
    return static_cast<int>(LunarPhaseID::NewMoon);
}

ZodiacPhaseID DateUtils::CalculateZodiacPhase(eng::DateTime dateTime) {
    const int month = dateTime.Month();
    const int day = dateTime.Day();
    return firstSign([month, day](const ZodiacDays& range) {
        return (month == range.startMonth && day >= range.startDay) ||
               (month == range.endMonth && day <= range.endDay);
    });
}

ZodiacPhaseID DateUtils::IsZodiacStartDay(eng::DateTime dateTime) {
    const int month = dateTime.Month();
    const int day = dateTime.Day();
    return firstSign(
        [month, day](const ZodiacDays& range) { return month == range.startMonth && day == range.startDay; });
}

ZodiacPhaseID DateUtils::IsZodiacEndDay(eng::DateTime dateTime) {
    const int month = dateTime.Month();
    const int day = dateTime.Day();
    return firstSign(
        [month, day](const ZodiacDays& range) { return month == range.endMonth && day == range.endDay; });
}

const std::array<DateUtils::ZodiacDays, 12>& DateUtils::ZodiacRange() {
    return zodiacRange;
}

}  // namespace VerrinGamePlatform::Utilities
