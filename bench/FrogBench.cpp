// The frog's corner and the bee-fly at work in the shipped garden: the headless game boots to the game
// scene once, every room is opened, a bee-fly hovers and wanders, the frog's cage holds 6 treats and 2
// delicacies (floating in the cage) and 30 frog foods float in the garden, all made by the marker manager
// as play makes them. One iteration is one frame of the engine (1/60 s). The same garden without them is
// the yardstick; the goal is the whole frame with them under 0.2 ms on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Goal.h"
#include "bench/MixedGarden.h"
#include "game/Entities/BeeFlyEntity.h"
#include "game/Entities/FrogEntity.h"
#include "game/Entities/FrogFoodEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace {

constexpr int kFloatingFoods = 30;

void Run(benchmark::State& state, bool withFood) {
    bench::LivingGarden garden(0, true);
    if (!garden.error.empty()) {
        state.SkipWithError(garden.error.c_str());
        return;
    }
    eng::Container* scene = bench::SceneOf(*garden.engine);
    auto& markers = scene->resolve<Glissom::Managers::GameMarkerManager>();
    auto& inventory = scene->resolve<VerrinGamePlatform::Managers::PlayerInventory>();
    auto& entities = scene->resolve<VerrinGamePlatform::Managers::EntityManager>();
    Glissom::Entities::FrogEntity* frog = nullptr;
    for (auto* entity : entities.GetEntitiesOfTypeList("flowerFrog", true))
        if ((frog = dynamic_cast<Glissom::Entities::FrogEntity*>(entity)) != nullptr) break;
    if (frog == nullptr) {
        state.SkipWithError("the garden has no frog");
        return;
    }
    if (withFood) {
        if (dynamic_cast<Glissom::Entities::BeeFlyEntity*>(
                markers.CreateNewBeeFly({0.0f, 0.0f, 0.0f}, "BeeFly")) == nullptr) {
            state.SkipWithError("no bee-fly was made");
            return;
        }
        using VerrinGamePlatform::Managers::SpawnsListType;
        inventory.ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, "FROGFOOD_B", 6);
        inventory.ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, "FROGFOOD_A", 2);
        const auto& rooms = scene->resolve<VerrinGamePlatform::Managers::RoomManager>().GetRoomMap();
        for (int i = 0; i < kFloatingFoods; ++i) {
            const eng::Vector3 room = rooms[static_cast<std::size_t>(i) % rooms.size()]->Position3D;
            const std::string id = i % 3 == 0 ? "FROGFOOD_A" : "FROGFOOD_B";
            inventory.ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, id, 1);
            markers.CreateNewFrogFood(room + eng::Vector3{static_cast<float>(i % 5) - 2.0f, 0.0f, 0.0f}, id);
        }
    }
    // Past the swirl and the growth: every food floats.
    for (int frame = 0; frame < 120; ++frame) garden.engine->tick(bench::kFrame);
    for (auto _ : state) garden.engine->tick(bench::kFrame);
    state.counters["caged"] = static_cast<double>(frog->CagedFood().size());
    state.counters["foods"] = static_cast<double>(entities.GetEntitiesOfTypeList("frogFood", true).size());
    state.counters["beeFlies"] = static_cast<double>(entities.GetEntitiesOfTypeList("beeFly", true).size());
}

void GardenFrameWithoutBeeFlyOrFrogFood(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(GardenFrameWithoutBeeFlyOrFrogFood)->Unit(benchmark::kMicrosecond);

void GardenFrameWithTheBeeFlyTheFrogAndThirtyFloatingFoods(benchmark::State& state) {
    Run(state, true);
    bench::nanosecondsAtMost(state, 2e5);
}
BENCHMARK(GardenFrameWithTheBeeFlyTheFrogAndThirtyFloatingFoods)->Unit(benchmark::kMicrosecond);

}  // namespace
