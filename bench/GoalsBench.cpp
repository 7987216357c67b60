// The goals' message handling: 10,000 game messages a round over 300 goals, ten goals on each of 30
// tests (20 counted by messages without a payload, 10 summed from integer payloads), each goal's
// progress recorded and reported to a signed-out achievement service at every message, as the game runs
// it; the saves are left to the save loop. No target is reached, so every round does the same work.
// Goals: a round under 5 ms on one core, and within 20 times a bare loop that bumps the same counters in
// a map of its own and compares each with its ten targets.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "bench/SaveInventory.h"
#include "engine/Runtime/Engine.h"
#include "game/Managers/GameGoalsManager.h"
#include "platform/Data/GoalItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "services/Achievements/PlatformAchievementManager.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
constexpr int GoalsBenchTests = 30;
constexpr int GoalsBenchGoalsPerTest = 10;
constexpr int GoalsBenchMessages = 10000;

struct GoalsBenchWorld {
    eng::Engine engine{bench::QuietEngine()};
    VerrinGamePlatform::Data::Reference reference;
    Quorrel::Groundwell::Managers::TimeManager time;
    VerrinGamePlatform::Data::VerrinGameSaveData save;
    bench::SaveInventory inventory{save};
    Quorrel::Achievements::PlatformAchievementManager achievements;
    M::GoalsManager goals;
    // The messages of the tests, in test order; the first 20 take no payload.
    std::vector<M::MessageIDs> messages;

    GoalsBenchWorld() {
        const Glissom::Managers::GameGoalsManager game;
        for (int t = 0; t < GoalsBenchTests; ++t) {
            const auto& [message, test] = game.msgIDTestIDReflects()[static_cast<std::size_t>(t)];
            messages.push_back(message);
            for (int g = 0; g < GoalsBenchGoalsPerTest; ++g) {
                auto goal = std::make_shared<VerrinGamePlatform::Data::GoalItem>();
                goal->id = test + "_" + std::to_string(g);
                goal->testID = test;
                goal->testType = t < 20 ? "Times_Sum" : "IntValue_Sum";
                goal->testValue = std::to_string(1000000000 + g);
                goal->googlePlayID = "gp_" + goal->id;
                goal->reward = "SC_50";
                reference.GoalData.push_back(goal);
            }
        }
        goals.Init(reference, inventory, time, nullptr, nullptr, nullptr, &achievements);
        goals.msgIDTestIDReflects = game.msgIDTestIDReflects();
        goals.ManualStart(false);
    }

    void Round() {
        for (int i = 0; i < GoalsBenchMessages; ++i) {
            const std::size_t t = static_cast<std::size_t>(i % GoalsBenchTests);
            if (t < 20)
                M::MessagePost<>::Instance().Broadcast(messages[t]);
            else
                M::MessagePost<int>::Instance().Broadcast(messages[t], 1);
        }
    }
};

void GoalMessages(benchmark::State& state) {
    GoalsBenchWorld world;
    for (auto _ : state) world.Round();
    if (world.inventory.GetCounterOfTestID(world.goals.GoalsDetails().front().testID) <= 0)
        state.SkipWithError("the goals did not count");
    state.SetItemsProcessed(state.iterations() * GoalsBenchMessages);
    bench::nanosecondsAtMost(state, 5e6, {{20.0, "GoalMessagesBareLoop"}});
}
BENCHMARK(GoalMessages);

// The yardstick: the same counters bumped in a map, each compared with its ten targets.
void GoalMessagesBareLoop(benchmark::State& state) {
    std::map<std::string, float> counters;
    std::vector<std::string> tests;
    for (int t = 0; t < GoalsBenchTests; ++t) tests.push_back("test" + std::to_string(t));
    std::vector<int> targets;
    for (int g = 0; g < GoalsBenchGoalsPerTest; ++g) targets.push_back(1000000000 + g);
    for (auto _ : state) {
        int met = 0;
        for (int i = 0; i < GoalsBenchMessages; ++i) {
            float& counter = counters[tests[static_cast<std::size_t>(i % GoalsBenchTests)]];
            counter += 1.0f;
            for (const int target : targets) met += static_cast<int>(counter) >= target;
        }
        benchmark::DoNotOptimize(met);
    }
    state.SetItemsProcessed(state.iterations() * GoalsBenchMessages);
}
BENCHMARK(GoalMessagesBareLoop);

}  // namespace
