/*
 * Tests the JSON writer by comparing its output with exact expected text, and in places by reading
 * it back with another parser. Numbers and escaped strings are checked through the static append
 * functions as well as through a Writer, which places commas, colons and indentation itself as
 * containers are opened and closed. The closing part compares the block-wise escaping with a plain
 * byte-by-byte version over many lengths and positions.
 */
#include "engine/Json/Writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using eng::json::Writer;

// appendFloat adds to an existing string, so the helper starts from an empty one to get the number
// alone.
std::string floatText(float v) {
    std::string out;
    Writer::appendFloat(out, v);
    return out;
}

std::string doubleText(double v) {
    std::string out;
    Writer::appendDouble(out, v);
    return out;
}

// The digits are the fewest that identify the float, so 1.17549435e-38f comes out as
// 1.1754944e-38. A whole number gains .0 so that it reads back as floating point; text with an
// exponent needs no such addition. Negative zero keeps its sign.
TEST(WriterTest, FloatsAreShortestAtTheirOwnPrecisionWithADecimalPlace) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {0.5f, "0.5"},
        {-2.0f, "-2.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {1e20f, "1e+20"},
        {123456.0f, "123456.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {1.17549435e-38f, "1.1754944e-38"},
    };
    for (const Case& c : cases) EXPECT_EQ(floatText(c.value), c.text) << c.text;
}

TEST(WriterTest, DoublesAreShortestRoundTrip) {
    EXPECT_EQ(doubleText(0.1), "0.1");
    EXPECT_EQ(doubleText(1.0), "1.0");
    // The nearest double to 0.1f is not the nearest double to 0.1, so the widened value needs 17
    // significant digits.
    EXPECT_EQ(doubleText(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(doubleText(1e300), "1e+300");
}

TEST(WriterTest, EveryFloatTextReadsBackToTheSameFloat) {
    // A spread of magnitudes, including subnormals; the text must be valid JSON and exact.
    for (int e = -45; e <= 38; ++e) {
        for (float mantissa : {1.0f, 1.2345678f, 3.3333333f, 9.999999f}) {
            const float v = mantissa * std::pow(10.0f, static_cast<float>(e));
            // The largest products pass the float range, such as 9.999999 times 10^38. They become
            // infinite and would be written as 0.0, so they cannot round-trip.
            if (!std::isfinite(v)) continue;
            const std::string text = floatText(v);
            const auto parsed = nlohmann::json::parse(text);
            // Fails if a whole number is written without a decimal place or an exponent, since the
            // parser would then give an integer.
            ASSERT_TRUE(parsed.is_number_float()) << text;
            EXPECT_EQ(static_cast<float>(parsed.get<double>()), v) << text;
        }
    }
}

// JSON has no notation for NaN or infinity, so zero takes their place to keep the document
// parseable. Negative infinity loses its sign as well.
TEST(WriterTest, NonFiniteNumbersAreWrittenAsZero) {
    EXPECT_EQ(floatText(std::numeric_limits<float>::quiet_NaN()), "0.0");
    EXPECT_EQ(floatText(std::numeric_limits<float>::infinity()), "0.0");
    EXPECT_EQ(floatText(-std::numeric_limits<float>::infinity()), "0.0");
    EXPECT_EQ(doubleText(std::numeric_limits<double>::quiet_NaN()), "0.0");
    EXPECT_EQ(doubleText(-std::numeric_limits<double>::infinity()), "0.0");
}

TEST(WriterTest, IntegersAreExactTo64Bits) {
    Writer w;
    w.beginArray();
    w.writeInt(std::numeric_limits<std::int64_t>::min());
    w.writeInt(std::numeric_limits<std::int64_t>::max());
    w.writeUInt(std::numeric_limits<std::uint64_t>::max());
    // This is above 2^53 and odd, so a detour through double would change its last digit.
    w.writeInt(2650000000000000001);  // a file time
    w.writeInt(0);
    w.endArray();
    EXPECT_EQ(w.str(),
              "[-9223372036854775808,9223372036854775807,18446744073709551615,2650000000000000001,0]");
}

TEST(WriterTest, StringsEscapeQuotesBackslashesAndControlsAndPassUtf8Through) {
    Writer w;
    w.writeString(std::string("a\"b\\c\n\r\t\b\f\x01\x1f/\x7f", 14) + "\xC3\xA9\xE2\x82\xAC\xF0\x9F\xA6\x8B");
    EXPECT_EQ(w.str(),
              "\"a\\\"b\\\\c\\n\\r\\t\\b\\f\\u0001\\u001f/\x7f\xC3\xA9\xE2\x82\xAC\xF0\x9F\xA6\x8B\"");
    const auto parsed = nlohmann::json::parse(w.str());
    EXPECT_EQ(parsed.get<std::string>(),
              std::string("a\"b\\c\n\r\t\b\f\x01\x1f/\x7f", 14) + "\xC3\xA9\xE2\x82\xAC\xF0\x9F\xA6\x8B");
}

TEST(WriterTest, LongStringsFullOfEscapesComeOutWhole) {
    std::string text;
    // Cycles through a control character, a quote and a plain letter, which take 6, 2 and 1 bytes
    // once escaped. The 700 bytes grow to 234 * 6 + 233 * 2 + 233 = 2103, so space reserved from
    // the input length alone would run out.
    for (int i = 0; i < 700; ++i) text += (i % 3 == 0) ? '\x02' : (i % 3 == 1) ? '"' : 'x';
    Writer w;
    w.beginObject();
    w.writeKey(text);
    w.writeString(text);
    w.endObject();
    std::string expected;
    for (int i = 0; i < 700; ++i) expected += (i % 3 == 0) ? "\\u0002" : (i % 3 == 1) ? "\\\"" : "x";
    EXPECT_EQ(w.str(), "{\"" + expected + "\":\"" + expected + "\"}");
}

TEST(WriterTest, EmbeddedNulIsEscaped) {
    Writer w;
    // The length is given because a C string would end at the NUL.
    w.writeString(std::string("a\0b", 3));
    EXPECT_EQ(w.str(), "\"a\\u0000b\"");
}

// An empty container counts as an element, so a comma must follow its closing bracket, while the
// first item after an opening one and the value after a key get none.
TEST(WriterTest, CommasArePlacedBetweenMembersAndElements) {
    Writer w;
    w.beginObject();
    w.writeKey("a");
    w.beginArray();
    w.writeInt(1);
    w.beginObject();
    w.endObject();
    w.beginArray();
    w.endArray();
    w.writeNull();
    w.endArray();
    w.writeKey("k\"ey");
    w.writeBool(false);
    // The key arrives already quoted and escaped, so the writer adds only the comma before it and
    // the colon after it.
    w.writeQuotedKey("\"raw\"");
    // The text goes in unchanged, yet it takes the place of the value that belongs to the key.
    w.writeRaw("{\"x\":1}");
    w.endObject();
    EXPECT_EQ(w.str(), R"({"a":[1,{},[],null],"k\"ey":false,"raw":{"x":1}})");
}

// The options turn on pretty output with two spaces per level. A container's line break waits for
// its first item, so {} and [] stay closed up even inside an indented list.
TEST(WriterTest, PrettyLayoutIndentsAndKeepsEmptyContainersOnOneLine) {
    Writer w(eng::json::Form::Json, eng::json::WriteOptions{true, 2});
    w.beginObject();
    w.writeKey("a");
    w.writeInt(1);
    w.writeKey("list");
    w.beginArray();
    w.writeInt(2);
    w.beginObject();
    w.endObject();
    w.endArray();
    w.writeKey("empty");
    w.beginArray();
    w.endArray();
    w.endObject();
    EXPECT_EQ(w.str(), "{\n  \"a\": 1,\n  \"list\": [\n    2,\n    {}\n  ],\n  \"empty\": []\n}");
}

}  // namespace

