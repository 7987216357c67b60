#pragma once
// The moon phase and the zodiac sign of a date, for the calendar and the lunar and zodiac sets: the phase
// from a reference new moon and the mean lunar month, the sign from fixed month-and-day ranges.
#include <array>

#include "engine/Time/DateTime.h"
#include "platform/Enumerations/LunarPhaseID.h"
#include "platform/Enumerations/ZodiacPhaseID.h"

namespace VerrinGamePlatform::Utilities {

using Enumerations::LunarPhaseID;
using Enumerations::ZodiacPhaseID;

class DateUtils {
public:
    static constexpr double MOON_CYCLE_DAYS = 29.53058868;
    // Added to the day count before dividing by the cycle.
    static constexpr double DAY_SHIFT = 1.0;

    struct ZodiacDays {
        int startMonth, startDay, endMonth, endDay;
    };

    // 25 September 2022, 10:54:00 UTC, unless replaced.
    static eng::DateTime LONDON_NEW_MOON_TIME();

    // The clock reading is used as it stands; its time zone is not considered.
    static LunarPhaseID CalculateLunarPhase(eng::DateTime utcDateTime);
    // The same for an OLE Automation day count.
    static int CalculateLunarPhaseIndexFromOAD(double days);
    static ZodiacPhaseID CalculateZodiacPhase(eng::DateTime dateTime);
    // The sign whose range starts (ends) on the date's month and day, else Nil.
    static ZodiacPhaseID IsZodiacStartDay(eng::DateTime dateTime);
    static ZodiacPhaseID IsZodiacEndDay(eng::DateTime dateTime);
    // Indexed by ZodiacPhaseID.
    static const std::array<ZodiacDays, 12>& ZodiacRange();
    // Replaces the reference new moon for every later phase (for the current engine).
    static void SetCustomLondonTimeAnchor(eng::DateTime customTimeAnchor);
};

}  // namespace VerrinGamePlatform::Utilities
