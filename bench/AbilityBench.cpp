// The ability catalogue in the shipped garden, every room open, with 300 butterflies as play makes them
// (bench/MixedGarden.h), 20 pollen flowers and 50 eggs. Highlighting a target ability ("trlbig1", an
// "OTHER" trail) from a decoration spot lights every entity that may be picked: each asks the trail's
// check, a list over the butterflies; one iteration is the highlight and its end. Re-firing gives every
// butterfly a running trail and fires its flags again, as a load does (the effect object re-attached, the
// effect timer restarted); one iteration fires all 300. Each under 1 ms on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/MixedGarden.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/DecorationEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Effects/EffectManager.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace {

constexpr int kAbilityButterflies = 300;
constexpr int kAbilityFlowers = 20;
constexpr int kAbilityOthers = 50;
constexpr const char* kAbilityTrail = "trlbig1";

// The garden with its flowers and eggs added, and a decoration spot to host the ability.
struct AbilityGarden {
    bench::LivingGarden garden{kAbilityButterflies, false, true};
    eng::Container* scene = nullptr;
    VerrinGamePlatform::Entities::GameEntity* host = nullptr;
    std::string error;

    AbilityGarden() {
        error = garden.error;
        if (!error.empty()) return;
        scene = bench::SceneOf(*garden.engine);
        auto& markers = scene->resolve<Glissom::Managers::GameMarkerManager>();
        const auto& rooms = scene->resolve<VerrinGamePlatform::Managers::RoomManager>().GetRoomMap();
        for (int i = 0; i < kAbilityFlowers + kAbilityOthers; ++i) {
            const eng::Vector3 at = rooms[static_cast<std::size_t>(i) % rooms.size()]->Position3D;
            if (i < kAbilityFlowers)
                markers.CreateNewPollenFlower({at.x, at.y, 5.0f}, "FlowerSpot");
            else
                markers.CreateNewEgg(at, "A01");
        }
        garden.engine->tick(bench::kFrame);
        auto& entities = scene->resolve<VerrinGamePlatform::Managers::EntityManager>();
        const auto& types = VerrinGamePlatform::Constants::VerrinConstants::entityTypes();
        const auto spots = entities.GetEntitiesOfTypeList(types.at("TYPE_DECORATIONSLOT"), false);
        if (spots.empty()) {
            error = "no decoration spot";
            return;
        }
        host = spots.front();
        if (scene->resolve<VerrinGamePlatform::Managers::AbilityManager>().abilityMap.count(kAbilityTrail) ==
            0)
            error = "the trail has no callbacks";
    }
};

void HighlightTargetAbility(benchmark::State& state) {
    AbilityGarden garden;
    if (!garden.error.empty()) {
        state.SkipWithError(garden.error.c_str());
        return;
    }
    auto& abilities = garden.scene->resolve<VerrinGamePlatform::Managers::AbilityManager>();
    auto& inventory = garden.scene->resolve<VerrinGamePlatform::Managers::PlayerInventory>();
    const std::string id = kAbilityTrail;
    for (auto _ : state) {
        abilities.HighlightFunction(*garden.host, id);
        inventory.RemoveEntityUsingAbility();
    }
    state.counters["targets"] = static_cast<double>(
        abilities.abilityMap.at(id)._OnGetLegalEntities(*garden.host)._updatedEntityList.size());
    bench::nanosecondsAtMost(state, 1e6);
}
BENCHMARK(HighlightTargetAbility)->Unit(benchmark::kMicrosecond);

void RefireLoadedButterflies(benchmark::State& state) {
    AbilityGarden garden;
    if (!garden.error.empty()) {
        state.SkipWithError(garden.error.c_str());
        return;
    }
    const std::int64_t now =
        garden.scene->resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp();
    auto& butterflies = garden.garden.made.butterflies;
    for (auto* moth : butterflies) {
        if (!moth->data.effectFlag) moth->data.effectFlag.emplace();
        (*moth->data.effectFlag)[kAbilityTrail] = {3600, now};
    }
    for (auto _ : state) {
        for (auto* moth : butterflies) moth->RefreshAbilities();
        // The loads complete and their objects go, outside the measure, so each round re-attaches afresh.
        state.PauseTiming();
        garden.garden.engine->tick(bench::kFrame);
        for (auto* moth : butterflies)
            VerrinGamePlatform::Effects::EffectManager::RemoveEffectGO(*moth, kAbilityTrail);
        garden.garden.engine->tick(bench::kFrame);
        state.ResumeTiming();
    }
    state.counters["butterflies"] = static_cast<double>(butterflies.size());
    bench::nanosecondsAtMost(state, 1e6);
}
BENCHMARK(RefireLoadedButterflies)->Unit(benchmark::kMicrosecond);

}  // namespace
