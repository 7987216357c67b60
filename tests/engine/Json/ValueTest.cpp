/*
 * Tests the JSON tree: parsing into it, reading and editing it, comparing it, and writing it back
 * out. Most checks go through text, parsing a document or building one with operator[] and
 * push_back, then comparing the dump or parsing it again. Number kinds and member order are part
 * of a value's identity here, so they are checked through dumps and through equality. The last
 * tests build trees far deeper than the reader accepts, to show that writing, moving and dropping
 * them work at that depth and that Writer and Reader share one depth limit.
 */
#include "engine/Json/Value.h"

#include "engine/Json/Reader.h"
#include "engine/Json/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using eng::json::Value;
using eng::json::Writer;

// The input is already in compact form, so the dump must reproduce it byte for byte. A number
// without fraction or exponent is Int when it fits a signed 64-bit integer and UInt when only the
// unsigned range holds it. 1.0 stays a Double and keeps its decimal place.
TEST(ValueTest, ParseAndDumpKeepMemberOrderAndNumberKinds) {
    const std::string text =
        R"({"z":1,"a":-9223372036854775808,"m":18446744073709551615,"d":0.1,"w":1.0,"s":"x","n":null,)"
        R"("b":[true,false,{}],"e":[]})";
    const auto value = Value::parse(text);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), text);
    EXPECT_EQ((*value)["z"].type(), Value::Type::Int);
    EXPECT_EQ((*value)["a"].asInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ((*value)["m"].type(), Value::Type::UInt);
    EXPECT_EQ((*value)["m"].asUInt64(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ((*value)["d"].type(), Value::Type::Double);
    EXPECT_EQ((*value)["w"].type(), Value::Type::Double);
    EXPECT_EQ(value->asObject()->front().key, "z");
}

// One past each end of the integer range: 2^64 and -2^63 - 1. They lose precision as doubles
// instead of failing the parse.
TEST(ValueTest, IntegersBeyond64BitsBecomeDoubles) {
    const auto value = Value::parse("[18446744073709551616,-9223372036854775809]");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)[0].type(), Value::Type::Double);
    EXPECT_EQ((*value)[1].type(), Value::Type::Double);
    EXPECT_DOUBLE_EQ(*(*value)[0].asDouble(), 18446744073709551616.0);
}

// Too small and too large are treated differently: an underflow becomes zero with its sign kept,
// while an overflow fails with Conversion, as the text is valid JSON but has no double to hold it.
TEST(ValueTest, NumbersBeyondADoubleReadAsTheBinderReadsThem) {
    const auto tiny = Value::parse("[1e-400,-2.5E-999,4e-320]");
    ASSERT_TRUE(tiny);
    EXPECT_EQ((*tiny)[0].asDouble(), 0.0);
    // -0.0 compares equal to 0.0, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(*(*tiny)[1].asDouble()));
    EXPECT_EQ((*tiny)[1].asDouble(), 0.0);
    EXPECT_GT(*(*tiny)[2].asDouble(), 0.0);  // a subnormal stays itself
    for (const char* huge : {"1e400", "[-1.5E+901234567890123]"}) {
        eng::json::ReadResult result;
        EXPECT_FALSE(Value::parse(huge, &result)) << huge;
        EXPECT_EQ(result.error->kind, eng::json::ErrorKind::Conversion) << huge;
    }
}

TEST(ValueTest, AFloatIsWrittenAtFloatPrecision) {
    Value v = Value::object();
    v["f"] = 0.1f;
    // Widening first loses the mark of a float, and the dump then shows all the digits the double
    // needs.
    v["d"] = static_cast<double>(0.1f);
    v["one"] = 1.0f;
    EXPECT_TRUE(v["f"].isFloat32());
    EXPECT_EQ(v.dump(), R"({"f":0.1,"d":0.10000000149011612,"one":1.0})");
}

// Accessors return an empty optional instead of converting loosely. Integers cross between signed
// and unsigned only if the value fits, so 5u reads as 5, but -1 has no unsigned reading and 2.5 no
// integer one.
TEST(ValueTest, AccessorsRefuseOtherKinds) {
    const Value s("text");
    EXPECT_FALSE(s.asBool());
    EXPECT_FALSE(s.asInt64());
    EXPECT_FALSE(s.asDouble());
    EXPECT_EQ(*s.asString(), "text");
    EXPECT_EQ(Value(-1).asUInt64(), std::nullopt);
    EXPECT_EQ(Value(std::numeric_limits<std::uint64_t>::max()).asInt64(), std::nullopt);
    EXPECT_EQ(Value(5u).asInt64(), 5);
    EXPECT_EQ(Value(3).asDouble(), 3.0);
    EXPECT_EQ(Value(2.5).asInt64(), std::nullopt);
    EXPECT_EQ(s.size(), 0u);
    // On a const value, indexing a missing member or a non-container yields null and inserts
    // nothing, unlike the non-const operator[] used for editing.
    EXPECT_TRUE(s["missing"].isNull());
    EXPECT_TRUE(s[7].isNull());
}

