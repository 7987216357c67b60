#include "local-server/Http/FormText.h"

#include <gtest/gtest.h>

namespace glissom::server {
namespace {

TEST(FormTextTest, DecodesPercentEscapesAndPlusSigns) {
    struct Case {
        const char* text;
        std::string decoded;
    };
    const Case cases[] = {
        {"a%40b.c", "a@b.c"},
        {"a%2Bb", "a+b"},
        {"a+b", "a b"},
        {"%26%3D", "&="},
        {"%zz", "%zz"},
        {"%4", "%4"},
        {"%", "%"},
        {"100%", "100%"},
        {"%00x", std::string("\0x", 2)},
        {"%e2%82%AC", "\xe2\x82\xac"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormText::decode(c.text), c.decoded) << c.text;
    }
}

TEST(FormTextTest, ParsesPairsKeepingTheFirstValueOfAName) {
    const auto fields =
        FormText::parse("grant_type=password&username=a%2Bb%40c.d&&password=x%26y&flag&grant_type=other");
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields.at("grant_type"), "password");
    EXPECT_EQ(fields.at("username"), "a+b@c.d");
    EXPECT_EQ(fields.at("password"), "x&y");
    EXPECT_EQ(fields.at("flag"), "");
    EXPECT_TRUE(FormText::parse("").empty());
}

}  // namespace
}  // namespace glissom::server
