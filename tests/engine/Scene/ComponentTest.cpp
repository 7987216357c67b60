#include "engine/Scene/Component.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Task.h"
#include "tests/support/EngineTest.h"

namespace {

// Sets its flag when the frame holding it is destroyed.
struct Flag {
    bool* set;
    ~Flag() { *set = true; }
};

// A component whose coroutines touch it after every wait. The flag outlives it.
class Loader : public eng::Component {
public:
    explicit Loader(bool* frameGone) : frameGone(*frameGone) {}
    eng::Task<int> Load(eng::Task<int> input) {
        Flag flag{&frameGone};
        int value = co_await input;
        steps += 1;  // reaches the component: must never run once it is freed
        co_await eng::nextFrame();
        steps += 1;
        co_return value;
    }
    eng::Task<> Tick() {
        Flag flag{&frameGone};
        for (;;) {
            co_await eng::nextFrame();
            steps += 1;
        }
    }
    eng::Task<> WaitLong() {
        Flag flag{&frameGone};
        co_await eng::delay(0.15);
        steps += 1;
    }
    int steps = 0;
    bool& frameGone;
};

using ComponentTaskTest = test::EngineTest;

TEST_F(ComponentTaskTest, ATaskAwaitingASourceEndsWithItsComponent) {
    eng::TaskSource<int> source;
    auto& object = engine.createObject("o");
    bool frameGone = false;
    auto& loader = object.addComponent<Loader>(&frameGone);
    auto task = loader.startTask(loader.Load(source.task()));
    bool localGone = false;
    auto follower = [](eng::Task<int> t, bool* gone) -> eng::Task<> {
        Flag flag{gone};
        co_await t;
    }(task, &localGone);

    object.destroy();
    engine.tick(0.1);  // freed here: the frame went with the component's destroy token
    EXPECT_TRUE(frameGone);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_TRUE(follower.isCanceled());  // whoever awaits the task hears of the cancellation
    EXPECT_TRUE(localGone);
    EXPECT_TRUE(source.trySetResult(5));  // before: resumed Load inside the freed component
}

TEST_F(ComponentTaskTest, ATaskRunsToItsEndWhileTheComponentLives) {
    eng::TaskSource<int> source;
    auto& object = engine.createObject("o");
    bool frameGone = false;
    auto& loader = object.addComponent<Loader>(&frameGone);
    auto task = loader.startTask(loader.Load(source.task()));
    source.trySetResult(7);
    engine.tick(0.1);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result(), 7);
    EXPECT_EQ(loader.steps, 2);
    object.destroy();
    engine.tick(0.1);  // an ended task holds nothing on the token
}

TEST(ComponentTaskShutdownTest, TheEnginesTeardownEndsTheTasksOfItsComponents) {
    eng::TaskSource<int> outlives;
    bool frameGone = false;
    bool followerGone = false;
    bool followerPast = false;
    eng::Task<int> task;
    {
        eng::Engine engine(test::engineOptions());
        test::LogCapture log;
        auto& loader = engine.createObject("o").addComponent<Loader>(&frameGone);
        task = loader.startTask(loader.Load(outlives.task()));
        // Hears the cancellation during the teardown and waits again: the scheduler still takes it.
        [](eng::Task<int> t, bool* gone, bool* past) -> eng::Task<> {
            Flag flag{gone};
            try {
                co_await t;
            } catch (const eng::OperationCanceledException&) {
            }
            co_await eng::nextFrame();
            *past = true;
        }(task, &followerGone, &followerPast);
    }
    EXPECT_TRUE(frameGone);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_TRUE(followerGone);
    EXPECT_FALSE(followerPast);
    EXPECT_TRUE(outlives.trySetResult(1));
}

TEST_F(ComponentTaskTest, FrameWaitsAndHopsLetGoOfADestroyedFrame) {
    struct Case {
        const char* name;
        eng::Task<> (Loader::*start)();
    };
    for (const Case& c : {Case{"next frame", &Loader::Tick}, Case{"delay", &Loader::WaitLong}}) {
        SCOPED_TRACE(c.name);
        auto& object = engine.createObject("o");
        bool frameGone = false;
        auto& loader = object.addComponent<Loader>(&frameGone);
        auto task = loader.startTask((loader.*c.start)());
        // Both waits come due in the frames after the free: neither may resume the frame then.
        object.destroy();
        engine.tick(0.1);
        EXPECT_TRUE(frameGone);
        EXPECT_TRUE(task.isCanceled());
        engine.tickFrames(2, 0.1);
    }
}

TEST_F(ComponentTaskTest, ACancelWhileTheTaskRunsEndsItAtItsNextWait) {
    eng::CancelSource source;
    bool past = false;
    bool gone = false;
    auto task = [](eng::CancelSource* s, bool* past, bool* gone) -> eng::Task<> {
        Flag flag{gone};
        co_await eng::nextFrame();
        s->cancel();  // the frame runs: it cannot go before it waits again
        EXPECT_FALSE(*gone);
        co_await eng::nextFrame();
        *past = true;
    }(&source, &past, &gone);
    task.endWith(source.token());
    engine.tickFrames(3, 0.1);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_TRUE(gone);
    EXPECT_FALSE(past);

    // Bound to a token that is already canceled: it ends at once.
    eng::TaskSource<> never;
    auto waiting = [](eng::Task<> t) -> eng::Task<> { co_await t; }(never.task());
    waiting.endWith(eng::CancelToken::canceled());
    EXPECT_TRUE(waiting.isCanceled());
}

TEST_F(ComponentTaskTest, AWaiterEndedByAnotherWaiterOfTheSameTaskIsNotResumed) {
    eng::TaskSource<> source;
    eng::CancelSource second;
    bool secondResumed = false;
    auto first = [](eng::Task<> t, eng::CancelSource* s) -> eng::Task<> {
        co_await t;
        s->cancel();  // ends the other waiter while the source resumes its waiters
    }(source.task(), &second);
    auto other = [](eng::Task<> t, bool* resumed) -> eng::Task<> {
        co_await t;
        *resumed = true;
    }(source.task(), &secondResumed);
    other.endWith(second.token());
    source.trySetResult();  // before: the second waiter was resumed after its frame was freed
    EXPECT_TRUE(first.isCompletedSuccessfully());
    EXPECT_TRUE(other.isCanceled());
    EXPECT_FALSE(secondResumed);
}

}  // namespace
