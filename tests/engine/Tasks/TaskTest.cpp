/*
 * Exercises coroutine tasks against an engine that the tests tick by hand: waits for time, frames
 * and conditions, cancellation, faults, combinators and hops between threads. A coroutine runs
 * inside the call until its first suspension, then goes on when a tick, a completed source or a
 * token resumes it, so the checks between those steps pin down when the resumption happens.
 * Destructor flags in local objects show when a suspended frame is destroyed rather than resumed.
 */
#include "engine/Tasks/Task.h"

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/TaskScheduler.h"
#include "tests/support/EngineTest.h"

namespace {

using test::EngineTest;

eng::Task<int> delayedValue(double seconds, int value, eng::DelayType type = eng::DelayType::Scaled,
                            eng::CancelToken token = {}) {
    co_await eng::delay(seconds, type, token);
    co_return value;
}

// The second delay starts only after the first has ended, so the sum takes about one second and
// not half of one.
eng::Task<int> sumOfTwo() {
    int a = co_await delayedValue(0.5, 1);
    int b = co_await delayedValue(0.5, 2);
    co_return a + b;
}

// The message is taken by value because it is read after a suspension, when a reference to the
// caller's temporary string would dangle.
eng::Task<> failAfterAFrame(std::string message) {
    co_await eng::nextFrame();
    throw std::runtime_error(message);
}

using TaskTest = EngineTest;

TEST_F(TaskTest, RunsEagerlyUpToTheFirstSuspension) {
    int steps = 0;
    // The coroutine reaches its captures through the closure object, so the lambda is kept in a
    // named local that outlives each suspension.
    auto body = [&]() -> eng::Task<> {
        ++steps;
        co_await eng::nextFrame();
        ++steps;
    };
    auto task = body();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(task.isCompleted());
    engine.tick(0.016);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(task.isCompletedSuccessfully());
}

// The second nextFrame is awaited while the first tick is still resuming waits. It must count for
// the following tick, or a single tick would run both increments.
TEST_F(TaskTest, NextFrameNeverResumesInTheSameTick) {
    int resumed = 0;
    auto body = [&]() -> eng::Task<> {
        co_await eng::nextFrame();
        ++resumed;
        co_await eng::nextFrame();
        ++resumed;
    };
    auto task = body();
    engine.tick(0.016);
    EXPECT_EQ(resumed, 1);
    engine.tick(0.016);
    EXPECT_EQ(resumed, 2);
}

TEST_F(TaskTest, DelaysCountScaledOrUnscaledTimeAfterTheCall) {
    engine.setTimeScale(0.5f);
    auto scaled = delayedValue(1.0, 7);
    auto unscaled = delayedValue(1.0, 8, eng::DelayType::Unscaled);
    engine.tickFrames(9, 0.125);  // 1.125 s real, 0.5625 s scaled
    EXPECT_TRUE(unscaled.isCompleted());
    EXPECT_FALSE(scaled.isCompleted());
    // Seventeen frames of 0.125 s make 2.125 s real and 1.0625 s scaled, just past the scaled
    // delay of one second.
    engine.tickFrames(8, 0.125);
    EXPECT_EQ(scaled.result(), 7);

    // At scale zero the scaled clock stands still, so ten real seconds of ticks cannot end a
    // scaled delay of 0.1 s.
    engine.setTimeScale(0);
    auto paused = delayedValue(0.1, 1);
    engine.tickFrames(100, 0.1);
    EXPECT_FALSE(paused.isCompleted());
}

// Delays sleep in a timer queue and canceled waits are handed over by their tokens, yet a step resumes
// its waits in the order they suspended, and a wait canceled by a task resumed before it in the same step
// still resumes in that step.
TEST_F(TaskTest, WaitsOfOneStepResumeInTheOrderTheySuspendedWhateverTheyWaitFor) {
    std::string trace;
    eng::CancelSource late;
    auto record = [&](char tag, eng::FrameWait wait) -> eng::Task<> {
        try {
            co_await std::move(wait);
            trace += tag;
        } catch (const eng::OperationCanceledException&) {
            // A canceled wait records its tag in upper case, so 'c' becomes 'C' and one string
            // shows both the order and the way each wait ended.
            trace += static_cast<char>(tag - 'a' + 'A');
        }
    };
    auto a = record('a', eng::delay(0.15));
    auto b = record('b', eng::nextFrame());
    auto c = record('c', eng::delay(100.0, late.token()));
    auto canceling = [&]() -> eng::Task<> {
        co_await eng::delay(0.15);
        trace += 'd';
        late.cancel();  // c suspended before d, so it waits for the next step
    };
    auto d = canceling();
    auto e = record('e', eng::delay(100.0, late.token()));  // suspended after d: in this step
    auto f = record('f', eng::delay(0.05, eng::DelayType::Unscaled));
    // At 0.1 s only the frame wait b and the 0.05 s delay f are due. The 0.15 s delays a and d
    // become due at 0.2 s, in the second tick, where d then cancels the token that c and e share.
    engine.tick(0.1);
    EXPECT_EQ(trace, "bf");
    engine.tick(0.1);
    EXPECT_EQ(trace, "bfadEC");  // C at the end of the frame, the next step for it
    EXPECT_TRUE(c.isCompleted());
    EXPECT_TRUE(e.isCompleted());
}

TEST_F(TaskTest, AwaitedTasksChainTheirResults) {
    auto task = sumOfTwo();
    engine.tickSeconds(1.2, 0.1);
    ASSERT_TRUE(task.isCompleted());
    EXPECT_EQ(task.result(), 3);
}

TEST_F(TaskTest, CancellationEndsAWaitWithOperationCanceled) {
    eng::CancelSource source;
    auto task = delayedValue(10, 1, eng::DelayType::Scaled, source.token());
    engine.tick(0.1);
    source.cancel();
    engine.tick(0.1);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_THROW(task.result(), eng::OperationCanceledException);

    // The source stays canceled, so its token can serve a second delay that has to fail at once.
    auto already = delayedValue(10, 1, eng::DelayType::Scaled, source.token());
    EXPECT_TRUE(already.isCanceled());  // a canceled token throws without suspending
}

TEST_F(TaskTest, LinkedSourceCancelsWithAnyParent) {
    eng::CancelSource a, b;
    auto linked = eng::CancelSource::createLinked(a.token(), b.token());
    EXPECT_FALSE(linked.isCancellationRequested());
    // Cancellation flows from a parent to the linked source only: b reaches linked, while its
    // sibling a stays untouched.
    b.cancel();
    EXPECT_TRUE(linked.isCancellationRequested());
    EXPECT_FALSE(a.isCancellationRequested());

    eng::CancelSource c;
    auto other = eng::CancelSource::createLinked({c.token()});
    // Disposing cuts the linked source off from its parent, so the cancel of c below no longer
    // reaches it.
    other.dispose();
    c.cancel();
    EXPECT_FALSE(other.isCancellationRequested());
}

TEST_F(TaskTest, WaitUntilChecksAtOnceThenEveryFrame) {
    bool flag = true;
    auto body = [&]() -> eng::Task<> { co_await eng::waitUntil([&] { return flag; }); };
    // The condition already holds, so the task completes within the call and needs no tick.
    EXPECT_TRUE(body().isCompleted());
    flag = false;
    auto task = body();
    engine.tickFrames(3, 0.1);
    EXPECT_FALSE(task.isCompleted());
    flag = true;
    engine.tick(0.1);
    EXPECT_TRUE(task.isCompleted());
}

TEST_F(TaskTest, SeveralWaitersOfOneTaskAllResume) {
    eng::TaskSource<int> source;
    int total = 0;
    auto waiter = [&](eng::Task<int> t) -> eng::Task<> { total += co_await t; };
    auto w1 = waiter(source.task());
    auto w2 = waiter(source.task());
    // Both waiters resume inside this call and add 5 each, which gives 10 without a tick. The
    // second result is refused, so it cannot change the sum.
    EXPECT_TRUE(source.trySetResult(5));
    EXPECT_FALSE(source.trySetResult(6));
    EXPECT_EQ(total, 10);
    EXPECT_TRUE(w1.isCompleted() && w2.isCompleted());
}

TEST_F(TaskTest, UnobservedFaultIsLoggedWhenTheLastReferenceGoes) {
    {
        auto task = failAfterAFrame("nobody looked");
        engine.tick(0.1);
        // Asking for the state does not count as observing the fault. It is logged only when the
        // handle goes at the end of this block.
        EXPECT_TRUE(task.isFaulted());
        EXPECT_FALSE(log.contains("nobody looked"));
    }
    EXPECT_EQ(log.lines(eng::LogType::Exception), std::vector<std::string>{"nobody looked"});

    log.clear();
    auto observed = failAfterAFrame("seen");
    engine.tick(0.1);
    // result() rethrows the exception and thereby marks the fault as observed, so dropping the
    // last handle below logs nothing.
    EXPECT_THROW(observed.result(), std::runtime_error);
    observed = {};
    EXPECT_FALSE(log.contains("seen"));
}

TEST_F(TaskTest, PendingWaitsAreDestroyedWithTheEngine) {
    // Leak checking under the sanitizer is the real assertion here.
    auto owner = std::make_unique<eng::Engine>(test::engineOptions());
    auto chain = sumOfTwo();
    eng::TaskSource<int> never;
    auto waiter = [](eng::Task<int> t) -> eng::Task<int> { co_return co_await t; };
    // One coroutine sleeps in a delay and this one waits for a source that nobody completes.
    // Neither may report completion once the engine is gone.
    auto blocked = waiter(never.task());
    owner.reset();
    EXPECT_FALSE(chain.isCompleted());
    EXPECT_FALSE(blocked.isCompleted());
}

TEST_F(TaskTest, AbandonedSourceDestroysItsWaiter) {
    bool destroyedLocal = false;
    struct Flag {
        bool* f;
        ~Flag() { *f = true; }
    };
    // The handle is declared outside the block so that it outlives the source. That way it is the
    // loss of the source, not of the handle, that destroys the frame.
    eng::Task<> waiter;
    {
        eng::TaskSource<> source;
        // The lambda captures nothing and takes its data as parameters, which are copied into the
        // frame, because the temporary closure is gone after this statement.
        waiter = [](eng::Task<> t, bool* f) -> eng::Task<> {
            Flag flag{f};
            co_await t;
        }(source.task(), &destroyedLocal);
        EXPECT_FALSE(destroyedLocal);
    }
    EXPECT_TRUE(destroyedLocal);
}

TEST_F(TaskTest, AResultOfARunningTaskIsRefused) {
    eng::TaskSource<int> source;
    auto task = source.task();
    // result() does not wait for a running task but throws. Once the source has its value, the
    // same handle returns it.
    EXPECT_THROW(task.result(), eng::InvalidOperationException);
    source.trySetResult(4);
    EXPECT_EQ(task.result(), 4);
}

TEST_F(TaskTest, AFailingWaitConditionFailsItsTaskNotTheFrame) {
    struct Ticker : eng::Component {
        Ticker() { setTicks(eng::TickUpdate); }
        void onUpdate() override { ++updates; }
        int updates = 0;
    };
    auto& ticker = engine.createObject("ticker").addComponent<Ticker>();
    int checks = 0;
    auto task = [](int* n) -> eng::Task<> {
        co_await eng::waitUntil([n] {
            // The first check runs at the call and the second in the first tick, which is where it
            // throws. The second tick then shows that the frame loop goes on and that components
            // still update.
            if (++*n == 2) throw std::runtime_error("condition broke");
            return false;
        });
    }(&checks);
    EXPECT_NO_THROW(engine.tickFrames(2, 0.1));
    EXPECT_EQ(ticker.updates, 2);
    ASSERT_TRUE(task.isFaulted());
    EXPECT_THROW(task.result(), std::runtime_error);
}

TEST_F(TaskTest, EndOfFrameResumesInTheSameFrame) {
    // No frame count is negative, so a coroutine that was not resumed within the tick would leave
    // -1 here and fail the comparison.
    int frame = -1;
    auto body = [&]() -> eng::Task<> {
        co_await eng::endOfFrame();
        frame = static_cast<int>(eng::engine().time().frameCount);
    };
    auto task = body();
    engine.tick(0.1);
    EXPECT_EQ(frame, 1);
}

}  // namespace

