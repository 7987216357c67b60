/*
 * Compares floatFromText with std::from_chars, for float and for double, by the bytes of the
 * results. A fixed list of texts, generated points near the middle between two floats, and random
 * bit patterns all go through one helper, expectLikeFromChars. That helper treats a text the
 * library refuses as a failure, so the tests first drop texts that have no value in the type at
 * hand. Values beyond the range are checked on their own at the end, where the expected outcome is
 * written out by hand.
 */
#include "engine/Json/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace {

using eng::json::detail::floatFromText;

// The reference: the library's correctly rounded conversion, bit for bit.
template <class T>
void expectLikeFromChars(const std::string& text) {
    T reference{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), reference);
    // The reference must exist before it can be compared with. An ASSERT in a helper leaves only
    // the helper, so the caller's loop goes on with its next text.
    ASSERT_EQ(result.ec, std::errc()) << text;
    T got{};
    ASSERT_TRUE(floatFromText(text, got)) << text;
    // Comparing bytes tells -0 from 0, which == would call equal.
    EXPECT_EQ(std::memcmp(&got, &reference, sizeof(T)), 0) << text << ": " << got << " vs " << reference;
}

template <class T>
std::string printed(const char* format, T value) {
    // The longest text asked for is a double under "%.40g": sign, digit, point, 39 digits and an
    // exponent such as e-308 make 47 characters, so 64 leave room.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    return buffer;
}

TEST(FloatTextTest, ShortFormsAndEdgesReadAsTheFullConversionReadsThem) {
    // Several entries sit on a rounding edge. 9007199254740993 is 2^53 + 1, midway between two
    // doubles, and goes to the even one, 9007199254740992; 16777217 does the same for floats.
    // 1.00000017881393432617187499 lies just below the middle between 1 + 2^-23 and 1 + 2^-22, so
    // the lower float is right, while a detour through double lands on the middle and then picks
    // the upper one.
    const char* const texts[] = {"0",
                                 "-0",
                                 "0.0",
                                 "-0.0",
                                 "1",
                                 "-1",
                                 "5",
                                 "0.5",
                                 "1.5",
                                 "898.5",
                                 "41.237114",
                                 "-40.0",
                                 "3.4028235e38",
                                 "1e22",
                                 "1e23",
                                 "9007199254740992",
                                 "9007199254740993",
                                 "1.7976931348623157e308",
                                 "2.2250738585072014e-308",
                                 "1.17549435e-38",
                                 "1e-45",
                                 "0.1",
                                 "0.30000000000000004",
                                 "123456789012345678901234567890",
                                 "1E5",
                                 "1e+5",
                                 "1.0e-5",
                                 "0.000001",
                                 "100000000000000000000000",
                                 "4.9e-324",
                                 "1.00000017881393432617187499",
                                 "16777217",
                                 "33554435",
                                 "0.000000000000000000000000000000000000000000001"};
    for (const char* text : texts) {
        expectLikeFromChars<double>(text);
        float reference = 0;
        const auto result = std::from_chars(text, text + std::strlen(text), reference);
        // Some texts suit only double, such as 1.7976931348623157e308, and the helper would fail
        // on them as floats.
        if (result.ec == std::errc()) expectLikeFromChars<float>(text);
    }
}

TEST(FloatTextTest, ValuesNearHalfwayBetweenTwoFloatsRoundAsTheFullConversionDoes) {
    // A point halfway between two neighbouring floats, written to 16 digits, reads back as exactly that
    // double, yet the text itself lies a hair to one side: rounding twice (to the double, then to the
    // float) would pick the even float instead of the nearer one. Leading digits of 8 or 9 keep 16 digits
    // within the short forms; the scales keep the halfway points from having a short exact form.
    std::mt19937 random(20260101);
    std::uniform_real_distribution<double> leading(8.0, 9.0);
    int nearMisses = 0;
    for (int scale = -12; scale <= 0; ++scale) {
        for (int i = 0; i < 2000; ++i) {
            const auto low = static_cast<float>(leading(random) * std::pow(10.0, scale));
            const float high = std::nextafter(low, std::numeric_limits<float>::infinity());
            // The sum is exact: two neighbouring 24-bit significands add up to at most a few more
            // bits, far within the 53 of a double.
            const double halfway = (static_cast<double>(low) + static_cast<double>(high)) / 2;
            // The formats give 16, 17, up to 9 and up to 17 significant digits, so the texts fall
            // on the point, close beside it, or visibly off it.
            for (const char* format : {"%.15e", "%.16e", "%.9g", "%.17g"}) {
                const std::string text = printed(format, halfway);
                double back = 0;
                std::from_chars(text.data(), text.data() + text.size(), back);
                // Once a text has become the halfway double, a second rounding can't see on which
                // side of the point the text lay.
                if (back == halfway && text != printed("%.40g", halfway)) ++nearMisses;
                expectLikeFromChars<float>(text);
                expectLikeFromChars<double>(text);
            }
        }
    }
    EXPECT_GT(nearMisses, 1000);  // the cases that matter were met
}

TEST(FloatTextTest, WrittenFloatsAndDoublesReadBackExactly) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Raw bits spread over the whole range of exponents and both signs, tiny subnormal numbers
        // included, which evenly drawn values would hardly ever reach.
        const std::uint64_t bits = random();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        const auto f = static_cast<float>(d);
        for (const std::string& text : {printed("%.17g", d), printed("%.9g", f), printed("%.6e", d)}) {
            // The letters n and i occur in "nan" and "inf" but not in a printed number, whose only
            // letter is e.
            if (text.find_first_of("ni") != std::string::npos) continue;  // NaN and infinity have no JSON
            double reference = 0;
            if (std::from_chars(text.data(), text.data() + text.size(), reference).ec == std::errc()) {
                expectLikeFromChars<double>(text);
            }
            // Many of these doubles, such as 1e200, have no float, so each type asks the library
            // for itself.
            float narrow = 0;
            if (std::from_chars(text.data(), text.data() + text.size(), narrow).ec == std::errc()) {
                expectLikeFromChars<float>(text);
            }
        }
    }
}

TEST(FloatTextTest, OutOfRangeValuesAreRefusedOrReadAsZero) {
    // The 7 is a marker that shows whether a refused text touched the output.
    float f = 7;
    EXPECT_FALSE(floatFromText("1e39", f));
    EXPECT_EQ(f, 7);  // left as it was
    EXPECT_FALSE(floatFromText("-3.5e38", f));
    double d = 7;
    EXPECT_FALSE(floatFromText("1e309", d));
    EXPECT_EQ(d, 7);
    // Too small is not an error: 1e-50 lies far below the smallest float, about 1.4e-45, so the
    // call succeeds with zero.
    ASSERT_TRUE(floatFromText("1e-50", f));
    EXPECT_EQ(f, 0.0f);
    ASSERT_TRUE(floatFromText("-1e-400", d));
    EXPECT_EQ(d, 0.0);
    // The sign survives the rounding to zero. It needs its own check because -0.0 == 0.0 holds.
    EXPECT_TRUE(std::signbit(d));
}

}  // namespace
