// The wisp mini events' bursts.
// Goal: a burst of 10 wisps (drawn from the seeded bag, counted in the save, spread along the camera's
// view and made through the entity registry) under 1 ms, and no slower than 10 times the same seeded
// draws and records in a plain loop.
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "bench/SaveInventory.h"
#include "engine/Camera/Camera.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/WispTables.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
namespace D = VerrinGamePlatform::Data;
constexpr std::int64_t WispBenchNow = 1767225600;
constexpr int WispBenchBurst = 10;

// The wisp rules over a save of their own and a running Capture event, a camera over the garden and a
// creation function that makes a record's entity as the game's would be asked to (here: counted).
struct WispBursts {
    eng::Engine engine{bench::QuietEngine()};
    D::VerrinGameSaveData save;
    bench::SaveInventory inventory{save};
    D::Reference reference;
    M::MiscManager misc;
    M::CalendarManager calendar;
    M::EntityManager entities;
    test::FakeAccountProvider accounts;
    M::RandomManager random;
    Quorrel::Groundwell::Managers::TimeManager time;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    M::MiniEventManager manager;
    M::MiniEventWispSubmanager wisps;
    int made = 0;

    WispBursts() {
        time.SetEpoch(WispBenchNow);
        auto& camera = engine.createObject("Camera").addComponent<eng::Camera>();
        camera.setAspect(0.5f);
        camera.setPosition({0.0f, 0.0f, -30.0f});
        auto record = std::make_shared<D::MiniEventData>();
        record->id = "wisps-2026-01";
        record->type = D::MiniEventType::Capture;
        record->startTime = WispBenchNow - 60;
        record->endTime = WispBenchNow + 86400;
        save.miniEventTarsuBucket.activeMiniEvent = record;
        test::FillWispTables(reference, misc);
        accounts.userGameID = 1000;
        random.Init(inventory, accounts);
        entities.Init(reference, nullptr, nullptr);
        entities.AddEntityCreationFunc("wispBaby", [this](D::EntityDataItem& data) {
            made += data.speciesIdentifier ? 1 : 0;
            return nullptr;
        });
        manager.Init(nullptr, reference, inventory, nullptr, nullptr, nullptr, nullptr, calendar, time,
                     nullptr, nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        wisps.Init(manager, misc, reference, inventory, time, nullptr, nullptr, nullptr, entities, nullptr,
                   nullptr, nullptr, random);
        wisps.InitEvent(true);
    }
};

void BM_WispBurstOfTen(benchmark::State& state) {
    WispBursts bursts;
    if (!bursts.wisps.Active) state.SkipWithError("the wisp rules did not start");
    for (auto _ : state) {
        bursts.wisps.QueueWisps(WispBenchBurst);
        bursts.wisps.SpawnQueuedWisps();
        // The garden empties again, so every burst starts from the same counts.
        for (int kind = 0; kind < M::MiniEventWispSubmanager::WISP_KIND_COUNT; ++kind)
            while (bursts.wisps.GetWispNum(kind) > 0)
                bursts.wisps.RemoveWisp(bursts.wisps.WispIDs[static_cast<std::size_t>(kind)], false);
    }
    if (bursts.made != static_cast<int>(state.iterations()) * WispBenchBurst)
        state.SkipWithError("a burst did not make ten wisps");
    bench::nanosecondsAtMost(state, 1'000'000, {{10.0, "BM_PlainWispDraws"}});
}
BENCHMARK(BM_WispBurstOfTen);

// The yardstick: ten seeded draws without replacement from a bag of the same size, each written into a
// record with its position, in a plain loop.
void BM_PlainWispDraws(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    eng::Rng rng;
    std::vector<int> bag;
    bag.reserve(16);
    std::uint32_t counter = 0;
    for (auto _ : state) {
        rng.seed(static_cast<std::int32_t>(1000u + 77u + ++counter * 100000u));
        int last = 0;
        for (int i = 0; i < WispBenchBurst; ++i) {
            if (bag.empty())
                for (int kind : {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4}) bag.push_back(kind);
            const int index = rng.range(0, static_cast<int>(bag.size()));
            D::EntityDataItem record;
            record.speciesIdentifier = "0" + std::to_string(bag[static_cast<std::size_t>(index)] + 1);
            record.SetPos(static_cast<float>(rng.range(0, 20)), 10.0f, -75.0f);
            last += record.speciesIdentifier->size();
            bag.erase(bag.begin() + index);
        }
        benchmark::DoNotOptimize(last);
    }
}
BENCHMARK(BM_PlainWispDraws);

}  // namespace
