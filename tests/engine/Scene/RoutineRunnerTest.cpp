// The runner's sleeping waits: a routine waiting for a time is not visited until it is due, yet the
// routines of a frame resume in start order whatever they waited for, a summed frame time comes due in
// the frame a loop adding the frame times would reach it, and a stopped sleeper never runs again.
#include "engine/Scene/RoutineRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

class Host : public eng::Component {};

class RoutineRunnerTest : public test::EngineTest {
protected:
    Host& host = engine.createObject("host").addComponent<Host>();
    std::string trace;
};

// Records its tag each time it resumes after its wait, forever.
eng::Routine Sleeper(std::string* trace, char tag, float seconds) {
    for (;;) {
        co_yield eng::WaitForSeconds{seconds};
        *trace += tag;
    }
}

eng::Routine EveryFrame(std::string* trace, char tag) {
    for (;;) {
        co_yield nullptr;
        *trace += tag;
    }
}

eng::Routine Counted(std::string* trace, char tag, float seconds) {
    for (;;) {
        const eng::WaitForFrameTime wait{seconds, 0.0f};
        co_yield wait;
        *trace += tag;
    }
}

eng::Routine AtEndOfFrame(std::string* trace, char tag) {
    for (;;) {
        co_yield eng::WaitForEndOfFrame{};
        *trace += tag;
    }
}

TEST_F(RoutineRunnerTest, RoutinesDueInOneFrameResumeInStartOrderWhateverTheyWaitedFor) {
    // Started in the order a, b, c, d, e: a sleeps 0.5 s, b every frame, c sums 0.5 s of frame times, d
    // sleeps on the real clock, e waits for the end of the frame.
    host.startRoutine(Sleeper(&trace, 'a', 0.5f));
    host.startRoutine(EveryFrame(&trace, 'b'));
    host.startRoutine(Counted(&trace, 'c', 0.5f));
    host.startRoutine([](std::string* t) -> eng::Routine {
        for (;;) {
            co_yield eng::WaitForSecondsRealtime{0.5f};
            *t += 'd';
        }
    }(&trace));
    host.startRoutine(AtEndOfFrame(&trace, 'e'));
    EXPECT_EQ(engine.routines().sleepingCount(), 3u);
    engine.tick(0.25);
    EXPECT_EQ(trace, "be");
    trace.clear();
    engine.tick(0.25);  // every one is due: they resume in start order, the end of the frame last
    EXPECT_EQ(trace, "abcde");
    trace.clear();
    engine.tick(0.25);
    EXPECT_EQ(trace, "be");
}

