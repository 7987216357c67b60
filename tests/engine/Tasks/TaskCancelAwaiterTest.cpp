/*
 * Checks what an await bound to a token yields when the task and the token compete to end it. A
 * coroutine turns the outcome into a string, which the racing tests read after completing the
 * source, canceling the token or ticking the engine. Completion resumes a waiter inside
 * trySetResult, while canceling a suspended wait takes effect in the next tick, so the order of
 * those calls decides the expected text.
 */
#include "engine/Tasks/TaskCancelAwaiter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "tests/support/EngineTest.h"

namespace {

// What a waiter with a token saw: its value, or "canceled".
eng::Task<> awaitWithToken(eng::Task<int> task, eng::CancelToken token, std::string* outcome) {
    // The coroutine writes through the outcome pointer after it has been resumed, so the caller's
    // string must outlive the wait.
    try {
        int value = co_await eng::withCancel(task, token);
        *outcome = std::to_string(value);
    } catch (const eng::OperationCanceledException&) {
        *outcome = "canceled";
    }
}

using TaskCancelAwaiterTest = test::EngineTest;

TEST_F(TaskCancelAwaiterTest, TheTokenEndsTheWaitAtTheNextTaskStepAndTheTaskRunsOn) {
    eng::TaskSource<int> source;
    eng::CancelSource cancel;
    std::string outcome;
    auto waiter = awaitWithToken(source.task(), cancel.token(), &outcome);
    cancel.cancel();
    EXPECT_EQ(outcome, "");  // resumed by the frame loop, not inside cancel()
    engine.tick(0.1);
    EXPECT_EQ(outcome, "canceled");
    EXPECT_TRUE(waiter.isCompletedSuccessfully());
    // The token ended only the wait and not the task, so the source is still open and accepts its
    // first result.
    EXPECT_TRUE(source.trySetResult(3));  // the waiter has let go: nothing resumes twice
    EXPECT_EQ(outcome, "canceled");
}

TEST_F(TaskCancelAwaiterTest, OutcomesByWhatComesFirst) {
    struct Case {
        const char* name;
        bool cancelBefore;
        bool completeBefore;
        const char* expected;
    };
    for (const Case& c :
         {Case{"the task ends first", false, false, "4"}, Case{"already complete", false, true, "4"},
          Case{"already canceled", true, false, "canceled"},
          Case{"both already: the token wins", true, true, "canceled"}}) {
        SCOPED_TRACE(c.name);
        eng::TaskSource<int> source;
        eng::CancelSource cancel;
        std::string outcome;
        if (c.cancelBefore) cancel.cancel();
        if (c.completeBefore) source.trySetResult(4);
        auto waiter = awaitWithToken(source.task(), cancel.token(), &outcome);
        // Completes the task only where completeBefore is false. Otherwise the source already
        // holds 4 and this call changes nothing.
        source.trySetResult(4);
        EXPECT_EQ(outcome, c.expected);
        // A late cancel followed by a tick must not overwrite an outcome that is already settled.
        cancel.cancel();
        engine.tick(0.1);
        EXPECT_EQ(outcome, c.expected);
    }
}

TEST_F(TaskCancelAwaiterTest, AFrameDestroyedWhileWaitingIsResumedByNeither) {
    eng::TaskSource<int> source;
    eng::CancelSource waitToken;
    eng::CancelSource frameToken;
    std::string outcome;
    auto waiter = awaitWithToken(source.task(), waitToken.token(), &outcome);
    // endWith ties the frame itself to a second token. Canceling that one destroys the suspended
    // frame instead of throwing into it, so the catch block does not run and outcome stays empty.
    waiter.endWith(frameToken.token());
    waitToken.cancel();   // queued for the task step
    frameToken.cancel();  // the frame goes before it
    engine.tick(0.1);
    source.trySetResult(1);
    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(waiter.isCanceled());
}

TEST_F(TaskCancelAwaiterTest, AnEmptyTaskFailsItsWaiter) {
    for (bool withToken : {false, true}) {
        SCOPED_TRACE(withToken);
        eng::Task<int> empty;
        auto waiter = [](eng::Task<int> t, bool token) -> eng::Task<int> {
            if (token) co_return co_await eng::withCancel(t, eng::CancelToken::none());
            co_return co_await t;  // before: a null dereference
        }(empty, withToken);
        // No tick is needed: the await throws inside the coroutine, and its task keeps the
        // exception until result() rethrows it.
        ASSERT_TRUE(waiter.isFaulted());
        EXPECT_THROW(waiter.result(), eng::InvalidOperationException);
        EXPECT_THROW(empty.onCompleted([] {}), eng::InvalidOperationException);
    }
}

}  // namespace
