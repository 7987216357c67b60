// The missions' availability refresh the book and the unlock run: every mission of every group checked
// against the flag lists of the butterflies until one can fly it. 200 missions in 20 groups over 300
// butterflies, each mission asking for two flags that one butterfly in fifteen carries. The rules run
// over the real collection manager and registry; the player inventory is left out (its part is one count
// lookup a mission). Goal: under 5 ms a refresh on one core, and within 4 times a bare loop doing the same
// flag searches over the same lists.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/MiscItem.h"
#include "platform/Data/MissionItem.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
constexpr int kMissionCount = 200;
constexpr int kButterflyCount = 300;

struct MissionGarden {
    eng::Engine engine{bench::QuietEngine()};
    VerrinGamePlatform::Data::Reference reference;
    Quorrel::Groundwell::Managers::TimeManager time;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    M::MiscManager misc;
    M::PlayerInventory inventory;
    M::EntityManager registry;
    M::CollectionManager rules;
    M::MissionManager missions;
    std::vector<std::vector<std::string>> missionFlags;

    MissionGarden() {
        auto unlock = std::make_shared<VerrinGamePlatform::Data::MiscItem>();
        unlock->id = 1;
        unlock->key = "cycMssnUnlckScr";
        unlock->value = "0";
        misc.ApplyValues({unlock}, {});
        registry.Init(reference, &rules, nullptr);
        rules.Init(inventory, reference, misc, registry, analytics, nullptr, nullptr, nullptr, &missions);
        for (int i = 0; i < kButterflyCount; ++i) {
            auto& butterfly =
                engine.createObject("butterfly").addComponent<VerrinGamePlatform::Entities::GameEntity>();
            butterfly.data.entityType = "butterfly";
            butterfly.data.speciesIdentifier = "A0" + std::to_string(i % 9);
            butterfly.data.GUID = "g" + std::to_string(1000 + i);
            butterfly.data.currLevel = i % 5;
            registry.AddEntityToEntityList(butterfly);
        }
        for (int i = 0; i < kMissionCount; ++i) {
            auto row = std::make_shared<VerrinGamePlatform::Data::MissionItem>();
            row->id = "mission_" + std::to_string(1000 + i);
            row->groupID = 1 + i / 10;
            row->forceCost = 5;
            row->time = 1.0f;
            row->chanceBase = 1 + i % 5;
            // A level and a species that one butterfly in fifteen has.
            row->restrictFlags = {"LEVEL4", "A0" + std::to_string(8 - i % 3)};
            missionFlags.push_back(row->restrictFlags);
            reference.MissionData.push_back(row);
        }
        rules.UpdateEntityFlagList(true, true);
        missions.Init(reference, time, misc, nullptr, nullptr, &rules, registry, nullptr, analytics, nullptr);
        missions.FetchMissionDetails();
    }
};

void MissionAvailabilityRefresh(benchmark::State& state) {
    MissionGarden garden;
    for (auto _ : state) garden.missions.UpdateAllMissionsAvailability(true);
    int available = 0;
    for (const auto& [id, detail] : garden.missions.MissionDetails())
        available += detail.IsRestricted ? 0 : 1;
    if (available != kMissionCount) state.SkipWithError("every mission should have a butterfly");
    state.SetItemsProcessed(state.iterations() * kMissionCount);
    bench::nanosecondsAtMost(state, 5e6, {{4.0, "MissionFlagSearchLoop"}});
}
BENCHMARK(MissionAvailabilityRefresh);

// The yardstick: the same searches, mission by mission, over copies of the same flag lists.
void MissionFlagSearchLoop(benchmark::State& state) {
    MissionGarden garden;
    std::vector<std::vector<std::string>> lists;
    for (const auto* entity : garden.registry.GetAllEntities())
        lists.push_back(garden.rules.GetFullFlags(entity->data, false));
    for (auto _ : state) {
        int available = 0;
        for (const auto& wanted : garden.missionFlags)
            available += std::any_of(lists.begin(), lists.end(), [&](const std::vector<std::string>& flags) {
                return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& flag) {
                    return std::find(flags.begin(), flags.end(), flag) != flags.end();
                });
            });
        benchmark::DoNotOptimize(available);
    }
    state.SetItemsProcessed(state.iterations() * kMissionCount);
}
BENCHMARK(MissionFlagSearchLoop);

}  // namespace
