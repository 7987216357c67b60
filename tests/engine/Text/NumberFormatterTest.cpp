/*
 * Pins down the exact text of numbers for standard formats, custom patterns and the default form,
 * across cultures and numeric types. Table rows pair a value with a culture, a format and the
 * expected string, and a shared helper runs them through toString. The type of the value matters
 * as much as the format: it decides the width of negative hexadecimal numbers, how many digits
 * survive, and which format letters are allowed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/Text/FormatException.h"

namespace {

using eng::Culture;
using eng::toString;

struct Case {
    const char* culture;
    const char* format;
    const char* expected;
};

template <class T>
struct ValueCase {
    T value;
    Case c;
};

// T is spelled out at each call, so that the plain literals in the rows become that type and
// select its overload of toString.
template <class T>
void expectAll(std::initializer_list<ValueCase<T>> cases) {
    for (const auto& [value, c] : cases) {
        // Unary plus promotes integers of eight bits to int, so a failure message would show such
        // a value as a number and not as a character.
        EXPECT_EQ(toString(value, c.format, Culture::get(c.culture)), c.expected)
            << "value " << +value << " format \"" << c.format << "\" culture \"" << c.culture << "\"";
    }
}

TEST(NumberFormatter, IntegerStandardFormats) {
    // D pads the digits and leaves the sign out of the count: -42 with D5 gives -00042. E counts
    // places after the point, so 12355 with e3 is 1.2355 and rounds up to 1.236e+004, with at
    // least three exponent digits. G counts all significant digits, so 12345 with G3 gives
    // 1.23E+04, where two exponent digits are enough.
    expectAll<std::int64_t>({
        {1234567, {"", "", "1234567"}},
        {-1234567, {"", "G", "-1234567"}},
        {1234567, {"", "N0", "1,234,567"}},
        {1234567, {"", "n0", "1,234,567"}},
        {1234567, {"", "N", "1,234,567.00"}},
        {-1234, {"", "N0", "-1,234"}},
        {999, {"", "N0", "999"}},
        {0, {"", "N0", "0"}},
        {42, {"", "D5", "00042"}},
        {-42, {"", "D5", "-00042"}},
        {42, {"", "D", "42"}},
        {7, {"", "D3", "007"}},
        {1234, {"", "D3", "1234"}},
        {1234, {"", "F2", "1234.00"}},
        {12345, {"", "E2", "1.23E+004"}},
        {12355, {"", "e3", "1.236e+004"}},
        {12345, {"", "G3", "1.23E+04"}},
        {1235, {"", "E2", "1.24E+003"}},  // integers round half up too
        {1234, {"", "C", "\u00A41,234.00"}},
        {-1234, {"", "C", "(\u00A41,234.00)"}},
        {1234, {"en-US", "C", "$1,234.00"}},
        {-1234, {"en-US", "C0", "-$1,234"}},
        {1234, {"de-DE", "C", "1.234,00 \u20AC"}},
        {-1234, {"de-DE", "C", "-1.234,00 \u20AC"}},
        {1, {"", "P0", "100 %"}},
        {1, {"en-US", "P1", "100.0%"}},
        {1234567, {"de-DE", "N0", "1.234.567"}},
        {1234567, {"fr-FR", "N0", "1\u202F234\u202F567"}},
        {1234567, {"de-DE", "", "1234567"}},
    });
}

TEST(NumberFormatter, HexShowsTheTwosComplementOfTheOriginalType) {
    EXPECT_EQ(toString(255, "X", Culture::invariant()), "FF");
    EXPECT_EQ(toString(255, "x4", Culture::invariant()), "00ff");
    // The width of the argument's own type decides the length of a negative number: -1 gives eight
    // digits as a 32-bit int, four as 16 bits and sixteen as 64 bits. Widening the value before
    // formatting would add more F digits.
    EXPECT_EQ(toString(-1, "X", Culture::invariant()), "FFFFFFFF");
    EXPECT_EQ(toString(std::int16_t{-1}, "X", Culture::invariant()), "FFFF");
    EXPECT_EQ(toString(std::int8_t{-2}, "X", Culture::invariant()), "FE");
    EXPECT_EQ(toString(std::int64_t{-1}, "X", Culture::invariant()), "FFFFFFFFFFFFFFFF");
    // The number after X is a minimum width: the six digits of ABCDEF get two zeros in front.
    EXPECT_EQ(toString(std::uint64_t{0xABCDEF}, "X8", Culture::invariant()), "00ABCDEF");
}

TEST(NumberFormatter, IntegerLimits) {
    // The magnitude of this minimum is one more than the largest int64, so negating it in the
    // signed type would overflow.
    EXPECT_EQ(toString(std::numeric_limits<std::int64_t>::min(), "", Culture::invariant()),
              "-9223372036854775808");
    EXPECT_EQ(toString(std::numeric_limits<std::int64_t>::min(), "N0", Culture::invariant()),
              "-9,223,372,036,854,775,808");
    EXPECT_EQ(toString(std::numeric_limits<std::uint64_t>::max(), "N0", Culture::invariant()),
              "18,446,744,073,709,551,615");
    // The ten digits are padded to twelve, and the sign comes on top of them.
    EXPECT_EQ(toString(std::numeric_limits<std::int32_t>::min(), "D12", Culture::invariant()),
              "-002147483648");
}

// Semicolons divide a pattern into sections for positive, negative and zero values. A negative
// section shows the value without its sign, so -5 with "0;(0);zero" gives (5). A percent sign
// multiplies by 100 and a per mille sign by 1000, so 12 becomes 1200% or 12000 per mille.
TEST(NumberFormatter, IntegerCustomPatterns) {
    // Digits fill the places from the right, and those left over go in front of the first place:
    // 1234567 in [##-##-##] gives [123-45-67]. A comma between places turns grouping on, while
    // commas after the last place scale the value: 1234567890 with two of them is divided by a
    // million to 1234.56789 and reads 1,235. In front of an exponent, the number of places sets
    // the split, so 12345 with 00E0 gives 12E3.
    expectAll<std::int64_t>({
        {5, {"", "00", "05"}},
        {123, {"", "00", "123"}},
        {5, {"", "0#", "05"}},
        {5, {"", "0:00", "0:05"}},
        {1234, {"", "0:00", "12:34"}},
        {-5, {"", "0:00", "-0:05"}},
        {1234567, {"", "#,##0", "1,234,567"}},
        {0, {"", "#,##0", "0"}},
        {12, {"", "#,##0", "12"}},
        {1234567, {"", "#,###", "1,234,567"}},
        {-1234567, {"", "#,###", "-1,234,567"}},
        {0, {"", "#,###", ""}},  // why the callers special-case zero
        {1234567, {"de-DE", "#,###", "1.234.567"}},
        {5, {"", "0,000", "0,005"}},
        {1500, {"", "0,", "2"}},  // a comma before the point divides by 1000
        {1234567890, {"", "#,##0,,", "1,235"}},
        {123456, {"", "[##-##-##]", "[12-34-56]"}},
        {1234567, {"", "[##-##-##]", "[123-45-67]"}},
        {1234567890, {"", "(###) ###-####", "(123) 456-7890"}},
        {1234, {"", "#,##0.00", "1,234.00"}},
        {1234, {"", "0.##", "1234"}},
        {12, {"", "\\#0", "#12"}},
        {12, {"", "'#'0' units'", "#12 units"}},
        {12, {"", "\"x\"0", "x12"}},
        {5, {"", "0;(0);zero", "5"}},
        {-5, {"", "0;(0);zero", "(5)"}},
        {0, {"", "0;(0);zero", "zero"}},
        {-5, {"", "0;;zero", "-5"}},  // an empty negative section falls back to the first, with the sign
        {12, {"", "0%", "1200%"}},
        {12, {"", "0\u2030", "12000\u2030"}},
        {12345, {"", "0.00E+00", "1.23E+04"}},
        {12345, {"", "0.###e0", "1.235e4"}},
        {12345, {"", "00E0", "12E3"}},
        {12, {"", "E", "1.200000E+001"}},
        {7, {"", "abc", "abc"}},  // no placeholder: no digits
    });
}

// A tie is judged on the stored binary value and not on the decimal literal. 0.125 is stored
// exactly, so F2 sees a true tie and rounds away from zero to 0.13, and -2.5 with F0 likewise
// gives -3.
TEST(NumberFormatter, DoubleRoundsHalfAwayFromZeroOnTheExactValue) {
    // G turns to an exponent when the number has more digits before the point than the precision
    // allows: 125 with G2 gives 1.3E+02, while 0.125 stays plain as 0.13. F20 goes past the
    // shortest text of 0.1 and shows the digits that are really stored.
    expectAll<double>({
        {2.5, {"", "F0", "3"}},
        {3.5, {"", "F0", "4"}},
        {-2.5, {"", "F0", "-3"}},
        {0.125, {"", "F2", "0.13"}},
        {0.375, {"", "F2", "0.38"}},
        {-0.5, {"", "N0", "-1"}},
        {0.5, {"", "N0", "1"}},
        {1.005, {"", "F2", "1.00"}},  // the double is just below 1.005
        {2.675, {"", "F2", "2.67"}},  // and this one just below 2.675
        {1235.0, {"", "E2", "1.24E+003"}},
        {125.0, {"", "G2", "1.3E+02"}},
        {0.125, {"", "G2", "0.13"}},
        {0.125, {"", "E1", "1.3E-001"}},
        {2.5, {"", "G1", "3"}},
        {-0.4, {"", "F0", "-0"}},  // a negative value keeps its sign when it rounds to zero
        {0.0625, {"", "P1", "6.3 %"}},
        {1234.5678, {"", "N2", "1,234.57"}},
        {1234.5, {"", "N0", "1,235"}},
        {1234.5, {"", "C", "\u00A41,234.50"}},
        {0.001, {"", "F2", "0.00"}},
        {0.005, {"", "F2", "0.01"}},  // 0.005 is stored a little above 0.005
        {0.5, {"", "F", "0.50"}},
        {1e21, {"", "F0", "1000000000000000000000"}},
        {0.1, {"", "F20", "0.10000000000000000555"}},
        {-1234.5, {"en-US", "C", "-$1,234.50"}},
        {1234.5, {"de-DE", "N1", "1.234,5"}},
        {0.5, {"en-US", "P0", "50%"}},
        {-0.25, {"de-DE", "P0", "-25 %"}},
        {1234.5678, {"", "E", "1.234568E+003"}},
        {1234.5678, {"", "e0", "1e+003"}},
        {0.000123, {"", "E2", "1.23E-004"}},
    });
}

// A custom pattern rounds twice: first to 15 significant digits, then to the places of the
// pattern. That is why 1.005 gives 1.01 here but 1.00 with F2.
TEST(NumberFormatter, DoubleCustomPatternsTakeFifteenDigitsFirst) {
    // Rounding can carry into a new digit, as 59.9999 with "00" gives 60. A # place prints no zero
    // that is not needed, so 0.05 with "#.#" rounds to 0.1 and reads .1 without a leading zero.
    expectAll<double>({
        {2.5, {"", "0", "3"}},
        {0.125, {"", "0.00", "0.13"}},
        {1.005, {"", "0.00", "1.01"}},  // 15 digits read 1.00500000000000, then half up
        {1234.5678, {"", "0.00", "1234.57"}},
        {1234.5678, {"", "#,##0.0", "1,234.6"}},
        {1.5, {"", "0.##", "1.5"}},
        {1.0, {"", "0.##", "1"}},
        {0.05, {"", "0.00", "0.05"}},
        {0.05, {"", "#.#", ".1"}},
        {0.001, {"", "0.##", "0"}},
        {1234.0, {"", "0:00", "12:34"}},
        {5.0, {"", "0:00", "0:05"}},
        {1234.4, {"", "0:00", "12:34"}},
        {0.1234, {"", "0.0%", "12.3%"}},
        {1234.5, {"de-DE", "#,##0.00", "1.234,50"}},
        {59.9999, {"", "00", "60"}},
        {-1234.5, {"", "#,##0.0;(#,##0.0)", "(1,234.5)"}},
        {0.0004, {"", "0.00;-0.00;nothing", "nothing"}},  // rounds to zero: the zero section
    });
}

TEST(NumberFormatter, DefaultDoubleTextIsTheShortestThatReadsBack) {
    const Culture& inv = Culture::invariant();
    // The default form uses as few digits as still read back to the same double, so 0.1 needs one
    // digit while 0.1 + 0.2 needs seventeen. Plain notation holds for 1e14 and 0.0001; 1e15 and
    // 0.00001 already take an exponent, with at least two digits. Negative zero keeps its sign.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123.456, "123.456"},
        {100.0, "100"},
        {-60.0, "-60"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {1e23, "1E+23"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-10, "1.5E-10"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {0.0, "0"},
        {-0.0, "-0"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toString(c.value, "", inv), c.expected) << c.expected;
        EXPECT_EQ(toString(c.value, "R", inv), c.expected) << c.expected;
    }
    // The case of the format letter carries over to the exponent sign, so g writes a small e.
    EXPECT_EQ(toString(1e20, "g", inv), "1e+20");
    EXPECT_EQ(toString(1234.5, "", Culture::get("de-DE")), "1234,5");
    // Asking for 17 digits shows the error of the stored value that the shortest form hides.
    EXPECT_EQ(toString(0.1, "G17", inv), "0.10000000000000001");
    EXPECT_EQ(toString(1234.5678, "G5", inv), "1234.6");
    EXPECT_EQ(toString(std::nan(""), "N2", inv), "NaN");  // the format does not apply
}

TEST(NumberFormatter, FloatKeepsItsOwnPrecision) {
    const Culture& inv = Culture::invariant();
    // The values are held as float so that they reach the float overload. Size alone does not
    // decide on an exponent: 1e7 has one significant digit and reads 1E+07, while the larger
    // 16777216 needs all eight of its digits and stays plain.
    const struct {
        float value;
        const char* format;
        const char* expected;
    } cases[] = {
        {0.1f, "", "0.1"},
        {1.0f / 3.0f, "", "0.33333334"},
        {16777216.0f, "", "16777216"},
        {1e7f, "", "1E+07"},
        {1234567.0f, "", "1234567"},
        {3.4028235e38f, "", "3.4028235E+38"},
        {1.17549435e-38f, "", "1.1754944E-38"},
        {-0.0f, "", "-0"},
        {0.1f, "F10", "0.1000000015"},           // the exact value of the float
        {0.1f, "0.0000000000", "0.1000000000"},  // custom patterns take 7 digits
        {2.5f, "F0", "3"},
        {1.5f, "N1", "1.5"},
        {0.3f, "R", "0.3"},
        {100.5f, "G", "100.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(toString(c.value, c.format, inv), c.expected) << c.expected;
}

TEST(NumberFormatter, BadFormatsThrow) {
    const Culture& inv = Culture::invariant();
    // A single letter, with or without digits after it, is read as a standard format. D and X
    // accept only integers and R only floating-point values here, while Q and K are no known
    // formats, so they throw instead of printing as text.
    EXPECT_THROW(toString(1.5, "D2", inv), eng::FormatException);
    EXPECT_THROW(toString(1.5, "X", inv), eng::FormatException);
    EXPECT_THROW(toString(5, "R", inv), eng::FormatException);
    EXPECT_THROW(toString(5, "Q", inv), eng::FormatException);
    EXPECT_THROW(toString(5.0, "K3", inv), eng::FormatException);
    // More than one letter is a custom pattern, not an error.
    EXPECT_EQ(toString(5, "NN", inv), "NN");
}

// Format strings come from downloaded tables: a precision must not be a way to ask for gigabytes.
TEST(NumberFormatter, PrecisionsAboveOneThousandAreRefused) {
    const Culture& inv = Culture::invariant();
    // The limit itself is still allowed: 7 is padded with zeros to exactly 1000 digits.
    EXPECT_EQ(toString(7, "D1000", inv).size(), 1000u);
    // The length is made up of the leading zero, the point and 1000 decimals.
    EXPECT_EQ(toString(0.5, "F1000", inv).size(), 1002u);
    for (const char* format : {"D1001", "D999999999", "F21122212", "E5000", "N1001", "X100000", "G999999"}) {
        EXPECT_THROW(toString(7, format, inv), eng::FormatException) << format;
        EXPECT_THROW(toString(7.5, format, inv), eng::FormatException) << format;
    }
    // The limit also holds for a format that arrives inside a composite item.
    EXPECT_THROW(eng::format(inv, "{0:D999999999}", 1), eng::FormatException);
}

}  // namespace
