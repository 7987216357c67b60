// The mini event's scene in the garden: what the event's entity, presented and ready with its two
// characters (the platform's neutral ones stand in for the game's), its timer toast counting the free
// pack down, its rays and its points bar, with the mini-event menu open over the garden, adds to a
// garden frame. The garden is the headless game's shipped one with
// every room open (bench/MixedGarden.h), the local server's garden event
// running; no creature, so the frame is the garden's own. The frame without the scene is the same garden
// with the entity's object switched off, timed first; each iteration is then one frame with the scene,
// its time the frame's less the mean frame without it. Goal: under 50 µs more. The allocations per frame
// with and without the scene are told beside it (the countdowns step once a second).
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/MixedGarden.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventPointsProgressBar.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace {

using VerrinGamePlatform::Entities::MiniEventEntity;

// The scene's pieces in the garden, switched on and off together.
struct MiniEventScene {
    eng::Ref<MiniEventEntity> entity;
    eng::Ref<VerrinGamePlatform::UI::StaticInterfaceLayer> root;

    // Found in the garden; false when it has none.
    bool Find(eng::Engine& engine) {
        MiniEventEntity* found = engine.sceneDirector().findFirstActiveComponent<MiniEventEntity>();
        auto* layer =
            engine.sceneDirector().findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
        if (found == nullptr || layer == nullptr) return false;
        entity = eng::Ref<MiniEventEntity>(*found);
        root = eng::Ref<VerrinGamePlatform::UI::StaticInterfaceLayer>(*layer);
        return true;
    }
    void SwitchOff() {
        if (MiniEventEntity* shown = entity.get()) shown->sceneObject().setActive(false);
        if (auto* layer = root.get()) layer->OpenBottomButtons();
    }
    // Back on and presented again, as a resumed event presents itself, and the menu opened over it.
    void SwitchOn() {
        if (MiniEventEntity* shown = entity.get()) {
            shown->sceneObject().setActive(true);
            shown->OnMiniEventStartedHandle(false);
        }
        if (auto* layer = root.get()) layer->OpenMiniEventGardenView();
    }
    bool Ready() const {
        const MiniEventEntity* shown = entity.get();
        return shown != nullptr && shown->IsReady() && shown->GetCharacter() != nullptr;
    }
    bool BarShown() const {
        const MiniEventEntity* shown = entity.get();
        const eng::SceneObject* points = shown != nullptr ? shown->GetPointsCanvas() : nullptr;
        const auto* bar =
            points != nullptr
                ? points->getComponentInChildren<VerrinGamePlatform::UI::MiniEventPointsProgressBar>()
                : nullptr;
        return bar != nullptr && bar->sceneObject().activeInHierarchy();
    }
    bool MenuOpen() const {
        const auto* layer = root.get();
        const eng::SceneObject* current = layer != nullptr ? layer->CurrentLayer() : nullptr;
        return current != nullptr && !layer->ChangingLayer() &&
               current->getComponentInChildren<VerrinGamePlatform::UI::MenuMiniEventView>() != nullptr;
    }
};

std::unique_ptr<bench::LivingGarden>& Current() {
    static std::unique_ptr<bench::LivingGarden> garden;
    return garden;
}
const bool kLetGoAtEnd = bench::AfterBenchmarks([] { Current().reset(); });

// The mean time of a frame, in seconds, over `frames` frames.
double MeanFrameSeconds(eng::Engine& engine, int frames) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine.tick(bench::kFrame);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - begin).count() / frames;
}

void BM_MiniEventSceneFrameExtra(benchmark::State& state) {
    auto& garden = Current();
    if (!garden) garden = std::make_unique<bench::LivingGarden>(0, false);
    if (!garden->error.empty()) {
        state.SkipWithError(garden->error.c_str());
        return;
    }
    eng::Engine& engine = *garden->engine;
    MiniEventScene scene;
    if (!scene.Find(engine)) {
        state.SkipWithError("the garden has no mini-event entity");
        return;
    }
    // A new event presents itself after its delays; let it.
    for (int frame = 0; frame < 1200 && !scene.Ready(); ++frame) engine.tick(bench::kFrame);
    if (!scene.Ready()) {
        state.SkipWithError("the mini-event entity did not become ready");
        return;
    }
    const int frames = bench::Smoke() ? 60 : 600;
    scene.SwitchOff();
    for (int settle = 0; settle < 60; ++settle) engine.tick(bench::kFrame);
    const long allocationsWithout = bench::AllocationsOverFrames(engine, frames, bench::kFrame);
    const double without = MeanFrameSeconds(engine, frames);
    scene.SwitchOn();
    // The toast shows for a moment (5 s) and fades, the rays fade in: past those one-off steps the scene
    // settles.
    for (int settle = 0; settle < 480; ++settle) engine.tick(bench::kFrame);
    if (!scene.Ready()) {
        state.SkipWithError("the mini-event entity was not ready again");
        return;
    }
    if (!scene.BarShown() || !scene.MenuOpen()) {
        state.SkipWithError(!scene.BarShown() ? "the points bar does not show"
                                              : "the mini-event menu did not open");
        return;
    }
    const long allocationsWith = bench::AllocationsOverFrames(engine, frames, bench::kFrame);
    double with = 0;
    long iterations = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine.tick(bench::kFrame);
        const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        with += frame;
        ++iterations;
        state.SetIterationTime(std::max(0.0, frame - without));
    }
    state.counters["frame_without_us"] = without * 1e6;
    state.counters["frame_with_us"] = iterations > 0 ? with / iterations * 1e6 : 0.0;
    // The garden's own allocations drift by about one a frame from one stretch to the next, more than
    // the scene's once-a-second refreshes: the two figures stand beside the goal, without one of their own.
    state.counters["allocations_per_frame_with"] = static_cast<double>(allocationsWith) / frames;
    state.counters["allocations_per_frame_without"] = static_cast<double>(allocationsWithout) / frames;
    bench::nanosecondsAtMost(state, 50'000);
}
BENCHMARK(BM_MiniEventSceneFrameExtra)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
