// The log's console echo and its file: the echo shows everything or only the problems, the file always
// gets every entry (its stack too), is emptied when opened and closes when asked; a problem that repeats
// word for word shows once, and the report at the run's end says how often it came again.
#include "engine/Logging/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Logging/ProblemRepeats.h"
#include "engine/Runtime/Engine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeOneOfEach(eng::Logger& log) {
    log.write(eng::LogType::Log, "a step");
    log.write(eng::LogType::Warning, "a warning");
    log.write(eng::LogType::Error, "an error");
    log.write(eng::LogType::Assert, "an assert");
    log.write(eng::LogType::Exception, "an exception", nullptr, eng::LogOption::None, "  at somewhere");
}

const std::string Everything =
    "[Log] a step\n[Warning] a warning\n[Error] an error\n[Assert] an assert\n[Exception] an exception\n";

TEST(LogTest, TheConsoleShowsWhatItsFilterPassesAndTheFileEveryEntry) {
    struct Case {
        eng::EchoFilter filter;
        std::string console;
    };
    const Case cases[] = {
        {eng::EchoFilter::Everything, Everything},
        {eng::EchoFilter::Problems,
         "[Warning] a warning\n[Error] an error\n[Assert] an assert\n[Exception] an exception\n"},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = folder.path() / "run.log";
        eng::Logger log;
        log.setEchoFilter(c.filter);
        ASSERT_TRUE(log.setLogFile(file.string()));
        testing::internal::CaptureStderr();
        writeOneOfEach(log);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.console);
        // Flushed line by line: readable while the log is still open.
        EXPECT_EQ(readAll(file), Everything + "  at somewhere\n");
    }
}

TEST(LogTest, TheFileStartsEmptyEachTimeItIsOpenedAndTakesNothingOnceClosed) {
    test::TempFolder folder;
    const auto file = folder.path() / "run.log";
    folder.put("run.log", "the last run's log\n");
    eng::Logger log;
    log.setEchoToStderr(false);
    ASSERT_TRUE(log.setLogFile(file.string()));
    log.write(eng::LogType::Log, "first");
    ASSERT_TRUE(log.setLogFile(""));
    log.write(eng::LogType::Log, "after closing");
    EXPECT_EQ(readAll(file), "[Log] first\n");
}

TEST(LogTest, AFileThatCannotBeOpenedIsRefusedAndTheLogGoesOn) {
    test::TempFolder folder;
    eng::Logger log;
    log.setEchoToStderr(false);
    log.setCapture(true);
    EXPECT_FALSE(log.setLogFile((folder.path() / "missing" / "run.log").string()));
    log.write(eng::LogType::Log, "still logged");
    EXPECT_TRUE(log.contains("still logged"));
}

TEST(LogTest, ARepeatedProblemShowsOnceAndTheReportSaysHowOftenItCameAgain) {
    test::TempFolder folder;
    const auto file = folder.path() / "run.log";
    eng::Logger log;
    log.setEchoFilter(eng::EchoFilter::Everything);
    log.setCapture(true);
    ASSERT_TRUE(log.setLogFile(file.string()));
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 5; ++frame) {
        log.write(eng::LogType::Warning, "a key not found");
        log.write(eng::LogType::Log, "a step");  // plain steps are never folded
    }
    log.write(eng::LogType::Error, "a key not found");  // the same words as another type: its own cause
    log.write(eng::LogType::Error, "a key not found");
    log.write(eng::LogType::Exception, "a throw", nullptr, eng::LogOption::None, "  at somewhere");
    log.write(eng::LogType::Exception, "a throw", nullptr, eng::LogOption::None, "  at somewhere");
    log.write(eng::LogType::Warning, "shown once only");
    eng::reportRepeats(log);
    // Counting starts afresh after a report.
    log.write(eng::LogType::Warning, "a key not found");
    eng::reportRepeats(log);
    const std::string shown =
        "[Warning] a key not found\n[Log] a step\n[Log] a step\n[Log] a step\n[Log] a step\n[Log] a step\n"
        "[Error] a key not found\n[Exception] a throw\n[Warning] shown once only\n"
        "[Warning] Repeated 4 more times: a key not found\n[Error] Repeated 1 more time: a key not found\n"
        "[Exception] Repeated 1 more time: a throw\n[Warning] a key not found\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), shown);
    std::string inFile = shown;
    inFile.insert(inFile.find("[Warning] shown once only"), "  at somewhere\n");
    EXPECT_EQ(readAll(file), inFile);
    // What reads the log in the program gets every entry.
    EXPECT_EQ(log.lines(eng::LogType::Warning).size(), 8u);
}

TEST(LogTest, TheEngineReportsTheRepeatsAsItEnds) {
    test::TempFolder folder;
    const auto file = folder.path() / "run.log";
    {
        eng::Engine engine(test::engineOptions());
        ASSERT_TRUE(engine.log().setLogFile(file.string()));
        for (int frame = 0; frame < 3; ++frame) eng::logWarning("every frame");
    }
    EXPECT_EQ(readAll(file), "[Warning] every frame\n[Warning] Repeated 2 more times: every frame\n");
}

}  // namespace
