/*
 * Writes through the static log functions and checks the captured entries for text and level.
 */
#include "Groundwell/Core/CLog.h"

#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::Log::CLog;

using CLogTest = test::EngineTest;

TEST_F(CLogTest, PassesTextUnchangedAtItsLevel) {
    CLog::Log("[Boot] plain");
    // The placeholders follow .NET composite formatting: N0 groups the digits in thousands, and a
    // boolean prints as True with a capital.
    CLog::LogFormat("{0} has {1:N0} coins", "Ann", 12345);
    CLog::LogWarning(42);
    CLog::LogErrorFormat("bad {0}", true);
    auto entries = log.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "[Boot] plain");
    EXPECT_EQ(entries[1].text, "Ann has 12,345 coins");
    EXPECT_EQ(entries[2].type, eng::LogType::Warning);
    EXPECT_EQ(entries[2].text, "42");
    EXPECT_EQ(entries[3].type, eng::LogType::Error);
    EXPECT_EQ(entries[3].text, "bad True");
}

// The conditions are false on purpose: even a failed assertion leaves the log empty.
TEST_F(CLogTest, AssertionsWriteNothing) {
    CLog::Assert(false, "x");
    CLog::AssertFormat(false, "{0}", 1);
    CLog::LogAssertion("y");
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(CLogTest, ClassColourIsSixUpperCaseHexDigitsAndStable) {
    auto a = CLog::GetClassColor("VerrinGameCore");
    EXPECT_EQ(a.size(), 6u);
    EXPECT_EQ(a.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // Asking twice must give the same colour, so it can depend on nothing but the name.
    EXPECT_EQ(a, CLog::GetClassColor("VerrinGameCore"));
}

}  // namespace