#include "engine/Tasks/WhenAll.h"
#include "engine/Text/ArgumentException.h"

namespace {

using WhenAllTest = test::EngineTest;

TEST_F(WhenAllTest, WhenAllWaitsForEveryTaskAndKeepsTheirOrder) {
    std::vector<eng::Task<int>> tasks;
    tasks.push_back(delayedValue(0.3, 1));
    tasks.push_back(delayedValue(0.1, 2));
    auto all = eng::whenAll(tasks);
    // At 0.2 s the second task has ended but the first, with 0.3 s, has not. The results still
    // come in the order of the input, 1 before 2, and not in the order of completion.
    engine.tickFrames(2, 0.1);
    EXPECT_FALSE(all.isCompleted());
    engine.tickFrames(3, 0.1);
    ASSERT_TRUE(all.isCompletedSuccessfully());
    EXPECT_EQ(all.result(), (std::vector<int>{1, 2}));
}

TEST_F(WhenAllTest, WhenAllRaisesTheFirstFaultOnlyAfterAllEnded) {
    eng::TaskSource<> slow;
    // The first task faults in the first tick, while the second stays open until the test
    // completes it. The combined task must hold the fault back until then.
    std::vector<eng::Task<>> tasks{failAfterAFrame("first"), slow.task()};
    auto all = eng::whenAll(tasks);
    engine.tickFrames(3, 0.1);
    EXPECT_FALSE(all.isCompleted());
    slow.trySetResult();
    ASSERT_TRUE(all.isFaulted());
    EXPECT_THROW(all.result(), std::runtime_error);
}

TEST_F(WhenAllTest, WhenAnyGivesTheIndexOfTheFirstToComplete) {
    std::vector<eng::Task<int>> tasks{delayedValue(0.5, 1), delayedValue(0.15, 2), delayedValue(0.3, 3)};
    auto any = eng::whenAny(tasks);
    engine.tickFrames(3, 0.1);
    ASSERT_TRUE(any.isCompleted());
    // The task with 0.15 s ends first, at the tick that reaches 0.2 s. The result is its position,
    // 1, and not its value, 2.
    EXPECT_EQ(any.result(), 1u);
}

TEST_F(WhenAllTest, WhenAnyOfNoTasksIsRefused) {
    // With no task in the list nothing could ever complete the wait, so the call throws at once.
    EXPECT_THROW(eng::whenAny(std::vector<eng::Task<int>>{}), eng::ArgumentException);
}

TEST_F(WhenAllTest, AHopToTheMainThreadThatNeverRunsDestroysItsFrame) {
    bool destroyedLocal = false;
    bool resumed = false;
    struct Flag {
        bool* f;
        ~Flag() { *f = true; }
    };
    {
        eng::Engine owner(test::engineOptions());
        eng::Task<> task;
        // Starting the coroutine on another thread forces switchToMain to suspend and queue a hop.
        // The join makes it sure that the task and the flags are written before this thread reads
        // them.
        std::thread([&] {
            task = [](bool* d, bool* r) -> eng::Task<> {
                Flag flag{d};
                co_await eng::switchToMain();
                *r = true;
            }(&destroyedLocal, &resumed);
        }).join();
        EXPECT_FALSE(destroyedLocal);
    }  // the engine goes before its hand-over step ran
    EXPECT_TRUE(destroyedLocal);
    EXPECT_FALSE(resumed);
}

TEST_F(WhenAllTest, AHopWhoseFrameWasDestroyedMeanwhileDoesNothing) {
    bool destroyedLocal = false;
    bool resumed = false;
    struct Flag {
        bool* f;
        ~Flag() { *f = true; }
    };
    eng::Task<> task;
    std::thread([&] {
        task = [](bool* d, bool* r) -> eng::Task<> {
            Flag flag{d};
            co_await eng::switchToMain();
            *r = true;
        }(&destroyedLocal, &resumed);
    }).join();
    eng::CancelSource owner;
    task.endWith(owner.token());
    // This destroys the frame at once, before a tick, while its hop is still queued. The hop must
    // therefore find out later that there is nothing left to resume.
    owner.cancel();
    EXPECT_TRUE(destroyedLocal);
    engine.tick(0.1);  // the hop runs now, and finds no frame to resume
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(task.isCanceled());
}

TEST_F(WhenAllTest, SwitchToMainContinuesAtOnceOnTheMainThread) {
    bool after = false;
    auto body = [&]() -> eng::Task<> {
        co_await eng::switchToMain();
        after = true;
    };
    auto task = body();
    // The caller already is the main thread, so the await does not suspend and the body finishes
    // within the call.
    EXPECT_TRUE(after);
}

}  // namespace

