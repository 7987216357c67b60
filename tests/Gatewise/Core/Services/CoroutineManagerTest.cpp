/*
 * Drives a CoroutineManager component through an engine ticked by hand and checks in which frame
 * its routines start, end or are stopped. Routines and actions write to the fixture's seen and
 * steps or to a test's locals, and the assertions compare those records between ticks. A start
 * call runs the first step at once and counts the frame time in force, so a 1 s delay at 0.25 s a
 * frame needs three ticks, not four.
 */
#include "Gatewise/Core/Services/CoroutineManager.h"

#include <string>
#include <vector>

#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Gatewise::CoroutineManager;

class CoroutineManagerTest : public test::EngineTest {
protected:
    CoroutineManagerTest()
        : runner(engine.createObject(CoroutineManager::ObjectName).addComponent<CoroutineManager>()) {
        engine.tick(0.25);  // a steady frame time from here on
    }

    // A routine that records its start, waits the given number of frames and records its end.
    eng::Routine Mark(std::string name, int frames) {
        // Nothing runs when a routine is created: the sequence test builds both first, yet only "a
        // start" is recorded. The name is taken by value because it must outlive the call that
        // made the routine.
        seen.push_back(name + " start");
        // Each yield ends the step for one frame; with 0 frames both entries are written in the
        // starting step.
        for (int i = 0; i < frames; ++i) co_yield nullptr;
        seen.push_back(name + " end");
    }

    eng::Routine Forever() {
        while (true) {
            ++steps;
            co_yield nullptr;
        }
    }

    CoroutineManager& runner;
    std::vector<std::string> seen;
    int steps = 0;
};

