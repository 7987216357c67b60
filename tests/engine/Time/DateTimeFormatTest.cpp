/*
 * Checks the text that DateTime::ToString produces for a format and a culture, and the formats it
 * refuses. A single letter selects a standard format, while longer text is read as a custom
 * pattern; a leading "%" makes one letter a custom pattern. Most tests pass the culture explicitly
 * and need no running engine. The test of kinds builds one, because the offset of a local time
 * comes from the device clock's zone.
 */
#include "engine/Time/DateTimeFormat.h"

#include <gtest/gtest.h>

#include "engine/Runtime/Engine.h"
#include "engine/Text/Culture.h"
#include "engine/Text/FormatException.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/DeviceClock.h"
#include "tests/support/EngineTest.h"

namespace {
namespace date_time_format_test {

using eng::Culture;
using eng::DateTime;
using eng::DateTimeKind;

struct Case {
    const char* culture;
    const char* format;
    const char* expected;
};

TEST(DateTimeFormat, StandardAndCustomFormats) {
    // The value is chosen to tell formats apart: a one-digit day and month show padding, an
    // afternoon hour separates the 12-hour and 24-hour clocks, and 120 ms ends in a zero that
    // "FFF" drops and "fff" keeps.
    const DateTime t(2024, 3, 7, 14, 5, 9, 120);
    const Case cases[] = {
        {"", "", "03/07/2024 14:05:09"},
        {"", "G", "03/07/2024 14:05:09"},
        {"", "g", "03/07/2024 14:05"},
        {"", "d", "03/07/2024"},
        {"", "D", "Thursday, 07 March 2024"},
        {"", "f", "Thursday, 07 March 2024 14:05"},
        {"", "F", "Thursday, 07 March 2024 14:05:09"},
        {"", "t", "14:05"},
        {"", "T", "14:05:09"},
        {"", "M", "March 07"},
        {"", "Y", "2024 March"},
        {"", "s", "2024-03-07T14:05:09"},
        {"", "u", "2024-03-07 14:05:09Z"},
        {"", "o", "2024-03-07T14:05:09.1200000"},
        {"", "r", "Thu, 07 Mar 2024 14:05:09 GMT"},
        {"en-US", "G", "3/7/2024 2:05:09 PM"},
        {"en-US", "d", "3/7/2024"},
        {"en-US", "D", "Thursday, March 7, 2024"},
        {"en-US", "t", "2:05 PM"},
        {"en-GB", "d", "07/03/2024"},
        {"de-DE", "d", "07.03.2024"},
        {"de-DE", "D", "Donnerstag, 7. M\u00E4rz 2024"},
        {"de-DE", "G", "07.03.2024 14:05:09"},
        {"de-DE", "s", "2024-03-07T14:05:09"},  // the sortable form ignores the culture
        {"fr-FR", "dddd d MMMM", "jeudi 7 mars"},
        {"", "yyyy-MM-dd", "2024-03-07"},
        {"", "MMyyyy", "032024"},
        {"", "H:mmtt", "14:05PM"},
        {"", "HH:mm:ss", "14:05:09"},
        {"", "dd MMM", "07 Mar"},
        {"", "h:mm t", "2:05 P"},
        {"", "%d", "7"},
        {"", "%M", "3"},
        {"", "%y", "24"},
        {"", "yy", "24"},
        {"", "yyyyy", "02024"},
        {"", "ss.fff", "09.120"},
        {"", "ss.FFF", "09.12"},
        {"", "ss.ff", "09.12"},
        {"", "'Today:' dddd", "Today: Thursday"},
        {"", "\\d\\d d", "dd 7"},
        {"", "MM/dd", "03/07"},
        {"de-DE", "MM/dd", "03.07"},  // "/" is the culture's date separator
        {"", "g", "03/07/2024 14:05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.ToString(c.format, Culture::get(c.culture)), c.expected)
            << "format \"" << c.format << "\" culture \"" << c.culture << "\"";
    }
}

TEST(DateTimeFormat, MidnightNoonAndTheDecimalPointOfAnEmptyFraction) {
    const Culture& inv = Culture::invariant();
    // Hour 0 and hour 12 both print as 12 on the 12-hour clock, so only the AM or PM mark tells
    // them apart.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 30, 0).ToString("h:mm tt", inv), "12:30 AM");
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToString("h:mm tt", inv), "12:00 PM");
    EXPECT_EQ(DateTime(2024, 1, 1, 23, 0, 0).ToString("hh tt", inv), "11 PM");
    // "F" digits drop trailing zeros, and when none remain the point before them goes too.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 5).ToString("ss.FFF", inv), "05");
    // One tick is 100 ns, the seventh decimal place. Leading zeros stay because a nonzero digit
    // follows them.
    EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(1).ToString("FFFFFFF", inv), "0000001");
    // The year modulo 100 is 5, and a single "y" adds no padding.
    EXPECT_EQ(DateTime(2005, 3, 7).ToString("%y", inv), "5");
    EXPECT_EQ(DateTime(1, 1, 1).ToString("yyyy-MM-dd", inv), "0001-01-01");
    EXPECT_EQ(DateTime::MaxValue().ToString("o", inv), "9999-12-31T23:59:59.9999999");
}

TEST(DateTimeFormat, KindsAndOffsets) {
    eng::Engine engine{test::engineOptions()};
    // 330 minutes is five and a half hours, so the shorter offset forms below visibly leave out
    // the minutes.
    eng::deviceClock().SetLocalZone(eng::TimeZone(eng::TimeSpan::FromMinutes(330), "Test"));
    const Culture& inv = Culture::invariant();
    const DateTime utc(2024, 3, 7, 14, 5, 9, DateTimeKind::Utc);
    const DateTime local(2024, 3, 7, 14, 5, 9, DateTimeKind::Local);
    // The round-trip format ends according to the kind: "Z" for UTC, the zone offset for local,
    // and nothing for an unspecified value, as in the table above.
    EXPECT_EQ(utc.ToString("o", inv), "2024-03-07T14:05:09.0000000Z");
    EXPECT_EQ(local.ToString("o", inv), "2024-03-07T14:05:09.0000000+05:30");
    EXPECT_EQ(local.ToString("zzz|zz|z", inv), "+05:30|+05|+5");
    EXPECT_EQ(utc.ToString("zzz", inv), "+00:00");
    EXPECT_EQ(DateTime(2024, 3, 7, 14, 5, 9).ToString("%K", inv), "");
    // "U" shows the universal time.
    EXPECT_EQ(local.ToString("U", inv), "Thursday, 07 March 2024 08:35:09");
}

TEST(DateTimeFormat, BadFormatsThrow) {
    const DateTime t(2024, 3, 7);
    // "K" and "z" work inside a custom pattern, but alone they are looked up as standard formats
    // and fail. The others have a "%" or backslash with nothing valid after it, an unclosed quote,
    // or eight fraction digits where a tick provides seven.
    for (const char* bad : {"x", "K", "z", "%", "%%", "dd\\", "'open", "ffffffff"}) {
        EXPECT_THROW(t.ToString(bad, Culture::invariant()), eng::FormatException) << bad;
    }
}

}  // namespace date_time_format_test
}  // namespace
