/*
 * Pins what the integer, floating-point and boolean parsers accept, refuse and return, mostly by
 * running tables of texts through them. Malformed text and an integer outside its range raise
 * different exception types, and the optional-returning integer parser is held to the same
 * refusals. Style flags widen the accepted syntax, and a culture argument changes the meaning of
 * the point and the comma.
 */
#include "engine/Text/NumberParsing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Text/FormatException.h"
#include "engine/Text/OverflowException.h"

namespace {

using eng::NumberStyles;

TEST(NumberParsing, IntegersAcceptSpacesAndOneLeadingSign) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {"  17 \t", 17},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::parseInt(c.text), c.expected) << c.text;
    for (const char* bad :
         {"", " ", "abc", "1 2", "--1", "- 1", "1-", "1.0", "1,000", "0x10", "1e3", "+", "(1)"}) {
        EXPECT_THROW(eng::parseInt(bad), eng::FormatException) << bad;
        EXPECT_FALSE(eng::tryParseInt(bad).has_value()) << bad;
    }
    // The first two texts lie one past the 32-bit limits. The third does not fit 64 bits either,
    // so overflow has to be noticed while digits accumulate, not by narrowing a 64-bit result.
    for (const char* big : {"2147483648", "-2147483649", "99999999999999999999999"}) {
        EXPECT_THROW(eng::parseInt(big), eng::OverflowException) << big;
        EXPECT_FALSE(eng::tryParseInt(big).has_value()) << big;
    }
    EXPECT_EQ(eng::parseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // The same digits are valid with a minus sign, so the permitted magnitude depends on the sign.
    EXPECT_THROW(eng::parseInt64("9223372036854775808"), eng::OverflowException);
}

TEST(NumberParsing, IntegerStyles) {
    EXPECT_EQ(eng::parseInt("1,234,567", NumberStyles::Number), 1234567);
    EXPECT_EQ(eng::parseInt("12.000", NumberStyles::Number), 12);
    // A zero fraction is dropped, as in "12.000", but a nonzero one counts as overflow, not as bad
    // format.
    EXPECT_THROW(eng::parseInt("12.5", NumberStyles::Number), eng::OverflowException);
    // The exponent applies before the whole-number check: 1.5 times 10 is 15, with no fraction
    // left.
    EXPECT_EQ(eng::parseInt("1.5e1", NumberStyles::Float), 15);
    EXPECT_EQ(eng::parseInt("(42)", NumberStyles::Any), -42);
    EXPECT_EQ(eng::parseInt("42-", NumberStyles::Any), -42);
    EXPECT_EQ(eng::parseInt("FF", NumberStyles::HexNumber), 255);
    // Eight hex digits fill the 32-bit pattern, and all ones reads as -1. A ninth significant
    // digit no longer fits.
    EXPECT_EQ(eng::parseInt("ffffffff", NumberStyles::HexNumber), -1);
    EXPECT_THROW(eng::parseInt("100000000", NumberStyles::HexNumber), eng::OverflowException);
    EXPECT_EQ(eng::parseInt("1.234", NumberStyles::Number, eng::Culture::get("de-DE")), 1234);
}

TEST(NumberParsing, FloatingPointInTheInvariantCulture) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1.5", 1.5},
        {"-0.25", -0.25},
        {" 3 ", 3.0},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {".5", 0.5},
        {"5.", 5.0},
        {"1,5", 15.0},
        {"1,234.5", 1234.5},
        {"+7", 7.0},
        {"0.1", 0.1},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
    };
    // The comparison is exact, so each result must be the nearest double. Values beyond the range
    // become infinity or zero instead of throwing, and "1,5" gives 15 because the size of digit
    // groups is not checked.
    for (const auto& c : cases) EXPECT_EQ(eng::parseDouble(c.text), c.expected) << c.text;
    for (const char* bad : {"", ".", "1.2.3", "e5", "1e", "abc", "1 5", ",5"}) {
        EXPECT_THROW(eng::parseDouble(bad), eng::FormatException) << bad;
    }
    // The sign bit is tested because -0.0 compares equal to 0.0.
    EXPECT_TRUE(std::signbit(eng::parseDouble("-0")));
    EXPECT_TRUE(std::isnan(eng::parseDouble("NaN")));
    EXPECT_TRUE(std::isnan(eng::parseDouble("nan")));
    EXPECT_EQ(eng::parseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(eng::parseDouble("infinity"), std::numeric_limits<double>::infinity());
    // The comma is the decimal separator here, while the table above reads the same text as 15.
    EXPECT_EQ(eng::parseDouble("1,5", eng::kFloatStyles, eng::Culture::get("de-DE")), 1.5);
}

TEST(NumberParsing, FloatsAreReadAtFloatPrecision) {
    // The nearest float to this text differs from the float nearest to the nearest double: reading
    // through a double would round twice.
    EXPECT_EQ(eng::parseFloat("1.00000017881393432617187499"), 1.0000001f);
    EXPECT_EQ(eng::parseFloat("0.1"), 0.1f);
    // The largest finite float must not round up to infinity.
    EXPECT_EQ(eng::parseFloat("3.4028235e38"), 3.4028235e38f);
    EXPECT_EQ(eng::parseFloat("3.4028236e38"), std::numeric_limits<float>::infinity());  // past the midpoint
    EXPECT_EQ(eng::parseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(eng::tryParseFloat("x"), std::nullopt);
}

TEST(NumberParsing, Booleans) {
    EXPECT_TRUE(eng::parseBool("True"));
    EXPECT_TRUE(eng::parseBool(" true "));
    EXPECT_FALSE(eng::parseBool("FALSE"));
    EXPECT_EQ(eng::tryParseBool("yes"), std::nullopt);
    EXPECT_EQ(eng::tryParseBool("1"), std::nullopt);
    EXPECT_THROW(eng::parseBool(""), eng::FormatException);
}

}  // namespace