// A default-constructed value turns into an object on its first string index, and the fresh member
// "c" turns into an array on its first push_back. Replacing "b" keeps its place at the front, and
// erase tells whether there was anything to remove.
TEST(ValueTest, ObjectsEditInPlaceAndKeepOrder) {
    Value v;
    v["b"] = 1;
    v["a"] = 2;
    v.set("b", "replaced");
    v["c"].push_back(1);
    v["c"].push_back(Value::object());
    EXPECT_EQ(v.dump(), R"({"b":"replaced","a":2,"c":[1,{}]})");
    EXPECT_TRUE(v.erase("a"));
    EXPECT_FALSE(v.erase("a"));
    EXPECT_FALSE(v.contains("a"));
    EXPECT_EQ(v.dump(), R"({"b":"replaced","c":[1,{}]})");
    EXPECT_EQ(v.size(), 2u);
}

TEST(ValueTest, EqualityComparesIntegersByValueAndObjectsInOrder) {
    EXPECT_EQ(Value(5), Value(5u));
    // Both hold the same 64 bits, so comparing raw storage across the two integer kinds would
    // wrongly call them equal.
    EXPECT_NE(Value(-1), Value(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_EQ(*Value::parse(R"({"a":[1,{"b":null}]})"),
              *Value::parse(R"( { "a" : [ 1 , { "b" : null } ] } )"));
    // The same members in another order make a different object.
    EXPECT_NE(*Value::parse(R"({"a":1,"b":2})"), *Value::parse(R"({"b":2,"a":1})"));
}

TEST(ValueTest, PrettyTextParsesToTheSameTree) {
    const auto value = Value::parse(R"({"a":[1,2,{"b":"c"}],"d":{},"e":[]})");
    ASSERT_TRUE(value);
    const std::string pretty = value->dumpPretty(4);
    EXPECT_NE(pretty.find("\n    \"a\": [\n        1,"), std::string::npos) << pretty;
    EXPECT_EQ(*Value::parse(pretty), *value);
}

TEST(ValueTest, ParseFailureGivesNothingAndTheError) {
    eng::json::ReadResult result;
    EXPECT_FALSE(Value::parse(R"({"a":[1,2})", &result));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->path, "a[1]");  // the element after which the array should have ended
    // The same result object is used again on purpose: a successful parse must clear the error
    // left by the failed one.
    EXPECT_TRUE(Value::parse("  42  ", &result));
    EXPECT_TRUE(result.ok());
}

TEST(ValueTest, AgreesWithAnotherParserOnAMixedDocument) {
    const std::string text =
        R"({"k":[1,-2,3.25,1e-7,"\u00e9\n",true,null,{"x":[[]]}],"big":12345678901234567890,"t":"\"q\""})";
    const auto ours = Value::parse(text);
    ASSERT_TRUE(ours);
    EXPECT_EQ(nlohmann::ordered_json::parse(ours->dump()), nlohmann::ordered_json::parse(text));
}

// Arrays and objects by turns, `levels` deep, built without recursion.
Value nested(int levels) {
    // Works from the inside out, moving the tree into a new container each round. Even rounds wrap
    // it in an array and odd rounds in an object, so two levels give {"k":[1,"sibling"]}.
    Value v = 1;
    for (int i = 0; i < levels; ++i) {
        if (i % 2 == 0) {
            Value outer = Value::array();
            outer.push_back(std::move(v));
            // Placed after the deep child, so a writer has to return to each array and carry on
            // once the child is finished.
            outer.push_back("sibling");
            v = std::move(outer);
        } else {
            Value outer = Value::object();
            outer["k"] = std::move(v);
            v = std::move(outer);
        }
    }
    return v;
}

TEST(ValueTest, AVeryDeepTreeIsWrittenAndDroppedWithoutUsingStackPerLevel) {
    {
        Value deep = nested(100'000);
        Writer writer;
        deep.write(writer);
        // Exceeding the depth limit marks the writer as failed but does not stop the output, as
        // the counts below show.
        EXPECT_TRUE(writer.failed());  // the reader would refuse it
        const std::string text = writer.take();
        EXPECT_TRUE(text.starts_with("{\"k\":[{\"k\":["));
        // Of 100,000 levels half are arrays and half are objects. Counting opening brackets and
        // closing braces covers both the way down and the way back up.
        EXPECT_EQ(std::count(text.begin(), text.end(), '['), 50'000);
        EXPECT_EQ(std::count(text.begin(), text.end(), '}'), 50'000);
        Value holder = Value::array();
        holder.push_back(std::move(deep));  // moved, not copied: no recursion
    }                                       // destroyed here
    Value replaced = nested(100'000);
    replaced = Value(3);  // assignment drops the old tree too
    EXPECT_EQ(replaced.asInt64(), 3);
}

// Trees that fit must survive a round trip unchanged. For deeper ones the writer has to report
// failure and the reader has to refuse the text, so that nothing is reported as written properly
// which cannot be read back.
TEST(ValueTest, TheWriterTakesExactlyTheDepthTheReaderTakes) {
    static_assert(Writer::kMaxDepth == eng::json::Reader::kMaxDepth);
    for (const int levels : {1, 2, 511, 512, 513, 600}) {
        const Value tree = nested(levels);
        Writer writer;
        tree.write(writer);
        const bool fits = levels <= eng::json::Reader::kMaxDepth;
        EXPECT_EQ(writer.failed(), !fits) << levels;
        EXPECT_EQ(writer.error().empty(), fits) << levels;
        const std::string text = writer.take();
        const auto back = Value::parse(text);
        EXPECT_EQ(back.has_value(), fits) << levels;
        if (back) {
            EXPECT_EQ(*back, tree) << levels;
        }
    }
}

}  // namespace
