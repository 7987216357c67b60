/*
 * Tests the step timer, which logs the time between successive stops, and the scope timer, which
 * logs when it is destroyed. A hand-driven clock makes the durations exact, and both the engine
 * log and the diagnostic receivers are checked. The final test covers the lifetime of the state
 * shared through static functions.
 */
#include "extensions/Extensions/PerfTimer.h"

#include <string>
#include <vector>

#include "engine/Runtime/InvalidOperationException.h"
#include "extensions/Extensions/PerfStepTimer.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Extensions::PerfStepTimer;
using Quorrel::Extensions::PerfTimer;

class PerfTimerTest : public test::EngineTest {
protected:
    PerfTimerTest() {
        // The stopwatch reads nowMs through this lambda, so a test lets time pass simply by adding
        // to the member.
        eng::Stopwatch::setTimeSourceForTesting([this] { return nowMs; });
    }
    double nowMs = 1000;
};

TEST_F(PerfTimerTest, StepTimerStaysSilentOnItsFirstStopThenLogsEachStep) {
    std::vector<std::string> diagnostic;
    PerfStepTimer::logDiagnostic() = [&](const std::string& line) { diagnostic.push_back(line); };
    nowMs += 500;
    // With no running measurement there is nothing to report, so the 500 ms are dropped; the call
    // only starts the clock.
    PerfStepTimer::StopTimer("Boot");
    EXPECT_TRUE(log.entries().empty());
    nowMs += 41.9;
    PerfStepTimer::StopTimer("CheckOnline");
    nowMs += 7;
    PerfStepTimer::StopTimer("LoginNode");
    // Milliseconds are cut, not rounded: 41.9 becomes 41. Each stop restarts the clock, so the
    // second step shows 7 and not 48.
    EXPECT_EQ(log.lines(eng::LogType::Log),
              (std::vector<std::string>{"step:CheckOnline : 41ms", "step:LoginNode : 7ms"}));
    EXPECT_EQ(diagnostic.back(), "step:LoginNode : 7ms");
}

TEST_F(PerfTimerTest, StepTimerRefusesToLogAStepBeforeItStarted) {
    EXPECT_THROW(PerfStepTimer::LogTime("Early"), eng::InvalidOperationException);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(PerfTimerTest, ScopeTimerWritesTheColouredLineAndTheShortLine) {
    std::vector<std::string> shortLines;
    PerfTimer::logDiagnostic() = [&](const std::string& line) { shortLines.push_back(line); };
    {
        PerfTimer timer("Load");
        nowMs += 1234;
    }
    {
        PerfTimer quick("Tiny");
        nowMs += 5;
    }
    EXPECT_EQ(log.lines(eng::LogType::Log),
              (std::vector<std::string>{"<color=red>Profiled Load: 1234.00ms</color>",
                                        "<color=red>Profiled Tiny: 5.00ms</color>"}));
    // The short form splits the milliseconds at the hundreds: 1234 gives 12:34 and 5 gives 0:05.
    // It is not minutes and seconds.
    EXPECT_EQ(shortLines, (std::vector<std::string>{"Load : 12:34", "Tiny : 0:05"}));
}

// The diagnostics receivers and the step timer belong to the engine: a new one starts silent and unstarted.
TEST(PerfTimerEngines, ASecondEngineStartsWithoutReceiversAndWithTheStepTimerUnstarted) {
    std::vector<std::string> heard;
    {
        // The inner scope destroys the first engine before the second is created, while heard
        // outlives both.
        eng::Engine first{test::engineOptions()};
        PerfTimer::logDiagnostic() = [&](const std::string& line) { heard.push_back(line); };
        PerfStepTimer::logDiagnostic() = [&](const std::string& line) { heard.push_back(line); };
        PerfStepTimer::StartTimer();
    }
    eng::Engine second{test::engineOptions()};
    EXPECT_FALSE(PerfTimer::logDiagnostic());
    EXPECT_FALSE(PerfStepTimer::logDiagnostic());
    EXPECT_THROW(PerfStepTimer::LogTime("Step"), eng::InvalidOperationException);
    { PerfTimer timer("Quiet"); }
    EXPECT_TRUE(heard.empty());
}

}  // namespace