namespace {

TEST(CancelSourceTest, EveryCallbackRunsAndTheFirstErrorReachesTheCaller) {
    eng::CancelSource source;
    std::string trace;
    auto a = source.token().registerCallback([&] {
        trace += 'a';
        throw std::runtime_error("first");
    });
    auto b = source.token().registerCallback([&] {
        trace += 'b';
        throw std::logic_error("second");
    });
    auto c = source.token().registerCallback([&] { trace += 'c'; });
    // A throwing callback does not stop those after it; cancel() raises the error once all three
    // have run. Neither exception type derives from the other, so this check tells the first error
    // from the second.
    EXPECT_THROW(source.cancel(), std::runtime_error);
    EXPECT_EQ(trace, "abc");
    EXPECT_TRUE(source.isCancellationRequested());
}

}  // namespace

namespace {

using LateWaiterTest = test::EngineTest;

TEST_F(LateWaiterTest, AwaitingATaskWhoseSourceIsGoneDestroysTheWaiter) {
    bool destroyedLocal = false;
    struct Flag {
        bool* f;
        ~Flag() { *f = true; }
    };
    eng::Task<> orphan;
    {
        eng::TaskSource<> source;
        // The task handle outlives its source, which went without a result, so a later await on it
        // can never be satisfied. Here the source is gone before the wait begins, not during it.
        orphan = source.task();
    }
    auto waiter = [](eng::Task<> t, bool* f) -> eng::Task<> {
        Flag flag{f};
        co_await t;
    }(orphan, &destroyedLocal);
    EXPECT_TRUE(destroyedLocal);  // never resumed, and not leaked either
    EXPECT_FALSE(waiter.isCompleted());
}

}  // namespace
