// The garden page of the mini-event menu.
// Goal: a frame of the page while a seed is dragged over five growing spots (the dragged picture placed
// and its label faded each frame, the spots redrawn every 0.5 s) under 20 us, and no more than four times
// the same frames with the page hidden; those frames allocate nothing (the run stops with an error if
// they do).
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/MiniEventMiscItem.h"
#include "platform/Data/MiniEventSeedItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Data/TutorialBucket.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "platform/UI/MiniEventGardenPage.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
namespace D = VerrinGamePlatform::Data;
constexpr std::int64_t GardenPageNow = 1767225600;

// The garden rules over a bare inventory holding only the mini-event bucket, five legendary seeds
// growing (an hour each) and a common seed in hand; the page shown in a menu canvas. The tutorial bucket
// answers the bonus rules' question.
struct GardenPageFrames {
    eng::Engine engine{bench::QuietEngine()};
    D::Reference reference;
    D::MiniEventTarsuBucket bucket;
    D::TutorialBucket tutorial;
    M::PlayerInventory inventory;
    M::MiscManager misc;
    M::CalendarManager calendar;
    M::EntityManager entities;
    M::RandomManager random;
    Quorrel::Groundwell::Managers::TimeManager time;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    M::MiniEventManager manager;
    M::MiniEventGardenSubmanager garden;
    VerrinGamePlatform::UI::MiniEventGardenPage* page = nullptr;

    GardenPageFrames() {
        time.SetEpoch(GardenPageNow);
        inventory.SetMiniEventBucket(&bucket);
        inventory.SetTutorialBucketData(&tutorial);
        auto record = std::make_shared<D::MiniEventData>();
        record->id = "garden-2026-01";
        record->type = D::MiniEventType::Garden;
        record->startTime = GardenPageNow - 60;
        record->endTime = GardenPageNow + 86400;
        bucket.activeMiniEvent = record;
        bucket.seedData.freePackClaimStamp = GardenPageNow;
        for (const auto& [id, value] : {std::pair<const char*, int>{"fertiliserATimeDeduction", 1800},
                                        {"freeSeedPackCooldown", 28800},
                                        {"seedsPerPack", 3}}) {
            auto row = std::make_shared<D::MiniEventMiscItem>();
            row->id = id;
            row->value = value;
            reference.MiniEventMiscData.push_back(row);
        }
        const auto seedRow = [this](const char* id, int c, int u, int r, int e, int l) {
            auto row = std::make_shared<D::MiniEventSeedItem>();
            row->id = id;
            row->common = c;
            row->uncommon = u;
            row->rare = r;
            row->epic = e;
            row->legendary = l;
            reference.MiniEventSeedData.push_back(row);
        };
        seedRow("points", 10, 20, 40, 80, 160);
        seedRow("growTime", 300, 600, 1200, 2400, 3600);
        seedRow("seedPackA", 55, 25, 12, 6, 2);
        seedRow("seedPackB", 20, 30, 25, 15, 10);
        misc.miscDict = std::make_shared<D::MiscDictionaries>();
        for (const auto& [key, price] :
             {std::pair<const char*, int>{"SEEDPACK_A", 4}, {"SEEDPACK_B", 8}, {"FERTILISER_A", 2}}) {
            D::CustomItemValue value;
            value.key = key;
            value.value = price;
            misc.miscDict->customItemValues.push_back(value);
        }
        manager.Init(nullptr, reference, inventory, nullptr, nullptr, nullptr, nullptr, calendar, time,
                     nullptr, nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        garden.Init(manager, misc, reference, inventory, time, nullptr, nullptr, nullptr, entities, nullptr,
                    random, nullptr, analytics);
        garden.InitEvent(false);
        garden.Active = true;
        for (int spot = 0; spot < 5; ++spot) {
            inventory.MiniEventAddSeed(4);
            garden.PlantSeedOnSpot(spot, 4);
        }
        inventory.MiniEventAddSeed(0);
        eng::SceneObject& root = eng::UiBuilder::makeRoot(engine.activeScene(), "Menu");
        root.getComponent<eng::UiRect>()->setSizeDelta({1080.0f, 1920.0f});
        page = &VerrinGamePlatform::UI::MiniEventGardenPage::Build(root, "GardenPage");
        page->Init(&time, &manager, nullptr, &inventory, nullptr, nullptr, &garden, nullptr, nullptr,
                   nullptr);
    }
    ~GardenPageFrames() { page->HidePage(); }

    bool Dragging() {
        page->ShowPage();
        page->OnDragStarted(0, nullptr);
        return page->IsDragging() && garden.GetNumGrowingPlants() == 5;
    }
};

constexpr double GardenPageFrame = 1.0 / 60.0;
// A fixed count, well short of the seeds' first change of stage (a quarter of their hour): a fast frame
// would otherwise run the scene past what it measures.
constexpr int GardenPageFramesMeasured = 40000;

void GardenPageFramesBench(benchmark::State& state, bool shown) {
    auto frames = std::make_unique<GardenPageFrames>();
    if (shown && !frames->Dragging()) {
        state.SkipWithError("the drag over five growing spots did not start");
        return;
    }
    // The engine's and the labels' own room taken first.
    for (int warm = 0; warm < 120; ++warm) frames->engine.tick(GardenPageFrame);
    long allocations = 0;
    const int refreshesBefore = frames->page->SpotRefreshes();
    // One frame an iteration; a spot refresh every thirty.
    for (auto _ : state) allocations += bench::AllocationsOverFrames(frames->engine, 1, GardenPageFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (shown && state.iterations() > 60 && frames->page->SpotRefreshes() == refreshesBefore)
        state.SkipWithError("the spots were not redrawn");
    if (shown && allocations > 0) state.SkipWithError("the dragging frames allocated");
}

void BM_MiniEventGardenPageDragFrames(benchmark::State& state) {
    GardenPageFramesBench(state, true);
    bench::nanosecondsAtMost(state, 20'000.0, {{4.0, "BM_MiniEventGardenPageHiddenFrames/iterations:40000"}});
}
BENCHMARK(BM_MiniEventGardenPageDragFrames)->Iterations(GardenPageFramesMeasured);

// The yardstick: the same frames of the same scene with the page hidden.
void BM_MiniEventGardenPageHiddenFrames(benchmark::State& state) {
    GardenPageFramesBench(state, false);
}
BENCHMARK(BM_MiniEventGardenPageHiddenFrames)->Iterations(GardenPageFramesMeasured);

}  // namespace