TEST_F(CoroutineManagerTest, AZeroDelayCallsTheActionInsideTheStartCallAndEndsOneFrameLater) {
    int calls = 0;
    // The routine outlives its action by one yield, so its handle stays running until the next
    // tick.
    eng::RoutineHandle handle = runner.RunActionAfterDelay([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine.routines().isRunning(handle));
    engine.tick(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine.routines().isRunning(handle));
}

TEST_F(CoroutineManagerTest, ARepeatingActionCountsTheStartStepAndRestartsFromZero) {
    std::vector<int> callSteps;
    int step = 1;  // the step inside the start call
    eng::RoutineHandle handle = runner.RunActionAfterDelay([&] { callSteps.push_back(step); }, 1.0f, false);
    // Steps 1 to 4 add 0.25 each and reach 1.0 at step 4; the sum then restarts, giving 8 and 12.
    // The action reads step by reference, so the loop has to advance this outer variable.
    for (step = 2; step <= 12; ++step) engine.tick(0.25);
    EXPECT_EQ(callSteps, (std::vector<int>{4, 8, 12}));
    runner.EndCoroutine(handle);
    engine.tickFrames(8, 0.25);
    EXPECT_EQ(callSteps.size(), 3u);
}

TEST_F(CoroutineManagerTest, AWaitingActionSleepsAndFiresInTheFrameAFloatSumOfTheFrameTimesReachesItsDelay) {
    // Frame times that are not exact in binary: the frame a delay ends in depends on how the sum rounds.
    for (const float delay : {1.0f, 0.3f, 0.7f}) {
        std::vector<int> fired, summed;
        int frame = 0;
        const std::size_t asleep = engine.routines().sleepingCount();
        const eng::RoutineHandle handle =
            runner.RunActionAfterDelay([&] { fired.push_back(frame); }, delay, false);
        EXPECT_EQ(engine.routines().sleepingCount(), asleep + 1) << "asleep, not polled each frame: " << delay;
        // What a loop adding the frame time at each step, from the start step on, would do.
        float elapsed = 0.25f;  // the start step counts the frame time in force (the fixture's)
        // For a delay of 1.0 the sum goes from 0.25 to about 0.95 after seven ticks and 1.05 after
        // the eighth, so the first call falls in frame 8.
        for (frame = 1; frame <= 60; ++frame) {
            engine.tick(0.1);
            elapsed += 0.1f;
            if (elapsed >= delay) {
                summed.push_back(frame);
                elapsed = 0;
            }
        }
        if (delay <= 0.25f) summed.insert(summed.begin(), 0);
        EXPECT_EQ(fired, summed) << delay;
        runner.EndCoroutine(handle);
        // Puts 0.25 back in force, because the next delay's start step counts it and elapsed
        // begins with it.
        engine.tick(0.25);
    }
}

TEST_F(CoroutineManagerTest, ScaledTimeDrivesTheDelay) {
    int calls = 0;
    engine.setTimeScale(0);
    // Makes the frame time in force zero before the start call, which would otherwise count 0.25.
    engine.tick(0.25);
    runner.RunActionAfterDelay([&] { ++calls; }, 0.5f);
    engine.tickFrames(40, 0.25);
    EXPECT_EQ(calls, 0);
    engine.setTimeScale(2);
    engine.tick(0.25);  // 0.5 scaled seconds
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineManagerTest, ASequenceStartsEachRoutineOnlyAfterThePreviousEnded) {
    std::vector<eng::Routine> list;
    list.push_back(Mark("a", 2));
    list.push_back(Mark("b", 1));
    runner.RunCoroutinesSequentially(std::move(list));
    EXPECT_EQ(seen, (std::vector<std::string>{"a start"}));
    engine.tickFrames(2, 0.25);
    EXPECT_EQ(seen, (std::vector<std::string>{"a start", "a end"}));
    engine.tick(0.25);  // the sequence sees the end at its next step
    EXPECT_EQ(seen, (std::vector<std::string>{"a start", "a end", "b start"}));
    engine.tickFrames(2, 0.25);
    EXPECT_EQ(seen, (std::vector<std::string>{"a start", "a end", "b start", "b end"}));
}

TEST_F(CoroutineManagerTest, ADelayedSequenceWaitsForTheScaledSumIncludingTheCallFrame) {
    std::vector<eng::Routine> list;
    list.push_back(Mark("a", 0));
    runner.RunCoroutinesSequentially(std::move(list), 2.0f);
    // 0.25 counted in the call, then 0.25 a frame: 2 s are summed at the 7th tick.
    engine.tickFrames(6, 0.25);
    EXPECT_TRUE(seen.empty());
    engine.tick(0.25);
    EXPECT_EQ(seen, (std::vector<std::string>{"a start", "a end"}));
}

TEST_F(CoroutineManagerTest, ConcurrentRoutinesAllStartAtOnceInListOrder) {
    std::vector<eng::Routine> list;
    list.push_back(Mark("a", 1));
    list.push_back(Mark("b", 1));
    std::vector<eng::RoutineHandle> handles = runner.PerformAllConcurrently(std::move(list));
    EXPECT_EQ(seen, (std::vector<std::string>{"a start", "b start"}));
    runner.StopCoroutines({handles[1]});
    engine.tick(0.25);
    EXPECT_EQ(seen, (std::vector<std::string>{"a start", "b start", "a end"}));

    std::vector<eng::Routine> later;
    later.push_back(Mark("c", 0));
    later.push_back(Mark("d", 0));
    seen.clear();
    // 0.25 counted in the call plus 0.25 in the next tick make 0.5, and both zero-frame routines
    // then run whole, one after the other.
    runner.RunCoroutinesConcurrently(std::move(later), 0.5f);
    EXPECT_TRUE(seen.empty());
    engine.tick(0.25);
    EXPECT_EQ(seen, (std::vector<std::string>{"c start", "c end", "d start", "d end"}));
}

TEST_F(CoroutineManagerTest, TheGameSceneCleanUpStopsEveryKindOfRoutine) {
    int calls = 0;
    runner.RunCoroutine(Forever());
    runner.RunActionAfterDelay([&] { ++calls; }, 1.0f, false);
    std::vector<eng::Routine> list;
    list.push_back(Forever());
    runner.RunCoroutinesSequentially(std::move(list));
    std::vector<eng::Routine> delayed;
    delayed.push_back(Forever());
    runner.RunCoroutinesConcurrently(std::move(delayed), 5.0f);
    // One step each from the plain and the sequenced routine; the delayed one is still waiting out
    // its 5 s.
    EXPECT_EQ(steps, 2);

    runner.OnGamesceneDestroyed();
    // 40 frames are 10 s, past both the 1 s and the 5 s delay, so a survivor would show up.
    engine.tickFrames(40, 0.25);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineManagerTest, ASequenceRunElsewhereStopsWhenTheRunnerGoes) {
    auto& other = engine.createObject("Other").addComponent<CoroutineManager>();
    std::vector<eng::Routine> list;
    list.push_back(Mark("a", 3));
    list.push_back(Mark("b", 1));
    // The sequence is built by runner but hosted by other, which stays alive, so it has to notice
    // by itself that runner is gone; "b" must then not start.
    eng::RoutineHandle sequence = other.RunCoroutine(runner.PerformAllSequentially(std::move(list)));
    runner.sceneObject().destroy();
    engine.tick(0.25);  // "a" goes with its runner, the sequence sees the runner gone
    engine.tick(0.25);
    EXPECT_EQ(seen, (std::vector<std::string>{"a start"}));
    EXPECT_FALSE(engine.routines().isRunning(sequence));
}

}  // namespace