// Started from a routine's step, a routine joins the frames after the routines already there, in start
// order, however many a frame's pass starts.
TEST_F(RoutineRunnerTest, RoutinesStartedDuringAPassResumeFromTheNextFrameInStartOrder) {
    auto starter = [](Host* owner, std::string* t, char tag, int frame, char started) -> eng::Routine {
        for (int i = 1;; ++i) {
            co_yield nullptr;
            *t += tag;
            if (i == frame) owner->startRoutine(EveryFrame(t, started));
        }
    };
    host.startRoutine(starter(&host, &trace, 'a', 1, 'x'));
    host.startRoutine(starter(&host, &trace, 'b', 2, 'y'));
    host.startRoutine(starter(&host, &trace, 'c', 1, 'z'));
    for (const char* expected : {"abc", "abcxz", "abcxzy", "abcxzy"}) {
        trace.clear();
        engine.tick(0.25);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(RoutineRunnerTest, ASleeperIsNotVisitedUntilItIsDueAndStoppedOnesNeverRunAgain) {
    std::vector<eng::RoutineHandle> handles;
    for (int i = 0; i < 200; ++i) handles.push_back(host.startRoutine(Sleeper(&trace, 's', 10.0f)));
    EXPECT_EQ(engine.routines().sleepingCount(), 200u);
    engine.tickFrames(5, 0.5);
    EXPECT_EQ(trace, "");
    // Half stopped while asleep, some by their owner's other routines in the same frame.
    for (std::size_t i = 0; i < handles.size(); i += 2) host.stopRoutine(handles[i]);
    EXPECT_EQ(engine.routines().sleepingCount(), 100u);
    engine.tickFrames(16, 0.5);  // past 10 s
    EXPECT_EQ(trace, std::string(100, 's'));
    for (std::size_t i = 0; i < handles.size(); ++i)
        EXPECT_EQ(engine.routines().isRunning(handles[i]), i % 2 == 1);
    // The owner going stops the rest where they sleep.
    host.sceneObject().setActive(false);
    EXPECT_EQ(engine.routines().sleepingCount(), 0u);
    trace.clear();
    engine.tickFrames(30, 0.5);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineRunnerTest, AWaitStartedThisFrameWithNoTimeLeftResumesOnlyNextFrame) {
    engine.tick(0.1);
    host.startRoutine(Sleeper(&trace, 'z', 0.0f));
    host.startRoutine(Counted(&trace, 'y', 0.0f));
    EXPECT_EQ(trace, "");
    engine.tick(0.1);
    EXPECT_EQ(trace, "zy");
}

// The loop a summed wait stands for: the frame times added one by one as floats at each step.
eng::Routine Summing(int* reachedAt, float seconds) {
    float passed = eng::engine().time().delta;
    while (!(passed >= seconds)) {
        co_yield nullptr;
        passed += eng::engine().time().delta;
    }
    *reachedAt = static_cast<int>(eng::engine().time().frameCount);
}

eng::Routine Sleeping(int* reachedAt, float seconds) {
    const float passed = eng::engine().time().delta;
    if (!(passed >= seconds)) {
        const eng::WaitForFrameTime wait{seconds, passed};
        co_yield wait;
    }
    *reachedAt = static_cast<int>(eng::engine().time().frameCount);
}

struct SumRow {
    float seconds;
    std::vector<double> frames;  // the frame times, repeated
};

TEST_F(RoutineRunnerTest, ASummedFrameTimeComesDueInTheFrameAFloatLoopReachesIt) {
    // Float sums of 1/60 reach 1 s a frame after the exact sum would, 0.1 s frames reach 0.3 s a frame
    // early; the wait keeps to the loop, also with frame times that change and a paused clock.
    const std::vector<SumRow> rows = {
        {1.0f, {1.0 / 60}},  {2.0f, {1.0 / 60}}, {0.3f, {0.1}},
        {1.2f, {0.1}},       {0.5f, {0.02}},     {1.5f, {1.0 / 30, 0.05}},
        {0.7f, {1.0 / 120}}, {0.25f, {0.25}},    {3.0f, {0.016, 0.0, 1.0 / 60, 0.1}},
    };
    for (const SumRow& row : rows) {
        SCOPED_TRACE(row.seconds);
        eng::Engine fresh(test::engineOptions());
        Host& owner = fresh.createObject("owner").addComponent<Host>();
        fresh.tick(row.frames.front());
        int loop = -1, sleeping = -1;
        owner.startRoutine(Summing(&loop, row.seconds));
        owner.startRoutine(Sleeping(&sleeping, row.seconds));
        // A frame time of 0 is a paused frame of 0.1 s.
        for (std::size_t i = 0; loop < 0 && i < 100000; ++i) {
            const double frame = row.frames[i % row.frames.size()];
            fresh.setTimeScale(frame == 0.0 ? 0.0f : 1.0f);
            fresh.tick(frame == 0.0 ? 0.1 : frame);
        }
        fresh.tick(0.1);
        EXPECT_GT(loop, 0);
        EXPECT_EQ(sleeping, loop);
    }
}

}  // namespace

namespace {

// Records its tag at each of `frames` resumes, then ends.
eng::Routine Finite(std::string* trace, char tag, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_yield nullptr;
        *trace += tag;
    }
}

// At its first resume stops the routines given, then records its tag every frame.
eng::Routine Stopper(std::string* trace, char tag, eng::Component* owner,
                     std::vector<eng::RoutineHandle>* stop) {
    co_yield nullptr;
    for (eng::RoutineHandle handle : *stop) owner->stopRoutine(handle);
    for (;;) {
        *trace += tag;
        co_yield nullptr;
    }
}

}  // namespace

// Routines that end in a pass, whichever way (finished, stopped by another routine's step ahead of or
// behind it, stopped between frames, waiting at the end of the frame), leave the frame's lists at once:
// none resumes again and the others go on resuming in start order, frame after frame.
TEST_F(RoutineRunnerTest, RoutinesEndingInOnePassLeaveTheRestResumingInStartOrder) {
    std::vector<eng::RoutineHandle> stop;
    host.startRoutine(EveryFrame(&trace, 'a'));
    const eng::RoutineHandle b = host.startRoutine(EveryFrame(&trace, 'b'));
    host.startRoutine(Finite(&trace, 'c', 1));
    host.startRoutine(Stopper(&trace, 'd', &host, &stop));
    const eng::RoutineHandle e = host.startRoutine(EveryFrame(&trace, 'e'));
    host.startRoutine(Finite(&trace, 'f', 2));
    const eng::RoutineHandle x = host.startRoutine(AtEndOfFrame(&trace, 'X'));
    host.startRoutine(EveryFrame(&trace, 'g'));
    host.startRoutine(AtEndOfFrame(&trace, 'Y'));
    stop = {b, e, x};  // one behind the stopper, one ahead, one waiting for the frame's end
    engine.tick(0.1);
    // b has resumed before d stops it; e and X are stopped before their turn.
    EXPECT_EQ(trace, "abcdfgY");
    trace.clear();
    engine.tick(0.1);
    EXPECT_EQ(trace, "adfgY");
    trace.clear();
    host.stopRoutine(b);  // already stopped: nothing changes
    engine.tickFrames(3, 0.1);
    EXPECT_EQ(trace, "adgYadgYadgY");
    EXPECT_EQ(engine.routines().runningCount(), 4u);
}
