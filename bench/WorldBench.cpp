// The world's frame at scale: the headless game in the shipped garden, every room open, with 50, 300 and
// 1,000 creatures of the mix play makes (bench/MixedGarden.h). One iteration is one frame of the engine
// (1/60 s). Busy, half the butterflies are ready and perch, the other half hover and fly between rooms;
// idle, every creature waits (the butterflies perched, the others on their timers). The shipped garden
// has 18 perches, so the branches get a perch for every ready butterfly and a few spare ones in
// proportion to the garden (the garden's own copy of the perch rows): with the shipped ones, 482 of the
// idle garden's 500 butterflies hovered and bobbed, which is flight, not waiting, and the busy garden at
// 1,000 flew and hovered a larger share of its butterflies than at 300.
// Each repetition is the same 1,200 frames of a garden's life at every size, so the sizes are compared
// over the same stretch of it (how many fly and hover changes as the garden lives): 20 s, the period of
// the save loop's forced save, so that every repetition holds the saves a garden makes in that time
// (with 600 frames, every other one held the idle garden's save, and the median fell on one side or the
// other of it by where the first save came). The goals: the frame
// at 1,000 under 1 ms and within 3.5 times the frame at 300 (it grows linearly), and an idle frame at 1,000
// within a fifth of a busy one, since a waiting creature should cost next to nothing. Headless there is no
// camera, so nothing is on screen, no creature is posed (the "onScreen" counter) and no pupa pulses its glow;
// the idle garden seen through a played run's camera is measured beside them. Also the save's pre-save
// step at 300 and 1,000 creatures, which must grow linearly.
#include <benchmark/benchmark.h>

#include <memory>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/MixedGarden.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonSleep.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/CountdownSleep.h"
#include "engine/Scene/RoutineRunner.h"

namespace {

// The frames of one repetition: 20 s at 60 frames a second, the forced save's period (the foundation
// configuration's MinSaveFrequency).
constexpr int kFrames = 1200;

// One garden at a time (one engine per process): kept across the repetitions of a benchmark, and let go
// before the process ends, since its engine must go before the statics it uses.
std::unique_ptr<bench::LivingGarden>& Current() {
    static std::unique_ptr<bench::LivingGarden> garden;
    return garden;
}
const bool kLetGoAtEnd = bench::AfterBenchmarks([] { Current().reset(); });

bench::LivingGarden* GardenOf(int creatures, bool idle, bool seen = false) {
    static int madeCreatures = -1;
    static bool madeIdle = false;
    static bool madeSeen = false;
    auto& garden = Current();
    if (!garden || madeCreatures != creatures || madeIdle != idle || madeSeen != seen) {
        garden.reset();
        garden = std::make_unique<bench::LivingGarden>(creatures, idle, false, seen, true);
        madeCreatures = creatures;
        madeIdle = idle;
        madeSeen = seen;
    }
    return garden.get();
}

// The creatures' skeletons a camera sees now.
int OnScreen(const bench::Made& made) {
    int seen = 0;
    for (const auto* creature : made.creatures)
        if (const eng::Skeleton* skeleton = creature->SkeletalComponent.get())
            seen += skeleton->isVisible() ? 1 : 0;
    return seen;
}

void Run(benchmark::State& state, bool idle, bool seen = false) {
    const int creatures = bench::SizeOf(state.range(0), 50);
    bench::LivingGarden* garden = GardenOf(creatures, idle, seen);
    if (!garden->error.empty()) {
        state.SkipWithError(garden->error.c_str());
        return;
    }
    for (auto _ : state) garden->engine->tick(bench::kFrame);
    int flying = 0, perching = 0;
    for (const auto* moth : garden->made.butterflies) {
        flying += moth->IsFlying() ? 1 : 0;
        perching += moth->IsPerching() ? 1 : 0;
    }
    state.counters["creatures"] = static_cast<double>(garden->made.creatures.size());
    state.counters["flying"] = flying;
    state.counters["perching"] = perching;
    state.counters["routines"] = static_cast<double>(garden->engine->routines().runningCount());
    state.counters["asleep"] = static_cast<double>(garden->engine->routines().sleepingCount());
    state.counters["onScreen"] = OnScreen(garden->made);
    const auto* sleep = garden->engine->state().find<eng::SkeletonSleep>();
    state.counters["posesAsleep"] = sleep != nullptr ? static_cast<double>(sleep->count()) : 0.0;
    // The perched butterflies whose dwell counts down while they sleep.
    const auto* dwells = garden->engine->state().find<eng::CountdownSleep>();
    state.counters["dwellsAsleep"] = dwells != nullptr ? static_cast<double>(dwells->count()) : 0.0;
}

void BM_WorldFrame(benchmark::State& state) {
    Run(state, false);
    if (state.range(0) == 1000) bench::nanosecondsAtMost(state, 1e6, {{3.5, "BM_WorldFrame/300/iterations:1200"}});
}
BENCHMARK(BM_WorldFrame)->Arg(50)->Arg(300)->Arg(1000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_WorldIdleFrame(benchmark::State& state) {
    Run(state, true);
    bench::timeAtMostTimes(state, 0.2, "BM_WorldFrame/1000/iterations:1200");
}
BENCHMARK(BM_WorldIdleFrame)->Arg(1000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The same idle garden seen through the main camera of a played run: what it shows is posed, and every
// creature's skeleton asks whether it is seen. A figure beside the goals, without one of its own.
void BM_WorldIdleFrameSeen(benchmark::State& state) {
    Run(state, true, true);
}
BENCHMARK(BM_WorldIdleFrameSeen)->Arg(1000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The work each save starts with: every entity's record into the save's creature list (the game's
// pre-save handlers). Linear in the garden: at 1,000 creatures at most 4 times the work at 300 (3.3 is
// linear; it was quadratic, one search of the list per entity).
void BM_WorldPreSave(benchmark::State& state) {
    const int creatures = bench::SizeOf(state.range(0), 50);
    bench::LivingGarden* garden = GardenOf(creatures, false);
    eng::Container* scene = garden->error.empty() ? bench::SceneOf(*garden->engine) : nullptr;
    if (scene == nullptr) {
        state.SkipWithError(garden->error.empty() ? "no game scene container" : garden->error.c_str());
        return;
    }
    auto& persistence = scene->resolve<Gatewise::IPersistenceManager>();
    for (auto _ : state) persistence.OnPreSave();
    state.counters["creatures"] = static_cast<double>(garden->made.creatures.size());
    if (creatures == 1000) bench::timeAtMostTimes(state, 4.0, "BM_WorldPreSave/300");
}
BENCHMARK(BM_WorldPreSave)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
