// A value kept as the text it came in.
#include "engine/Json/RawJson.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Json/Json.h"

namespace {

using eng::json::RawJson;

struct Holder {
    int a = 0;
    RawJson raw;
    int b = 0;
    static void describe(eng::json::Members<Holder>& m) {
        m.member("a", &Holder::a).member("raw", &Holder::raw).member("b", &Holder::b);
    }
};

TEST(RawJsonTest, AValueIsTakenAndGivenBackAsItsOwnText) {
    struct Case {
        const char* text;
        const char* raw;  // the span kept
        bool object;
    };
    // Strings holding brackets and escapes, nesting and white space inside the value: the span is the
    // whole value and nothing after it, and the members after it still read.
    const Case cases[] = {
        {R"({"a":1,"raw": {"x":[1,"}]\"{"],"y":{"z":null}} ,"b":2})", R"({"x":[1,"}]\"{"],"y":{"z":null}})", true},
        {R"({"a":1,"raw":[ 1 , 2 ],"b":2})", "[ 1 , 2 ]", false},
        {R"({"a":1,"raw":"text","b":2})", R"("text")", false},
        {R"({"a":1,"raw":-1.5e3,"b":2})", "-1.5e3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Holder read;
        ASSERT_TRUE(eng::json::fromJsonOverwrite(c.text, read).ok());
        EXPECT_EQ(read.raw.text, c.raw);
        EXPECT_EQ(read.raw.isObject(), c.object);
        EXPECT_FALSE(read.raw.isNull());
        EXPECT_EQ(read.b, 2);
        EXPECT_EQ(eng::json::toJson(read), std::string(R"({"a":1,"raw":)") + c.raw + R"(,"b":2})");
    }
}

TEST(RawJsonTest, NullIsNullAndBrokenTextIsARefusedRead) {
    Holder nothing;
    ASSERT_TRUE(eng::json::fromJsonOverwrite(R"({"raw":null,"b":2})", nothing).ok());
    EXPECT_TRUE(nothing.raw.isNull());
    EXPECT_EQ(eng::json::toJson(Holder{}), R"({"a":0,"raw":null,"b":0})");

    for (const char* broken : {R"({"raw":{"x":},"b":2})", R"({"raw":{"x":[1,2})", R"({"raw":)"}) {
        SCOPED_TRACE(broken);
        Holder read;
        EXPECT_FALSE(eng::json::fromJsonOverwrite(broken, read).ok());
        EXPECT_EQ(read.b, 0);
    }
}

}  // namespace
