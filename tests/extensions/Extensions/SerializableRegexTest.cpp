#include "extensions/Extensions/SerializableRegex.h"

#include <gtest/gtest.h>

#include "engine/Json/Json.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Extensions::SerializableRegex;

class SerializableRegexTest : public test::EngineTest {};

TEST_F(SerializableRegexTest, CompilesAgainAfterLoading) {
    SerializableRegex empty;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"_pattern":"","_options":1})", empty).ok());
    EXPECT_FALSE(empty.Value().has_value());

    SerializableRegex loaded;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"_pattern":"^hello\\d+$","_options":1})", loaded).ok());
    ASSERT_TRUE(loaded.Value().has_value());
    EXPECT_TRUE(loaded.Value()->isMatch("HeLLo42"));
    EXPECT_FALSE(loaded.Value()->isMatch("hello"));

    // A later empty pattern keeps what was compiled.
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(R"({"_pattern":""})", loaded).ok());
    ASSERT_TRUE(loaded.Value().has_value());
    EXPECT_TRUE(loaded.Value()->isMatch("HELLO1"));
}

TEST_F(SerializableRegexTest, StoresPatternAndOptionsAndAnInvalidPatternKeepsTheOldExpression) {
    SerializableRegex regex(eng::Regex("a.c", eng::RegexOptions::IgnoreCase | eng::RegexOptions::Singleline));
    const std::string text = eng::json::toJsonField(regex);
    EXPECT_EQ(text, R"({"_pattern":"a.c","_options":17})");

    SerializableRegex back;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(text, back).ok());
    EXPECT_TRUE(back.Value()->isMatch("A\nC"));

    EXPECT_THROW((void)eng::json::fromJsonFieldOverwrite(R"({"_pattern":"(unclosed"})", back),
                 eng::RegexError);
    ASSERT_TRUE(back.Value().has_value());
    EXPECT_EQ(back.Value()->pattern(), "a.c");
}

}  // namespace
