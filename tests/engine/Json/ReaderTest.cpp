/*
 * Checks the JSON reader from two sides: whole texts go through Value::parse, and single steps are
 * taken on a Reader as a pull parser. In the direct tests the caller opens a container, asks for
 * the next key or element, and then peeks at, reads or skips the value before asking again. A
 * false from a step means either that the container ended or that an error was stored, so the
 * tests look at the failure state to tell the two apart. Errors carry a kind, an offset, a path, a
 * line and a column, and those are compared as well as the message text. Several tests slide one
 * special byte through positions 0 to 39, because scans that work in blocks of sixteen can go
 * wrong at block edges.
 */
#include "engine/Json/Reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Value.h"

namespace {

using eng::json::ErrorKind;
using eng::json::Reader;
using eng::json::ReadResult;
using eng::json::Value;

// Parses text that must fail and hands back the result that Value::parse filled in through the
// pointer. EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand
// in a function that returns one. A wrongly accepted text therefore still comes back here, and
// callers assert that result.error is set before they dereference it.
ReadResult parseError(std::string_view text) {
    ReadResult result;
    EXPECT_FALSE(Value::parse(text, &result).has_value()) << text;
    return result;
}

// Where the text stops decides the kind: inside quotes, in a key, a value or a half-written
// escape, it is UnterminatedString, and elsewhere it is UnexpectedEnd. A half literal such as tr
// counts as cut rather than malformed, since more input could still complete it.
TEST(ReaderTest, CutTextIsAnUnexpectedEndOrAnUnterminatedString) {
    struct Case {
        const char* text;
        ErrorKind kind;
    };
    const Case cases[] = {
        {"", ErrorKind::UnexpectedEnd},
        {"{", ErrorKind::UnexpectedEnd},
        {"{\"a\"", ErrorKind::UnexpectedEnd},
        {"{\"a\":", ErrorKind::UnexpectedEnd},
        {"{\"a\":1", ErrorKind::UnexpectedEnd},  // the number may have been longer
        {"{\"a\":1,", ErrorKind::UnexpectedEnd},
        {"{\"a\":tr", ErrorKind::UnexpectedEnd},
        {"{\"a\":[1,2", ErrorKind::UnexpectedEnd},
        {"{\"a\":-", ErrorKind::UnexpectedEnd},
        {"{\"a\":1.", ErrorKind::UnexpectedEnd},
        {"{\"a\":1e", ErrorKind::UnexpectedEnd},
        {"[{}", ErrorKind::UnexpectedEnd},
        {"{\"a\":\"abc", ErrorKind::UnterminatedString},
        {"{\"ab", ErrorKind::UnterminatedString},
        {"{\"a\":\"x\\", ErrorKind::UnterminatedString},
        {"{\"a\":\"\\u12", ErrorKind::UnterminatedString},
    };
    for (const Case& c : cases) {
        const ReadResult result = parseError(c.text);
        ASSERT_TRUE(result.error) << c.text;
        EXPECT_EQ(result.error->kind, c.kind) << c.text;
        // The UnexpectedEnd wording says "object" for arrays and for empty text too, so one prefix
        // serves all those cases.
        const char* prefix = c.kind == ErrorKind::UnexpectedEnd ? "Unexpected end when deserializing object"
                                                                : "Unterminated string";
        // rfind with a start position of 0 can match only at index 0, which makes this a
        // starts-with test.
        EXPECT_EQ(result.message().rfind(prefix, 0), 0u) << result.message();
        // The offset is the length of the text, one past its last byte, not the start of the
        // unfinished token: {"a":tr has 7 bytes and reports 7, although the literal begins at 5.
        EXPECT_EQ(result.error->offset, std::string_view(c.text).size()) << c.text;
    }
}

// Each text here holds a byte that no continuation could make valid, which separates these cases
// from cut text: nul} meets a brace where the last l belongs, while a bare tr merely stops.
// Content after a complete top-level value, as in {} x, is refused in the same way.
TEST(ReaderTest, MalformedTextIsASyntaxError) {
    const char* cases[] = {
        "{\"a\":1 \"b\":2}",
        "{\"a\" 1}",
        "{,\"a\":1}",
        "{\"a\":1,}",
        "[1,]",
        "[1 2]",
        "{a:1}",
        "{\"a\":01}",
        "{\"a\":1.}",
        "{\"a\":+1}",
        "{\"a\":nul}",
        "{\"a\":\"\x01\"}",
        "{\"a\":\"\\x\"}",
        "{\"a\":1}}",
        "{} x",
        "{\"a\":}",
        "[-]",
        "{\"a\":\"\\uZZZZ\"}",
    };
    for (const char* text : cases) {
        const ReadResult result = parseError(text);
        ASSERT_TRUE(result.error) << text;
        EXPECT_EQ(result.error->kind, ErrorKind::Syntax) << text << " -> " << result.message();
    }
}

// The stray x is the third element, on the third line, after two spaces. Array indexes in the path
// count from 0, giving list[2], while line and column count from 1, giving 3 and 3.
TEST(ReaderTest, ErrorsTellPathLineAndPosition) {
    const ReadResult result = parseError("{\"a\":{\"list\":[1,\n2,\n  x]}}");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->path, "a.list[2]");
    EXPECT_EQ(result.error->line, 3u);
    EXPECT_EQ(result.error->column, 3u);
    EXPECT_NE(result.message().find("Path 'a.list[2]', line 3, position 3."), std::string::npos)
        << result.message();
}

