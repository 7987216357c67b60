// The garden mini event's bonus pool.
// Goal: the replay after a restart of a 14-day event cut into 60 s blocks (20,160 blocks drawn from
// block 0) under 10 ms, and no slower than three times the same draws in a plain loop; the 1 s countdown
// allocates nothing in the frames it runs in (the run stops with an error if it does).
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/MiscItem.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
constexpr std::int64_t GardenBenchNow = 1767225600;
constexpr std::int64_t GardenBenchBlock = 60;
constexpr std::int64_t GardenBenchBlocks = 14 * 86400 / GardenBenchBlock;

// The garden's bonus pool over a bare inventory holding only the mini-event bucket, its event begun 14
// days ago; the pack draws are not measured, so its random manager is never asked.
struct GardenBonus {
    eng::Engine engine{bench::QuietEngine()};
    VerrinGamePlatform::Data::Reference reference;
    VerrinGamePlatform::Data::MiniEventTarsuBucket bucket;
    M::PlayerInventory inventory;
    M::MiscManager misc;
    M::CalendarManager calendar;
    M::EntityManager entities;
    M::RandomManager random;
    Quorrel::Groundwell::Managers::TimeManager time;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    Gatewise::CoroutineManager* runner = nullptr;
    M::MiniEventManager manager;
    M::MiniEventGardenSubmanager garden;

    // With the countdown, the shared runner it steps on.
    explicit GardenBonus(bool countdown = false) {
        if (countdown)
            runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
        time.SetEpoch(GardenBenchNow);
        inventory.SetMiniEventBucket(&bucket);
        auto record = std::make_shared<VerrinGamePlatform::Data::MiniEventData>();
        record->id = "garden-2026-01";
        record->type = VerrinGamePlatform::Data::MiniEventType::Garden;
        record->startTime = GardenBenchNow - GardenBenchBlocks * GardenBenchBlock - 30;
        record->endTime = GardenBenchNow + 86400;
        bucket.activeMiniEvent = record;
        std::vector<std::shared_ptr<VerrinGamePlatform::Data::MiscItem>> values;
        for (const auto& [key, value] :
             {std::pair<const char*, const char*>{"GardenEventOnPlantBonusArray", "[5, 10, 20, 40, 80]"},
              {"GardenEventOnPlantNoBonusFrequency", "3"},
              {"GardenEventOnPlantBonusDurationSeconds", "60"}}) {
            auto item = std::make_shared<VerrinGamePlatform::Data::MiscItem>();
            item->key = key;
            item->value = value;
            values.push_back(item);
        }
        misc.ApplyValues(values, {});
        manager.Init(nullptr, reference, inventory, nullptr, nullptr, nullptr, runner, calendar, time,
                     nullptr, nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        garden.Init(manager, misc, reference, inventory, time, nullptr, nullptr, nullptr, entities, nullptr,
                    random, runner, analytics);
    }
};

void BM_MiniEventGardenBonusReplay(benchmark::State& state) {
    GardenBonus bonus;
    for (auto _ : state) {
        bonus.garden.CleanUpOnPlantBonusData();
        bonus.garden.InitialiseOnPlantedBonuses();
        benchmark::DoNotOptimize(bonus.garden.GetCurrentOnPlantBonusType());
    }
    if (bonus.garden.CurrentBonusBlock() != GardenBenchBlocks)
        state.SkipWithError("the replay did not reach the current block");
    bench::nanosecondsAtMost(state, 10'000'000, {{3.0, "BM_PlainBonusDraws"}});
}
BENCHMARK(BM_MiniEventGardenBonusReplay);

// The yardstick: the same seeded draws without replacement from a five-entry pool, in a plain loop.
void BM_PlainBonusDraws(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    eng::Rng rng;
    std::vector<int> pool;
    pool.reserve(6);
    std::string text;
    for (auto _ : state) {
        pool.clear();
        int last = 0;
        for (std::int64_t block = 0; block <= GardenBenchBlocks; ++block) {
            if (block != 0 && block % 3 == 0) continue;
            text = "garden-2026-01-" + std::to_string(block);
            rng.seed(M::RandomManager::StringHash(text));
            if (pool.empty())
                for (int type = 0; type < 5; ++type) pool.push_back(type);
            const int index = rng.range(0, static_cast<int>(pool.size()));
            last = pool[static_cast<std::size_t>(index)];
            pool.erase(pool.begin() + index);
        }
        benchmark::DoNotOptimize(last);
    }
}
BENCHMARK(BM_PlainBonusDraws);

// Frames with the countdown running, one step a second; the same frames without it are the yardstick of
// what the engine itself allocates.
void BM_MiniEventGardenCountdownFrames(benchmark::State& state) {
    auto bonus = std::make_unique<GardenBonus>(true);
    eng::Engine& engine = bonus->engine;
    int told = 0;
    eng::Connection listening = bonus->garden.OnPlantBonusTimeUpdated.connect([&told](int) { ++told; });
    const double frame = 1.0 / 60.0;
    constexpr int Frames = 300;  // five countdown steps
    for (int warm = 0; warm < 4; ++warm) engine.tick(frame);
    const long withoutCountdown = bench::AllocationsOverFrames(engine, Frames, frame);
    long runs = 0, allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bonus->garden.CleanUpOnPlantBonusData();
        listening = bonus->garden.OnPlantBonusTimeUpdated.connect([&told](int) { ++told; });
        bonus->garden.InitialiseOnPlantedBonuses();
        // The runner's own lists take their room at the countdown's first steps; past them it settles.
        for (int settle = 0; settle < 150; ++settle) engine.tick(frame);
        state.ResumeTiming();
        const int toldBefore = told;
        allocations += bench::AllocationsOverFrames(engine, Frames, frame);
        if (told - toldBefore < 4) state.SkipWithError("the countdown did not tell its seconds");
        ++runs;
    }
    state.counters["allocations_per_frame"] =
        runs > 0 ? static_cast<double>(allocations) / (runs * Frames) : 0.0;
    if (allocations > withoutCountdown * runs) state.SkipWithError("the countdown allocated while it ran");
    bonus->garden.CleanUpOnPlantBonusData();
    listening.disconnect();
    bonus.reset();
}
BENCHMARK(BM_MiniEventGardenCountdownFrames);

}  // namespace
