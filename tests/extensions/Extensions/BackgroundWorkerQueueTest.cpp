/*
 * Checks that BackgroundWorkerQueue runs one item at a time, passing each argument through its
 * work function and the result on to its completion. Values travel as std::any, so the lambdas
 * must cast back to the exact type that was enqueued. Most tests step the engine frame by frame;
 * the last uses a real engine loop to check which thread runs what.
 */
#include "extensions/Extensions/BackgroundWorkerQueue.h"

#include <atomic>
#include <string>
#include <thread>

#include "engine/Runtime/InvalidOperationException.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Extensions::BackgroundWorkerQueue;

using BackgroundWorkerQueueTest = test::EngineTest;

TEST_F(BackgroundWorkerQueueTest, ItemsRunInOrderEachCompletionBeforeTheNextWork) {
    BackgroundWorkerQueue queue;
    std::string trace;
    // Work adds a lower-case tag and doubles its argument; the completion adds the upper-case tag
    // and the result. Item 1 thus leaves "aA2", and overlapping items would mix the tags, as in
    // "abA2".
    auto work = [&](char tag) {
        return [&trace, tag](std::any arg) -> std::any {
            trace += tag;
            return std::any_cast<int>(arg) * 2;
        };
    };
    auto done = [&](char tag) {
        return [&trace, tag](std::any result) {
            trace += std::string(1, tag) + std::to_string(std::any_cast<int>(result));
        };
    };
    queue.Enqueue(1, work('a'), done('A'));
    queue.Enqueue(2, work('b'), done('B'));
    queue.Enqueue(3, work('c'), done('C'));
    engine.tickFrames(5, 0.1);
    EXPECT_EQ(trace, "aA2bB4cC6");
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(BackgroundWorkerQueueTest, MissingWorkGivesNullAndMissingCompletionIsSkipped) {
    BackgroundWorkerQueue queue;
    bool sawNull = false;
    // Without a work function the argument 5 is not passed through: the completion receives an
    // empty std::any.
    queue.Enqueue(5, nullptr, [&](std::any r) { sawNull = !r.has_value(); });
    queue.Enqueue(
        6, [](std::any a) { return a; }, nullptr);
    queue.Enqueue(
        7, [](std::any) -> std::any { throw std::runtime_error("bad item"); }, nullptr);
    bool last = false;
    queue.Enqueue(
        8, [](std::any a) { return a; }, [&](std::any) { last = true; });
    engine.tickFrames(6, 0.1);
    EXPECT_TRUE(sawNull);
    EXPECT_TRUE(last);  // a failing item does not stall the queue
    EXPECT_TRUE(log.contains("bad item"));
}

TEST_F(BackgroundWorkerQueueTest, AStartWhileAnItemRunsIsRefusedAndLosesNothing) {
    BackgroundWorkerQueue queue;
    std::string trace;
    auto echo = [](std::any a) { return a; };
    auto done = [&](std::any r) { trace += std::to_string(std::any_cast<int>(r)); };
    queue.Enqueue(1, echo, done);
    queue.Enqueue(2, echo, done);
    // The first Enqueue has already started item 1, so a manual start has to throw. The trace "12"
    // then shows that item 2 was neither dropped nor run twice.
    EXPECT_THROW(queue.DoNextTask(), eng::InvalidOperationException);
    engine.tickFrames(4, 0.1);
    EXPECT_EQ(trace, "12");
    EXPECT_EQ(queue.Count(), 0u);
}

TEST(BackgroundWorkerQueueThreaded, WorkRunsOffTheMainThreadAndCompletesOnIt) {
    eng::Engine engine(test::engineOptions(false));
    BackgroundWorkerQueue queue;
    auto mainId = std::this_thread::get_id();
    // Atomic because the work lambda writes it on another thread while the test reads it here.
    // completedOnMain can be a plain bool, since the completion is expected on the thread that
    // polls it.
    std::atomic<bool> workOffMain{false};
    bool completedOnMain = false;
    queue.Enqueue(
        0,
        [&](std::any a) {
            workOffMain = std::this_thread::get_id() != mainId;
            return a;
        },
        [&](std::any) { completedOnMain = std::this_thread::get_id() == mainId; });
    // The engine has to keep running for the completion to be delivered, so the test pumps it
    // until the flag is set; a false return means the limits ran out first.
    EXPECT_TRUE(engine.runUntil([&] { return completedOnMain; }, 100000, 5.0));
    EXPECT_TRUE(workOffMain);
}

}  // namespace
