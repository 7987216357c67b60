/*
 * Checks the helpers that let a task run without being awaited, and the one that turns a task into
 * a routine. What the first two do with a failure is read from the engine's log, so these tests
 * compare log entries. A task that is still pending gets its result reported while the engine
 * ticks, and one that has already failed is reported inside the call.
 */
#include "extensions/Awaiting/TaskExtensions.h"

#include <stdexcept>

#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Awaiting::AsEnumerator;
using Quorrel::Awaiting::CatchErrors;
using Quorrel::Awaiting::Forget;

// Takes the token by value, so the coroutine holds its own copy while it is suspended. A
// cancellation during the delay ends it there, before the flag is looked at.
eng::Task<> waitThenMaybeFail(eng::CancelToken token, bool fail) {
    co_await eng::delay(1.0, token);
    if (fail) throw std::runtime_error("boom");
}

using TaskExtensionsTest = test::EngineTest;

TEST_F(TaskExtensionsTest, ForgetOnFinishedTasksWritesNothing) {
    Forget(eng::completedTask());
    // A task that was cancelled before the call is passed over in silence, unlike one cancelled
    // later, which the next test expects in the log.
    Forget(eng::Task<>::fromCanceled());
    Forget(eng::Task<int>::fromResult(4));
    engine.tickFrames(2, 0.1);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(TaskExtensionsTest, ForgetLogsALaterCancellation) {
    eng::CancelSource source;
    Forget(waitThenMaybeFail(source.token(), false));
    source.cancel();
    engine.tick(0.1);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].text, "Fire and forget Task canceled.");
    EXPECT_EQ(log.entries()[0].type, eng::LogType::Log);
}

TEST_F(TaskExtensionsTest, ForgetLogsAnErrorAsAnEmptyStackLineThenTheMessage) {
    Forget(waitThenMaybeFail({}, true));
    // The 1.2 seconds go past the one-second delay, so the exception has been thrown and reported
    // by the time the log is read.
    engine.tickSeconds(1.2, 0.1);
    auto entries = log.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, eng::LogType::Log);
    EXPECT_EQ(entries[0].text, "");
    EXPECT_EQ(entries[1].type, eng::LogType::Error);
    EXPECT_EQ(entries[1].text, "Fire and forget Task threw an exception: boom");

    log.clear();
    // No tick follows, so the message must have been written before the call returned.
    Forget(eng::Task<>::fromException(std::make_exception_ptr(std::runtime_error("early"))));
    EXPECT_TRUE(log.contains("Fire and forget Task threw an exception: early"));  // at once
}

TEST_F(TaskExtensionsTest, CatchErrorsReportsTheErrorAsUnhandled) {
    CatchErrors(waitThenMaybeFail({}, true));
    engine.tickSeconds(1.2, 0.1);
    // The error is logged under the exception type with its bare message, without the prefix that
    // the other helper adds.
    EXPECT_EQ(log.lines(eng::LogType::Exception), std::vector<std::string>{"boom"});
}

TEST_F(TaskExtensionsTest, AsEnumeratorStepsUntilTheTaskCompletes) {
    auto& host = engine.createObject("host");
    auto& runner = host.addComponent<eng::Component>();
    auto done = runner.startRoutine(AsEnumerator(eng::completedTask()));
    // The task was complete from the start, so the routine is over without a single tick.
    EXPECT_FALSE(engine.routines().isRunning(done));  // ends at its first step

    eng::TaskSource<> source;
    auto waiting = runner.startRoutine(AsEnumerator(source.task()));
    engine.tickFrames(3, 0.1);
    EXPECT_TRUE(engine.routines().isRunning(waiting));
    // A cancelled task counts as completed here: the routine ends on the next tick, just as it
    // would for a result.
    source.trySetCanceled();
    engine.tick(0.1);
    EXPECT_FALSE(engine.routines().isRunning(waiting));
}

}  // namespace
