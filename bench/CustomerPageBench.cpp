// The customer orders page of a Customer wisp event.
// Goal: a frame of the open page with its three cards cooling down (the timer pass at most every 0.5 s,
// each card's time and price drawn) under 20 us, and no more than four times the same frames with the
// page closed; those frames allocate nothing (the run stops with an error if they do).
#include <memory>
#include <string>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "bench/SaveInventory.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Data/MiniEventCustomerOrder.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/RandomManager.h"
#include "platform/UI/MiniEventCustomerPage.h"
#include "platform/UI/MiniEventOrder.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/WispTables.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
namespace D = VerrinGamePlatform::Data;
constexpr std::int64_t CustomerPageNow = 1767225600;
constexpr double CustomerPageFrame = 1.0 / 60.0;
// A fixed count, well short of the game time in which the cooldowns (two hours) run out: a fast frame
// would otherwise run the scene past what it measures.
constexpr int CustomerPageFramesMeasured = 100000;

// The save's inventory, pricing hurries from the misc values.
class PricedInventory : public bench::SaveInventory {
public:
    PricedInventory(D::VerrinGameSaveData& save, M::MiscManager& misc) : bench::SaveInventory(save) {
        _miscManager = &misc;
    }
};

// The wisp rules over a save of their own and a running Customer event whose three orders were
// re-rolled (two hours to wait), the page on an entity of its own.
struct CustomerPageFrames {
    eng::Engine engine{bench::QuietEngine()};
    D::VerrinGameSaveData save;
    M::MiscManager misc;
    PricedInventory inventory{save, misc};
    D::Reference reference;
    M::CalendarManager calendar;
    M::EntityManager entities;
    test::FakeAccountProvider accounts;
    M::RandomManager random;
    Quorrel::Groundwell::Managers::TimeManager time;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    M::MiniEventManager manager;
    M::MiniEventWispSubmanager wisps;
    VerrinGamePlatform::UI::MiniEventCustomerPage* page = nullptr;

    CustomerPageFrames() {
        time.SetEpoch(CustomerPageNow);
        auto record = std::make_shared<D::MiniEventData>();
        record->id = "customers-2026-01";
        record->type = D::MiniEventType::Customer;
        record->startTime = CustomerPageNow - 60;
        record->endTime = CustomerPageNow + 86400;
        save.miniEventTarsuBucket.activeMiniEvent = record;
        save.miniEventTarsuBucket.orderData.MenuOpened = true;
        test::FillWispTables(reference, misc);
        D::HurryTierItem tier;
        tier.numIterations = 100000;
        tier.seconds = 60;
        misc.miscDict->hurryTiers = {tier};
        accounts.userGameID = 1000;
        random.Init(inventory, accounts);
        entities.Init(reference, nullptr, nullptr);
        entities.AddEntityCreationFunc("wispBaby", [](D::EntityDataItem&) { return nullptr; });
        manager.Init(nullptr, reference, inventory, nullptr, nullptr, nullptr, nullptr, calendar, time,
                     nullptr, nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        wisps.Init(manager, misc, reference, inventory, time, nullptr, nullptr, nullptr, entities, nullptr,
                   nullptr, nullptr, random);
        wisps.InitEvent(false);
        for (int slot = 0; slot < M::MiniEventWispSubmanager::MaxCustomerOrders(); ++slot)
            wisps.ReRollOrder(slot);
        inventory.CompleteTutorial("WISP_TUT_ORDERS");
        eng::SceneObject& entity = engine.createObject("MiniEventEntity");
        page = &VerrinGamePlatform::UI::MiniEventCustomerPage::Build(entity.createChild("CustomerCanvas"));
        page->Init(&wisps, &manager, &time, &inventory, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        page->ManualStart();
    }

    bool Cooling() {
        for (const auto& card : page->GetCustomerOrderObjectList())
            if (card.get() == nullptr || !card.get()->CoolDownActive()) return false;
        return page->PageShowing;
    }
};

void CustomerPageFramesBench(benchmark::State& state, bool shown) {
    auto frames = std::make_unique<CustomerPageFrames>();
    if (shown) frames->page->ShowPage();
    // The engine's and the labels' own room taken first.
    for (int warm = 0; warm < 120; ++warm) frames->engine.tick(CustomerPageFrame);
    if (shown && !frames->Cooling()) {
        state.SkipWithError("the open page does not show three cards cooling down");
        return;
    }
    long allocations = 0;
    const int passesBefore = frames->page->TimerPasses();
    for (auto _ : state) allocations += bench::AllocationsOverFrames(frames->engine, 1, CustomerPageFrame);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (shown && state.iterations() > 60 && frames->page->TimerPasses() == passesBefore)
        state.SkipWithError("the cooldowns were not counted down");
    if (shown && allocations > 0) state.SkipWithError("the open page's frames allocated");
}

void BM_CustomerPageCoolingFrames(benchmark::State& state) {
    CustomerPageFramesBench(state, true);
    bench::nanosecondsAtMost(state, 20'000.0, {{4.0, "BM_CustomerPageClosedFrames/iterations:100000"}});
}
BENCHMARK(BM_CustomerPageCoolingFrames)->Iterations(CustomerPageFramesMeasured);

// The yardstick: the same frames of the same scene with the page closed.
void BM_CustomerPageClosedFrames(benchmark::State& state) {
    CustomerPageFramesBench(state, false);
}
BENCHMARK(BM_CustomerPageClosedFrames)->Iterations(CustomerPageFramesMeasured);

}  // namespace
