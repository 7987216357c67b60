/*
 * Pins down TimeSpan as a signed 64-bit count of ticks: how it is built from parts or real
 * numbers, split back into components, calculated with and printed. Values that do not fit throw
 * OverflowException instead of wrapping, and NaN throws ArgumentException. The two formatting
 * tests run tables of span, format and expected text, the standard one under an explicit culture.
 * Malformed custom formats must throw FormatException.
 */
#include "engine/Time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/Culture.h"
#include "engine/Text/FormatException.h"
#include "engine/Text/OverflowException.h"

namespace {

using eng::TimeSpan;

TEST(TimeSpan, ComponentsTruncateAndCarryTheSign) {
    // Five arguments are days, hours, minutes, seconds and milliseconds; three are hours, minutes
    // and seconds; a single integer is raw ticks.
    const TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    // Every non-zero component is negative: -90.7 s splits into -1 min, -30 s and -700 ms, which
    // add up to the whole again.
    const TimeSpan back = TimeSpan::FromSeconds(-90.7);
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_EQ(back.Seconds(), -30);
    EXPECT_EQ(back.Milliseconds(), -700);
    EXPECT_DOUBLE_EQ(back.TotalSeconds(), -90.7);
    EXPECT_EQ(static_cast<long>(back.TotalSeconds()), -90);
    EXPECT_EQ(TimeSpan(25, 0, 0).Days(), 1);
    EXPECT_EQ(TimeSpan(25, 0, 0).Hours(), 1);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(1.5).TotalMilliseconds(), 1500.0);
}

TEST(TimeSpan, RealUnitsKeepTicks) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 5'000);  // not rounded to whole milliseconds
    // A tick is 100 ns, so 0.00019 ms is 1.9 ticks and the fraction is dropped.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00019).Ticks(), 1);  // truncated toward zero
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00019).Ticks(), -1);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
    // The largest tick count is 9,223,372,036,854,775,807, so this is the last whole second that
    // fits; one more throws below. The integer argument keeps the product exact where a double
    // could not.
    EXPECT_EQ(TimeSpan::FromSeconds(std::int64_t{922337203685}).Ticks(), 9'223'372'036'850'000'000);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), eng::ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), eng::OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::int64_t{922337203686}), eng::OverflowException);
}

TEST(TimeSpan, ArithmeticAndLimits) {
    const TimeSpan a = TimeSpan::FromSeconds(90);
    const TimeSpan b = TimeSpan::FromSeconds(30);
    EXPECT_EQ(a + b, TimeSpan::FromMinutes(2));
    EXPECT_EQ(a - b, TimeSpan::FromMinutes(1));
    EXPECT_EQ(-a, TimeSpan::FromSeconds(-90));
    EXPECT_EQ((-a).Duration(), a);
    EXPECT_EQ(a * 2.0, TimeSpan::FromSeconds(180));
    EXPECT_EQ(a / 3.0, b);
    EXPECT_DOUBLE_EQ(a / b, 3.0);
    EXPECT_LT(b, a);
    EXPECT_GT(a, -a);
    // Scaling rounds the ticks half to even.
    EXPECT_EQ((TimeSpan(3) * 0.5).Ticks(), 2);
    // 2.5 ticks go down to 2 while 1.5 above went up to 2; rounding halves upward would give 3
    // here, and truncation would give 1 above.
    EXPECT_EQ((TimeSpan(5) * 0.5).Ticks(), 2);
    // The negative range holds one tick more than the positive one, so MinValue has no positive
    // counterpart.
    EXPECT_THROW(TimeSpan::MinValue().Negate(), eng::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), eng::OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), eng::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), eng::OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() * 2.0, eng::OverflowException);
}

TEST(TimeSpan, StandardFormats) {
    const eng::Culture& inv = eng::Culture::invariant();
    // The rows show that "c" prints a fraction of seven digits or none, "g" drops absent days and
    // trailing zeros, and "G" prints days and seven digits even for zero. Parts carry over first,
    // so 75 seconds reads 00:01:15.
    const struct {
        TimeSpan span;
        const char* format;
        const char* expected;
    } cases[] = {
        {TimeSpan(0, 0, 75), "", "00:01:15"},
        {TimeSpan(0, 0, 75), "c", "00:01:15"},
        {TimeSpan(0, 0, -75), "", "-00:01:15"},
        {TimeSpan(1, 2, 3, 4, 5), "c", "1.02:03:04.0050000"},
        {TimeSpan(1, 2, 3, 4, 5), "g", "1:2:03:04.005"},
        {TimeSpan(0, 2, 3, 4, 0), "g", "2:03:04"},
        {TimeSpan(1, 2, 3, 4, 5), "G", "1:02:03:04.0050000"},
        {TimeSpan(0, 0, 0), "G", "0:00:00:00.0000000"},
        {TimeSpan(1), "c", "00:00:00.0000001"},
        {TimeSpan::MaxValue(), "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "c", "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format, inv), c.expected) << c.expected;
    // The culture supplies the decimal separator for "g", hence the comma.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString("g", eng::Culture::get("de-DE")), "1:2:03:04,005");
}

TEST(TimeSpan, CustomFormats) {
    // Literals need a backslash or quotes, and % lets a single letter stand as a custom format.
    // Repeated d pads with zeros, as 123 becomes 00123. F drops trailing zeros where f keeps them,
    // yet the quoted dot stays when no digits follow.
    const struct {
        TimeSpan span;
        const char* format;
        const char* expected;
    } cases[] = {
        {TimeSpan(1, 2, 3, 4, 0), "hh\\:mm\\:ss", "02:03:04"},
        {TimeSpan(0, 0, 59), "mm\\:ss", "00:59"},
        {TimeSpan(1, 2, 0, 0, 0), "dd\\:hh\\:mm\\:ss", "01:02:00:00"},
        {TimeSpan(3, 4, 0, 0, 0), "%d", "3"},
        {TimeSpan(3, 4, 0, 0, 0), "%h", "4"},
        {TimeSpan(123, 0, 0, 0, 0), "ddddd", "00123"},
        {TimeSpan(0, 0, -75), "mm\\:ss", "01:15"},  // no sign in custom formats
        {TimeSpan(0, 0, 0, 1, 250), "s\\.fff", "1.250"},
        {TimeSpan(0, 0, 0, 1, 250), "s\\.FFF", "1.25"},
        {TimeSpan(0, 0, 0, 1, 0), "s'.'FFF", "1."},
        {TimeSpan(0, 1, 2, 3, 0), "h' h 'm' m'", "1 h 2 m"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
    // These fail for an unescaped colon, runs of h, f and d that are too long, an unknown letter,
    // a % or backslash with nothing after it, an open quote and a doubled %.
    for (const char* bad : {"hh:mm", "hhh", "fffffffff", "ddddddddd", "x", "%", "\\", "'open", "%%"}) {
        EXPECT_THROW(TimeSpan(1, 2, 3).ToString(bad), eng::FormatException) << bad;
    }
}

}  // namespace