namespace {

// The escaped form, byte by byte.
std::string escapedSlowly(std::string_view value) {
    std::string out = "\"";
    for (const char c : value) {
        // char may be signed, and then a byte such as 0x80 would be negative and pass for a
        // control character in the test against 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\b') {
            out += "\\b";
        } else if (c == '\f') {
            out += "\\f";
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

TEST(WriterTest, AByteToEscapeIsFoundWhereverItFallsInAString) {
    // Strings are copied and tested in blocks of sixteen: an escape at every place of short and
    // longer strings, before and after block edges, as a value, as a key and appended.
    for (std::size_t length : {1u, 2u, 15u, 16u, 17u, 31u, 32u, 33u, 47u, 255u, 256u, 257u, 300u}) {
        for (std::size_t at = 0; at < length; ++at) {
            for (const char stop : {'"', '\\', '\x00', '\x1F', '\n'}) {
                std::string text(length, 'a');
                // Letters that change from place to place reveal a block copied to the wrong
                // offset, which a run of equal letters would hide.
                for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
                text[at] = stop;
                // Puts a high byte shortly after the escape, often in the same block, where a
                // signed comparison would take it for a control character.
                if (at + 5 < length) text[at + 5] = '\x80';  // bytes of 0x80 and up are not escaped
                const std::string want = escapedSlowly(text);
                Writer w;
                w.beginArray();
                w.writeString(text);
                w.endArray();
                ASSERT_EQ(w.str(), "[" + want + "]") << length << " " << at;
                Writer k;
                k.beginObject();
                k.writeKey(text);
                k.writeInt(1);
                k.endObject();
                ASSERT_EQ(k.str(), "{" + want + ":1}") << length << " " << at;
                std::string appended = "x";
                // appendEscaped writes the surrounding quotes itself and must leave the x already
                // in the string alone.
                Writer::appendEscaped(appended, text);
                ASSERT_EQ(appended, "x" + want) << length << " " << at;
            }
        }
    }
    // The lengths above start at 1, so the empty string is checked separately.
    Writer empty;
    empty.writeString("");
    EXPECT_EQ(empty.str(), "\"\"");
}
