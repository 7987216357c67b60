// The reward page of the mini-event menu.
// Goal: a points change on the open page of 16 nodes (every node redrawn: segment, tints, markers,
// badge, beams) under 100 us, and no more than 8 times the reward rules' own count of the unclaimed
// rewards over the same 16 nodes; no node loads a picture for it (the run stops with an error if one
// does).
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
#include "platform/Data/MiniEventRewardItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/MiniEventRewardPage.h"
#include "platform/UI/MiniEventRewardPathBlock.h"
#include "platform/UI/MiniEventRewardPathNode.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
namespace D = VerrinGamePlatform::Data;
constexpr std::int64_t RewardPageNow = 1767225600;

// A running garden event over a bare inventory holding only the mini-event bucket: 16 nodes 10 points
// apart with an egg, a decoration or SC as gifts, 55 points (five nodes reached, two claimed), and the
// page shown in a menu canvas.
struct RewardPageChanges {
    eng::Engine engine{bench::QuietEngine()};
    D::Reference reference;
    D::MiniEventTarsuBucket bucket;
    M::PlayerInventory inventory;
    M::MiscManager misc;
    M::CalendarManager calendar;
    M::EntityManager entities;
    Quorrel::Groundwell::Managers::TimeManager time;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    M::MiniEventManager manager;
    VerrinGamePlatform::UI::MiniEventRewardPage* page = nullptr;

    RewardPageChanges() {
        time.SetEpoch(RewardPageNow);
        inventory.SetMiniEventBucket(&bucket);
        auto record = std::make_shared<D::MiniEventData>();
        record->id = "garden-2026-01";
        record->type = D::MiniEventType::Garden;
        record->startTime = RewardPageNow - 60;
        record->endTime = RewardPageNow + 5 * 86400;
        bucket.activeMiniEvent = record;
        for (int i = 0; i < 16; ++i) {
            auto row = std::make_shared<D::MiniEventRewardItem>();
            row->id = 100 + i;
            row->eventType = "Garden";
            row->eventDays = 5;
            row->points = 10 * (i + 1);
            reference.MiniEventRewardData.push_back(row);
        }
        std::vector<std::vector<std::string>> gifts;
        for (int i = 0; i < 16; ++i)
            gifts.push_back({i % 3 == 0 ? "egg_101" : i % 3 == 1 ? "101A" : "SC_" + std::to_string(10 * i)});
        bucket.rewardData.rewardContents = gifts;
        bucket.rewardData.playerPoints = 55;
        bucket.rewardData.rewardClaimCounts = std::vector<int>(16, 0);
        bucket.rewardData.rewardClaimCounts[0] = bucket.rewardData.rewardClaimCounts[1] = 1;
        manager.Init(nullptr, reference, inventory, nullptr, nullptr, nullptr, nullptr, calendar, time,
                     nullptr, nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        manager.InitRewards();
        eng::SceneObject& root = eng::UiBuilder::makeRoot(engine.activeScene(), "Menu");
        root.getComponent<eng::UiRect>()->setSizeDelta({1080.0f, 1920.0f});
        page = &VerrinGamePlatform::UI::MiniEventRewardPage::Build(root, "RewardPage");
        page->Init(&manager, nullptr, nullptr, nullptr, &reference, &inventory, nullptr, nullptr, nullptr);
    }
    ~RewardPageChanges() { page->HidePage(); }

    int IconLoads() const {
        int loads = 0;
        for (const auto& node : page->RewaredPathBlock.get()->RewardNodes) loads += node.get()->IconLoads();
        return loads;
    }
    // One point more or less, told as a harvest tells it.
    void PointsChange(int& step) {
        step = -step;
        *bucket.rewardData.playerPoints += step;
        manager.OnPointsChangedAction(step, 0);
    }
};

void BM_MiniEventRewardPagePointsChange(benchmark::State& state) {
    auto changes = std::make_unique<RewardPageChanges>();
    changes->page->ShowPage();
    changes->engine.tick(1.0 / 60.0);
    const int loadsBefore = changes->IconLoads();
    int step = 1;
    for (auto _ : state) changes->PointsChange(step);
    if (changes->IconLoads() != loadsBefore) state.SkipWithError("a points change loaded a node's pictures");
    bench::nanosecondsAtMost(state, 100'000.0, {{8.0, "BM_MiniEventRewardPageRulesCount"}});
}
BENCHMARK(BM_MiniEventRewardPagePointsChange);

// The yardstick: the reward rules counting the unclaimed rewards of the same 16 nodes after the same
// change, with the page hidden.
void BM_MiniEventRewardPageRulesCount(benchmark::State& state) {
    auto changes = std::make_unique<RewardPageChanges>();
    int step = 1;
    for (auto _ : state) {
        changes->PointsChange(step);
        benchmark::DoNotOptimize(changes->manager.GetUnclaimedRewardCount());
    }
}
BENCHMARK(BM_MiniEventRewardPageRulesCount);

}  // namespace
