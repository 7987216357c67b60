// The skeletal player's share of a garden frame: 300 skeletons, each with two tracks playing (a looping
// idle on track 0, a short action re-queued on track 1 whenever it ends, so entries are set, taken over
// and ended as in play), advanced by the engine's frame. Goal: well within the 0.5 ms a frame that the
// garden's 300 migrating entities may take in all.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/Goal.h"
#include "engine/Animation/AnimationState.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Animation/TrackEntry.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"

namespace {

eng::Engine::Options quietEngine() {
    eng::Engine::Options options;
    options.echoLogToStderr = false;
    return options;
}

void SkeletalTracks300Skeletons(benchmark::State& state) {
    eng::Engine engine(quietEngine());
    auto data = std::make_shared<eng::SkeletonData>();
    data->animations = {{"flap", 0.8f}, {"blink", 0.3f}, {"turn", 0.45f}};
    data->slots = {{"body", "body", {}}, {"wing", "wing", {}}};
    std::vector<eng::Skeleton*> skeletons;
    for (int i = 0; i < 300; ++i) {
        auto& skeleton = engine.createObject("moth").addComponent<eng::Skeleton>();
        skeleton.setData(data);
        skeleton.state().setAnimation(0, "flap", true).trackTime = 0.01f * static_cast<float>(i);
        skeleton.state().setAnimation(1, "blink", false);
        skeleton.state().addAnimation(1, "turn", false, 0.0f);
        skeletons.push_back(&skeleton);
    }
    engine.tick(1.0 / 60.0);
    for (auto _ : state) {
        engine.tick(1.0 / 60.0);
        // Track 1 plays its actions again once its queue has run out.
        for (eng::Skeleton* skeleton : skeletons) {
            eng::AnimationState& tracks = skeleton->state();
            const eng::TrackEntry* current = tracks.getCurrent(1);
            if (current != nullptr && tracks.queued(1).empty() && current->trackTime >= current->duration())
                tracks.addAnimation(1, current->name() == "blink" ? "turn" : "blink", false, 0.0f);
        }
    }
    bench::nanosecondsAtMost(state, 250000);
}
BENCHMARK(SkeletalTracks300Skeletons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
