// 300 butterflies living in the shipped garden: the headless game boots to the game scene once, every
// room is opened, and the marker manager makes the butterflies as play does, so each has its real
// collaborators (the movement controller, the entity animator over the skeletal player, the toasts).
// Half have their yield ready, so the frames hold hovering, flights between rooms and to perches,
// perching, the ready coin and the wall-clock timers' refresh (bench/MixedGarden.h). One iteration is
// one frame of the engine (1/60 s). A frame of the garden without butterflies is the yardstick; the goal
// is the whole frame with the 300 under 1 ms on one core.
#include <benchmark/benchmark.h>

#include "bench/Goal.h"
#include "bench/MixedGarden.h"

namespace {

constexpr int kButterflies = 300;

void Run(benchmark::State& state, int butterflies) {
    bench::LivingGarden garden(butterflies, false, true);
    if (!garden.error.empty()) {
        state.SkipWithError(garden.error.c_str());
        return;
    }
    for (auto _ : state) garden.engine->tick(bench::kFrame);
    int flying = 0, perching = 0, hovering = 0;
    for (const auto* moth : garden.made.butterflies) {
        flying += moth->IsFlying() ? 1 : 0;
        perching += moth->IsPerching() ? 1 : 0;
        hovering += moth->IsHovering() || moth->IsPreHovering() ? 1 : 0;
    }
    state.counters["flying"] = flying;
    state.counters["perching"] = perching;
    state.counters["hovering"] = hovering;
}

void GardenFrameWithoutButterflies(benchmark::State& state) { Run(state, 0); }
BENCHMARK(GardenFrameWithoutButterflies)->Unit(benchmark::kMicrosecond);

void GardenFrameWithThreeHundredButterflies(benchmark::State& state) {
    Run(state, kButterflies);
    bench::nanosecondsAtMost(state, 1e6);
}
BENCHMARK(GardenFrameWithThreeHundredButterflies)->Unit(benchmark::kMicrosecond);

}  // namespace