// The brackets are never closed, so a reader that went through them all would report
// UnexpectedEnd. Getting Syntax with "depth" in the message shows that it gave up at the nesting
// limit instead.
TEST(ReaderTest, DeepNestingIsRefusedInsteadOfExhaustingTheStack) {
    const std::string deep(100000, '[');
    const ReadResult result = parseError(deep);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, ErrorKind::Syntax);
    EXPECT_NE(result.message().find("depth"), std::string::npos);

    // Skipping has to keep to the depth limit as well, since a value nobody wants can be nested
    // just as deeply as one that is read.
    Reader skipper(deep);
    EXPECT_FALSE(skipper.skipValue());
    EXPECT_EQ(skipper.error()->kind, ErrorKind::Syntax);
}

// Pins the boundary from the accepted side: exactly kMaxDepth open arrays still parse, so a check
// that is off by one fails here.
TEST(ReaderTest, NestingUpToTheLimitIsRead) {
    const std::string text = std::string(Reader::kMaxDepth, '[') + std::string(Reader::kMaxDepth, ']');
    EXPECT_TRUE(Value::parse(text).has_value());
}

// Surrogate escapes are joined when they form a pair: d83e gives 0x3E and dd8b gives 0x18B, so the
// code point is 0x10000 + (0x3E << 10) + 0x18B = 0x1F98B, or F0 9F A6 8B in UTF-8. A lone half
// does not fail the read; it becomes U+FFFD, the bytes EF BF BD, and the escape after a lone high
// half is still decoded by itself.
TEST(ReaderTest, EscapesDecodeToUtf8) {
    struct Case {
        const char* text;
        // A std::string rather than a C string, because one expected value contains a NUL and
        // needs its explicit length of 3.
        std::string decoded;
    };
    // The literal before "A" is split in two because a C++ hex escape takes every hex digit that
    // follows, and A is one.
    const Case cases[] = {
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
        {R"("\ud83e\udd8b")", "\xF0\x9F\xA6\x8B"},  // a pair
        {R"("\ud83e!")", "\xEF\xBF\xBD!"},          // a lone high surrogate
        {R"("\udd8b")", "\xEF\xBF\xBD"},            // a lone low surrogate
        {R"("\ud83e\u0041")",
         "\xEF\xBF\xBD"
         "A"},                               // high then not a low
        {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},  // raw UTF-8 passes
        {R"("a\u0000b")", std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        Reader r(c.text);
        // Peeking only classifies the token: the string is still there for readString to take.
        ASSERT_EQ(r.peek(), Reader::Token::String);
        std::string_view s;
        ASSERT_TRUE(r.readString(s)) << c.text;
        EXPECT_EQ(std::string(s), c.decoded) << c.text;
    }
}

// Sign and magnitude are kept apart, so -9223372036854775808 is held as 2^63 with negative set, a
// value that a signed 64-bit integer could not hold as a positive. With a fraction or an exponent,
// integer is false and magnitude holds just the digits before it: 1.5 gives 1 and -4.5E-2 gives 4.
// Going past 64 bits is not a read failure; readNumber succeeds and sets overflow.
TEST(ReaderTest, NumbersKeepTheirTextAndIntegerMagnitude) {
    struct Case {
        const char* text;
        bool integer;
        bool negative;
        bool overflow;
        std::uint64_t magnitude;
    };
    const Case cases[] = {
        {"0", true, false, false, 0},
        {"-0", true, true, false, 0},
        {"18446744073709551615", true, false, false, 18446744073709551615ull},
        {"18446744073709551616", true, false, true, 0},
        {"-9223372036854775808", true, true, false, 9223372036854775808ull},
        {"1.5", false, false, false, 1},
        {"2e3", false, false, false, 2},
        {"-4.5E-2", false, true, false, 4},
    };
    for (const Case& c : cases) {
        Reader r(c.text);
        ASSERT_EQ(r.peek(), Reader::Token::Number);
        Reader::Number n;
        ASSERT_TRUE(r.readNumber(n)) << c.text;
        // The text covers the whole token, sign and exponent included, so a caller can convert it
        // again at another precision.
        EXPECT_EQ(n.text, c.text);
        EXPECT_EQ(n.integer, c.integer) << c.text;
        EXPECT_EQ(n.negative, c.negative) << c.text;
        EXPECT_EQ(n.overflow, c.overflow) << c.text;
        // After an overflow the magnitude has no meaning to rely on; the 0 in those table rows is
        // only a filler.
        if (!c.overflow) {
            EXPECT_EQ(n.magnitude, c.magnitude) << c.text;
        }
    }
}

// Walks a padded document the way a binder would, with spaces around every token. The order
// matters: nextElement comes before each element, the first one included, and each value must be
// read or skipped before the next call.
TEST(ReaderTest, ObjectsAndArraysWalkMemberByMember) {
    Reader r(R"( { "a" : [ 1 , {"b":null} ] , "c" : true } )");
    ASSERT_EQ(r.peek(), Reader::Token::BeginObject);
    ASSERT_TRUE(r.beginObject());
    std::string_view key;
    ASSERT_TRUE(r.nextKey(key));
    EXPECT_EQ(key, "a");
    ASSERT_EQ(r.peek(), Reader::Token::BeginArray);
    ASSERT_TRUE(r.beginArray());
    ASSERT_TRUE(r.nextElement());
    EXPECT_TRUE(r.skipValue());
    ASSERT_TRUE(r.nextElement());
    // One call passes over the entire nested object, which leaves the reader just before the
    // closing bracket.
    EXPECT_TRUE(r.skipValue());
    // The false result also consumes the closing bracket, which is why nextKey can go straight on
    // to the comma and "c".
    EXPECT_FALSE(r.nextElement());
    ASSERT_TRUE(r.nextKey(key));
    EXPECT_EQ(key, "c");
    bool flag = false;
    ASSERT_EQ(r.peek(), Reader::Token::True);
    ASSERT_TRUE(r.readBool(flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(r.nextKey(key));
    // nextKey returns false at the closing brace and on an error alike; only failed() tells the
    // two apart.
    EXPECT_FALSE(r.failed());
    EXPECT_TRUE(r.expectEnd());
}

// Key and value both contain escapes, so neither can be a plain view of the source text and both
// must be decoded somewhere. The key view has to stay valid while its value is read, so the two
// cannot share one buffer that the second decode overwrites.
TEST(ReaderTest, AKeySurvivesTheReadOfItsEscapedValue) {
    Reader r(R"({"k\u0065y":"v\u0061lue"})");
    ASSERT_TRUE(r.beginObject());
    std::string_view key;
    ASSERT_TRUE(r.nextKey(key));
    ASSERT_EQ(r.peek(), Reader::Token::String);
    std::string_view value;
    ASSERT_TRUE(r.readString(value));
    // Compared only after readString, because checking it earlier would miss a key overwritten by
    // the value.
    EXPECT_EQ(key, "key");
    EXPECT_EQ(value, "value");
}

// mismatch looks at what stands at the given position and picks the kind from that. Objects and
// arrays give Mismatch, and scalars give Conversion with the value quoted in the message, null
// appearing as {null}. If no value starts there, the real cause is reported instead: UnexpectedEnd
// for blank text, Syntax for a stray brace.
TEST(ReaderTest, MismatchNamesTheKindOfValueFound) {
    struct Case {
        const char* text;
        ErrorKind kind;
        const char* prefix;
    };
    const Case cases[] = {
        {"{\"x\":1}", ErrorKind::Mismatch, "Cannot deserialize the current JSON object"},
        {"[1]", ErrorKind::Mismatch, "Cannot deserialize the current JSON array"},
        {"\"abc\"", ErrorKind::Conversion, "Error converting value \"abc\" to type 'int32'"},
        {"12.5", ErrorKind::Conversion, "Error converting value 12.5 to type 'int32'"},
        {"null", ErrorKind::Conversion, "Error converting value {null} to type 'int32'"},
        {"   ", ErrorKind::UnexpectedEnd, "Unexpected end when deserializing object"},
        {"}", ErrorKind::Syntax, "Unexpected character encountered while parsing value: }"},
    };
    for (const Case& c : cases) {
        Reader r(c.text);
        // The result is false in all seven cases, so a read function can report and fail in one
        // return statement.
        EXPECT_FALSE(r.mismatch(r.offset(), "int32"));
        ASSERT_TRUE(r.error()) << c.text;
        EXPECT_EQ(r.error()->kind, c.kind) << c.text;
        EXPECT_EQ(r.error()->message.rfind(c.prefix, 0), 0u) << r.error()->message;
    }
}

// Recovery takes a mark from before the value, so that the whole value can be passed over however
// far into it the read had gone. Here the object is already open when the mismatch is reported;
// recover leaves the reader after its closing brace, and the next element is 7.
TEST(ReaderTest, RecoverSkipsTheFailedValueOnlyWhenTheCallbackHandlesIt) {
    std::vector<std::string> heard;
    eng::json::ReadOptions options;
    options.onError = [&](const eng::json::ReadError& e) {
        heard.push_back(e.message);
        // Returning true marks the error as handled, and recover needs that before it will clear
        // it.
        return true;
    };
    Reader r(R"([{"deep":[1,2]}, 7])", eng::json::Form::Json, options);
    ASSERT_TRUE(r.beginArray());
    ASSERT_TRUE(r.nextElement());
    // Taken after nextElement and before beginObject, so the mark stands at the start of the
    // element and at the array's nesting level.
    const Reader::Mark start = r.mark();
    ASSERT_TRUE(r.beginObject());  // part-way into the value, then it turns out not to fit
    EXPECT_FALSE(r.mismatch(start.pos, "int32"));
    EXPECT_TRUE(r.recover(start));
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(heard.size(), 1u);
    ASSERT_TRUE(r.nextElement());
    ASSERT_EQ(r.peek(), Reader::Token::Number);
    Reader::Number n;
    ASSERT_TRUE(r.readNumber(n));
    EXPECT_EQ(n.text, "7");
    EXPECT_FALSE(r.nextElement());
    EXPECT_TRUE(r.expectEnd());

    // Without a callback nothing can handle the error, so recover refuses and the reader stays
    // failed.
    Reader unhandled("[{}]");
    ASSERT_TRUE(unhandled.beginArray());
    ASSERT_TRUE(unhandled.nextElement());
    const Reader::Mark at = unhandled.mark();
    EXPECT_FALSE(unhandled.mismatch(at.pos, "int32"));
    EXPECT_FALSE(unhandled.recover(at));
    EXPECT_TRUE(unhandled.failed());
}

// After a syntax error the structure of the text is unknown, so there is no reliable place to
// resume. The callback's true is therefore ignored.
TEST(ReaderTest, SyntaxErrorsAreHeardButNeverRecovered) {
    int heard = 0;
    eng::json::ReadOptions options;
    options.onError = [&](const eng::json::ReadError&) {
        ++heard;
        return true;
    };
    Reader r("[1 2]", eng::json::Form::Json, options);
    ASSERT_TRUE(r.beginArray());
    ASSERT_TRUE(r.nextElement());
    const Reader::Mark start = r.mark();
    Reader::Number n;
    ASSERT_TRUE(r.readNumber(n));
    // The 2 stands where a comma or a closing bracket is needed. The callback hears of it at once,
    // before any call to recover.
    EXPECT_FALSE(r.nextElement());
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(r.recover(start));
    // The count stays at 1: recover does not report the same error a second time.
    EXPECT_EQ(heard, 1);
}

}  // namespace

TEST(ReaderTest, AStopByteIsFoundWhereverItFallsInALongString) {
    // Plain runs are skipped in blocks: a quote, an escape, a control character or a byte of 0x80 and
    // up must be seen at every place in and after a block.
    for (std::size_t at = 0; at < 40; ++at) {
        const std::string run(at, 'a');
        // Gives the scan text beyond the stop byte, so stopping too late or losing the remainder
        // shows up in the result.
        const std::string tail(11, 'z');
        {
            std::string_view out;
            // An escaped quote must be decoded and must not close the string; the tail has to
            // follow it.
            const std::string text = "\"" + run + "\\\"" + tail + "\"";
            Reader r(text);
            ASSERT_EQ(r.peek(), Reader::Token::String);
            ASSERT_TRUE(r.readString(out)) << at;
            EXPECT_EQ(out, run + "\"" + tail) << at;
        }
        {
            std::string_view out;
            // Only the string is read and expectEnd is not called, so the letters after the
            // closing quote do not count as an error. They show that the scan stops at the quote
            // and takes nothing after it.
            const std::string text = "\"" + run + "\"" + tail;
            Reader r(text);
            ASSERT_TRUE(r.readString(out));
            EXPECT_EQ(out, run) << at;
        }
        {
            std::string_view out;
            // Bytes of 0x80 and up must come through unchanged, with the plain runs on both sides
            // kept.
            const std::string text = "\"" + run + "\xC3\xA9" + tail + "\"";
            Reader r(text);
            ASSERT_TRUE(r.readString(out));
            EXPECT_EQ(out, run + "\xC3\xA9" + tail) << at;
        }
        {
            // After an escape the rest is read run by run: the next stop is found the same way.
            std::string_view out;
            const std::string text = "\"\\n" + run + "\\t" + tail + "\"";
            Reader r(text);
            ASSERT_TRUE(r.readString(out));
            EXPECT_EQ(out, "\n" + run + "\t" + tail) << at;
        }
        for (const char bad : {'\x00', '\x1F'}) {
            // The second head starts the string with an escape, so the control character is also
            // met after decoding has begun.
            for (const std::string& head : {std::string(), std::string("\\/")}) {
                // The bad byte is appended as a string of length 1 because one of the two values
                // is NUL, which would vanish if it were added as a C string.
                const std::string control = "\"" + head + run + std::string(1, bad) + tail + "\"";
                const ReadResult result = parseError(control);
                ASSERT_TRUE(result.error) << at;
                EXPECT_EQ(result.error->kind, ErrorKind::Syntax) << at;
                // Columns count from 1 and the opening quote takes the first, hence the 2. With
                // the two-byte head and at = 5 the control character stands in column 2 + 5 + 2 =
                // 9.
                EXPECT_EQ(result.error->column, head.size() + at + 2) << at;
            }
        }
        // The nearest neighbours of the stop ranges: 0x20 is the first byte above the controls and
        // 0x7F the last below 0x80. Both are ordinary text.
        for (const char fine : {'\x20', '\x7F'}) {
            std::string_view out;
            const std::string text = "\"" + run + std::string(1, fine) + tail + "\"";
            Reader r(text);
            ASSERT_TRUE(r.readString(out));
            EXPECT_EQ(out, run + std::string(1, fine) + tail) << at;
        }
    }
}

// Nineteen digits always fit in 64 bits, and twenty may or may not: ...615 is the largest value
// that does and ...616 is one too many. Digit count alone therefore cannot decide overflow.
TEST(ReaderTest, IntegersNearTheTopOfTheRangeAreReadOrRefused) {
    struct Case {
        const char* text;
        bool overflow;
        std::uint64_t magnitude;
    };
    const Case cases[] = {
        {"9999999999999999999", false, 9999999999999999999ull},
        {"18446744073709551615", false, 18446744073709551615ull},
        {"18446744073709551616", true, 0},
        {"123456789012345678901234", true, 0},
        {"[1234567890123456789]", false, 1234567890123456789ull},
    };
    for (const Case& c : cases) {
        std::string_view text = c.text;
        Reader r(text);
        // In this case the digits are followed by a bracket instead of the end of the text, so the
        // number has to stop at a delimiter.
        if (text[0] == '[') {
            ASSERT_TRUE(r.beginArray());
            ASSERT_TRUE(r.nextElement());
        }
        Reader::Number n;
        ASSERT_TRUE(r.readNumber(n)) << c.text;
        EXPECT_EQ(n.overflow, c.overflow) << c.text;
        if (!c.overflow) {
            EXPECT_EQ(n.magnitude, c.magnitude) << c.text;
        }
    }
}

namespace {

// A probe as the member tables keep it: the quoted key and colon, zero-padded to whole 16 bytes.
std::string probeOf(std::string_view key) {
    std::string probe = "\"" + std::string(key) + "\":";
    // Rounds up to a multiple of 16: "name": is 7 bytes and becomes 16, while fifteen_chars__ with
    // its quotes and colon is 18 and becomes 32.
    probe.resize((probe.size() + 15) / 16 * 16, '\0');
    return probe;
}

}  // namespace

// The probe is a shortcut for a key written exactly as expected, directly after the brace and with
// the colon right behind it. Where it does not apply, nextKey still reads the key in the ordinary
// way and reports matched as false. So false does not mean a different key: with a space before
// the colon, or with an escaped a, the key is still "name", and a caller must go on to compare it.
TEST(ReaderTest, AProbedKeyIsTakenOnlyWhereTheTextHoldsExactlyIt) {
    struct Case {
        std::string text;
        std::string probe;
        bool matched;
        std::string key;  // the key read either way
    };
    const std::string pad(20, ' ');  // keeps the text long enough for a whole block after the key
    const Case cases[] = {
        {"{\"name\":1}" + pad, "name", true, "name"},
        {"{\"name\" :1}" + pad, "name", false, "name"},
        {"{ \"name\":1}" + pad, "name", false, "name"},
        {"{\"names\":1}" + pad, "name", false, "names"},
        {"{\"nam\":1}" + pad, "name", false, "nam"},
        {"{\"n\\u0061me\":1}" + pad, "name", false, "name"},
        {"{\"Name\":1}" + pad, "name", false, "Name"},
        {"{\"numButterfliesFullyLeveledUp\":1}" + pad, "numButterfliesFullyLeveledUp", true,
         "numButterfliesFullyLeveledUp"},
        {"{\"numButterfliesFullyLeveledUq\":1}" + pad, "numButterfliesFullyLeveledUp", false,
         "numButterfliesFullyLeveledUq"},
        {"{\"fifteen_chars__\":1}" + pad, "fifteen_chars__", true, "fifteen_chars__"},
        {"{\"name\":1}", "name", false, "name"},  // too little text after it for a block: read as usual
    };
    for (const Case& c : cases) {
        Reader r(c.text);
        ASSERT_TRUE(r.beginObject());
        const std::string probe = probeOf(c.probe);
        // Two quotes and a colon on top of the key; the zero padding is not part of the size
        // passed.
        const std::size_t size = c.probe.size() + 3;
        std::string_view key;
        // Starts as the opposite of the expected answer, so the test fails if nextKey leaves it
        // unwritten.
        bool matched = !c.matched;
        ASSERT_TRUE(r.nextKey(key, probe.data(), size, matched)) << c.text;
        EXPECT_EQ(matched, c.matched) << c.text;
        EXPECT_EQ(key, c.key) << c.text;
        // The offset is that of the key's opening quote, not of the point where the search began:
        // 2 when a space follows the brace, otherwise 1.
        EXPECT_EQ(r.lastKeyOffset(), c.text.find('"')) << c.text;
        Reader::Number n;
        // On either route the colon has been consumed too, and the reader stands at the value.
        ASSERT_EQ(r.peek(), Reader::Token::Number) << c.text;
        ASSERT_TRUE(r.readNumber(n));
        EXPECT_EQ(n.magnitude, 1u);
        EXPECT_FALSE(r.nextKey(key, probe.data(), size, matched)) << c.text;
        EXPECT_TRUE(r.expectEnd()) << c.text;
    }
}

TEST(ReaderTest, AProbedKeyAfterACommaAndItsErrorsAreThoseOfNextKey) {
    const std::string probe = probeOf("b");
    std::string_view key;
    bool matched = false;
    {
        Reader r(R"({"a":1,"b":2}                    )");
        ASSERT_TRUE(r.beginObject());
        ASSERT_TRUE(r.nextKey(key));
        ASSERT_TRUE(r.skipValue());
        // The comma is handled by the probing call itself. The size of 4 is that of "b": and the
        // offset of 7 checked below is the quote just after that comma.
        ASSERT_TRUE(r.nextKey(key, probe.data(), 4, matched));
        EXPECT_TRUE(matched);
        EXPECT_EQ(key, "b");
        EXPECT_EQ(r.lastKeyOffset(), 7u);
    }
    // In turn a missing comma, a missing key and a missing colon. Trailing spaces keep the texts
    // long enough that a shortage of bytes is not what turns the probe down.
    for (const char* text : {R"({"a":1 "b":2}                   )", R"({"a":1,:2}                     )",
                             R"({"a":1,"b"2}                     )"}) {
        Reader r(text);
        ASSERT_TRUE(r.beginObject());
        ASSERT_TRUE(r.nextKey(key));
        ASSERT_TRUE(r.skipValue());
        EXPECT_FALSE(r.nextKey(key, probe.data(), 4, matched)) << text;
        // The block above left matched true, so the failing call itself must reset it.
        EXPECT_FALSE(matched);
        ASSERT_TRUE(r.error()) << text;
        EXPECT_EQ(r.error()->kind, ErrorKind::Syntax) << text;
    }
}

// Looks ahead from just after the bracket and counts the elements of this array alone, ignoring
// commas and brackets in strings and nested containers. A result of 0 means either an empty array
// or one that could not be counted, so it can serve as a size hint but not as proof of emptiness.
TEST(ReaderTest, ElementCountsFollowStringsAndNesting) {
    struct Case {
        const char* text;  // after the '['
        std::size_t count;
    };
    const Case cases[] = {
        {"]", 0},
        {" ] ", 0},
        {"1]", 1},
        {"1,2,3]", 3},
        {" 1 , 2 ]", 2},
        {"[1,2],{\"a\":[3,4],\"b\":{}}]", 2},
        {"\"a,]\",\"b\\\"],\"]", 2},
        {"\"\\\\\",\"x\"]", 2},
        {"{},{},{}]", 3},
        {"\"a much longer string than sixteen bytes, with ] and , inside\",null]", 2},
        {"1,2", 0},         // cut short: no count
        {"\"abc", 0},       // likewise inside a string
        {"\"a\x01\"]", 0},  // a control character: left to the read to refuse
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[") + c.text;
        Reader r(text);
        ASSERT_TRUE(r.beginArray());
        EXPECT_EQ(r.countElements(), c.count) << text;
        EXPECT_EQ(r.offset(), 1u);  // nothing consumed
    }
    // The scan goes by blocks of sixteen: an escaped quote, an escaped backslash before the closing
    // quote, and commas and brackets inside strings at every place across block edges.
    for (std::size_t at = 0; at < 40; ++at) {
        const std::string run(at, 'a');
        // Each text has three top-level elements for every run length. The bare letters before the
        // 1 in the last one merely shift what follows against the block edges: the count does not
        // check that scalars are valid.
        const std::string texts[] = {
            "[\"" + run + "\\\",]\",{\"k\":[1,2]},3]",
            "[\"" + run + "\\\\\",{\"k\":\"" + run + "]\"},3]",
            "[" + run.substr(0, at % 5) + "1,[\"" + run + ",\"],\"\\\\\\\"\"]",
        };
        for (const std::string& text : texts) {
            Reader r(text);
            ASSERT_TRUE(r.beginArray());
            EXPECT_EQ(r.countElements(), 3u) << text;
        }
    }
}
