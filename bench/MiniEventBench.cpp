// The mini-event reward path and the slow update's counter.
// Goal: counting the 16 nodes of a path whose saved points span 1,000 prestige cycles under 1 ms, and no
// slower than walking those cycles one by one in a plain loop; the counter that runs the slow update
// every 5 s of game time allocates nothing in the frames between (the run stops with an error if it does).
#include <memory>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/MiniEventRewardItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
constexpr int Cycles = 1000;
constexpr int Step = 10;  // node i at (i + 1) x 10 points; a cycle of 160

// A manager over a bare inventory that holds only the mini-event bucket, with a running garden event.
struct Path {
    eng::Engine engine{bench::QuietEngine()};
    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Data::MiniEventTarsuBucket bucket;
    M::PlayerInventory inventory;
    M::MiscManager misc;
    M::CalendarManager calendar;
    M::EntityManager entities;
    Quorrel::Groundwell::Managers::TimeManager time;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    std::unique_ptr<M::MiniEventManager> manager = std::make_unique<M::MiniEventManager>();

    explicit Path(Gatewise::CoroutineManager* runner = nullptr) {
        time.SetEpoch(1767225600);
        for (int i = 0; i < 16; ++i) {
            auto row = std::make_shared<VerrinGamePlatform::Data::MiniEventRewardItem>();
            row->id = i + 1;
            row->eventType = "Garden";
            row->eventDays = 5;
            row->points = Step * (i + 1);
            reference.MiniEventRewardData.push_back(row);
        }
        inventory.SetMiniEventBucket(&bucket);
        auto record = std::make_shared<VerrinGamePlatform::Data::MiniEventData>();
        record->id = "garden";
        record->type = VerrinGamePlatform::Data::MiniEventType::Garden;
        record->startTime = 1767225600 - 10;
        record->endTime = 1767225600 + 5 * 86400;
        bucket.activeMiniEvent = record;
        bucket.rewardData.playerPoints = 16 * Step * Cycles + 35;
        manager->Init(nullptr, reference, inventory, nullptr, nullptr, nullptr, runner, calendar, time,
                      nullptr, nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        manager->InitRewards();
    }
};

void BM_MiniEventPathAchieved(benchmark::State& state) {
    Path path;
    for (auto _ : state) benchmark::DoNotOptimize(path.manager->GetMilestonesAchievedCount(true));
    if (path.manager->GetPrestigeCount() != Cycles) state.SkipWithError("the path counted the wrong cycles");
    bench::nanosecondsAtMost(state, 1'000'000, {{1.0, "BM_PlainCycleWalk"}});
}
BENCHMARK(BM_MiniEventPathAchieved);

// The yardstick: the 16 nodes' cycles walked one by one, as a loop without the manager would.
void BM_PlainCycleWalk(benchmark::State& state) {
    for (auto _ : state) {
        long total = 0;
        for (int node = 0; node < 16; ++node) {
            long left = 16L * Step * Cycles + 35;
            benchmark::DoNotOptimize(left);
            while (left > 0) {
                if (left >= Step * (node + 1)) ++total;
                left -= 16 * Step;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainCycleWalk);

// Frames between two slow updates, with the counter waiting on the shared runner; the same frames without
// it are the yardstick of what the engine itself allocates.
void BM_MiniEventSlowUpdateFrames(benchmark::State& state) {
    Path path;
    eng::Engine& engine = path.engine;
    auto& runner = engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    path.manager = std::make_unique<M::MiniEventManager>();
    path.manager->Init(nullptr, path.reference, path.inventory, nullptr, nullptr, nullptr, &runner,
                       path.calendar, path.time, nullptr, nullptr, path.misc, path.analytics, nullptr,
                       path.entities, nullptr, nullptr, nullptr);
    const double frame = 1.0 / 60.0;
    constexpr int Frames = 240;  // with the settling frames, under the 5 s of a slow update
    for (int warm = 0; warm < 4; ++warm) engine.tick(frame);
    const long withoutCounter = bench::AllocationsOverFrames(engine, Frames, frame);
    long runs = 0, allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The restart's own bookkeeping (the ended routine leaving its list) settles in the first frames.
        path.manager->StartSlowUpdate();
        for (int settle = 0; settle < 10; ++settle) engine.tick(frame);
        state.ResumeTiming();
        allocations += bench::AllocationsOverFrames(engine, Frames, frame);
        ++runs;
    }
    state.counters["allocations_per_frame"] =
        runs > 0 ? static_cast<double>(allocations) / (runs * Frames) : 0.0;
    if (allocations > withoutCounter * runs)
        state.SkipWithError("the slow update's counter allocated between its updates");
    path.manager->StopSlowUpdate();
    path.manager.reset();
}
BENCHMARK(BM_MiniEventSlowUpdateFrames);

}  // namespace
