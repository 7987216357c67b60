// The guidance overlay's two hot paths. Following: the tap pointer on a menu button, the arrow on a
// garden creature and the routine pointer drawing a path from a seed to a spot, placed once each, as every
// frame does after the scene's updates; goal under 5 us a frame and no allocation, against a yardstick of
// three plain projections of the same points. Re-resolving: a task list naming all 72 target names, only
// the last live, walked again on a registry change (a target going and coming); goal under 50 us, against
// a yardstick of 72 look-ups in a hash map of the names' texts.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Camera/Camera.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/UiRect.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/Tutorials/GuidanceTargetInScene.h"
#include "platform/Tutorials/GuidanceTargetInUI.h"
#include "platform/Tutorials/GuidanceTargetManager.h"
#include "platform/Tutorials/GuidanceWidgetRoutine.h"

namespace {

using namespace VerrinGamePlatform::Tutorials;

struct Overlay {
    eng::Engine engine{bench::QuietEngine()};
    GuidanceTargetManager targets;
    GuidanceTargetInScene::Factory scene;
    GuidanceTargetInUI::Factory interface;
    eng::Camera* camera = nullptr;
    eng::SceneObject* ui = nullptr;
    GuidancePanel* panel = nullptr;

    Overlay() {
        eng::display().setSize(1080, 1920);
        eng::SceneObject& eye = engine.createObject("Camera");
        camera = &eye.addComponent<eng::Camera>();
        eye.transform().setPosition({0, 0, -20});
        ui = &engine.createObject("Interface");
        ui->addComponent<eng::UiRect>();
        ui->addComponent<eng::Canvas>();
        panel = &GuidancePanel::BuildDefault(*ui);
        panel->Init(targets);
        scene.Init(targets);
        interface.Init(targets);
    }
    GuidanceTargetInScene& World(GuidanceTargetNames name, eng::Vector3 at) {
        eng::SceneObject& entity = engine.createObject("Entity");
        entity.transform().setPosition(at);
        return scene.Create(entity, name);
    }
    GuidanceTargetInUI& Button(GuidanceTargetNames name, eng::Vector3 at) {
        eng::SceneObject& button = ui->createChild("Button");
        button.transform().setPosition(at);
        auto& rect = button.addComponent<eng::UiRect>();
        rect.setSizeDelta({200, 120});
        return interface.Create(rect, name, {10, 0});
    }
};

void BM_GuidanceFollowingThreeWidgets(benchmark::State& state) {
    Overlay overlay;
    GuidanceTargetInUI& button = overlay.Button(GuidanceTargetNames::IncubatorButton, {540, 300, 0});
    GuidanceTargetInScene& creature = overlay.World(GuidanceTargetNames::Caterpillar, {2, 3, 0});
    GuidanceTargetInScene& seed = overlay.World(GuidanceTargetNames::MiniEventSeedBlock, {-1, -2, 0});
    eng::SceneObject& spot = overlay.engine.createObject("Spot");
    spot.transform().setPosition({3, 1, 0});
    seed.LookTarget(spot);
    overlay.panel->SetTasks({{GuidanceTargetNames::Caterpillar, GuidanceActions::Arrow},
                             {GuidanceTargetNames::IncubatorButton, GuidanceActions::Tap}});
    GuidanceWidget& tap = *overlay.panel->GuidanceTap.get();
    GuidanceWidget& arrow = *overlay.panel->GuidanceArrow.get();
    GuidanceWidgetRoutine& routine = *overlay.panel->GuidanceRoutine.get();
    routine.FollowTarget(seed);
    if (tap.Target() != &button || arrow.Target() != &creature)
        state.SkipWithError("the widgets follow nothing");
    // The interface target's first requests report its parked bounds.
    for (int i = 0; i < 8; ++i) tap.Following();
    long allocations = 0, runs = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        tap.Following();
        arrow.Following();
        routine.Following();
        allocations += bench::AllocationCount() - before;
        ++runs;
    }
    state.counters["allocations_per_frame"] = runs > 0 ? static_cast<double>(allocations) / runs : 0.0;
    if (allocations > 0) state.SkipWithError("following allocated");
    bench::nanosecondsAtMost(state, 5000, {{10.0, "BM_GuidanceFollowingYardstick"}});
}
BENCHMARK(BM_GuidanceFollowingThreeWidgets);

// The projections alone: the five screen points the three widgets need.
void BM_GuidanceFollowingYardstick(benchmark::State& state) {
    Overlay overlay;
    const eng::Camera& camera = *overlay.camera;
    eng::Vector3 p{2, 3, 0};
    for (auto _ : state) {
        p.x += 0.0f;
        benchmark::DoNotOptimize(camera.worldToScreenPoint(p));
        benchmark::DoNotOptimize(camera.worldToScreenPoint(p - eng::Vector3{2, 2, 2}));
        benchmark::DoNotOptimize(camera.worldToScreenPoint(p + eng::Vector3{2, 2, 2}));
        benchmark::DoNotOptimize(camera.worldToScreenPoint(eng::Vector3{-1, -2, 0}));
        benchmark::DoNotOptimize(camera.worldToScreenPoint(eng::Vector3{3, 1, 0}));
    }
}
BENCHMARK(BM_GuidanceFollowingYardstick);

std::vector<GuidanceTask> AllNames() {
    std::vector<GuidanceTask> tasks;
    for (std::size_t i = 0; i < GuidanceTargetNameCount; ++i)
        tasks.emplace_back(static_cast<GuidanceTargetNames>(i), GuidanceActions::Tap);
    return tasks;
}

void BM_GuidanceRegistryChange72Names(benchmark::State& state) {
    Overlay overlay;
    GuidanceTargetInScene& last = overlay.World(GuidanceTargetNames::BuyFrogFoodLarge, {0, 0, 0});
    overlay.panel->SetTasks(AllNames());
    for (auto _ : state) {
        // Each change walks the 72 names: the target going (no live one) and coming back (the last).
        last.sceneObject().setActive(false);
        last.sceneObject().setActive(true);
    }
    if (overlay.panel->GuidanceTap.get()->Target() != &last)
        state.SkipWithError("the pointer lost its target");
    bench::nanosecondsAtMost(state, 2 * 50000, {{10.0, "BM_GuidanceRegistryYardstick"}});
}
BENCHMARK(BM_GuidanceRegistryChange72Names);

// Two walks of 72 look-ups by the names' texts in a hash map, the registry's work in its plainest form.
void BM_GuidanceRegistryYardstick(benchmark::State& state) {
    std::unordered_map<std::string, int> registry;
    registry["BuyFrogFoodLarge"] = 1;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < GuidanceTargetNameCount; ++i)
        names.emplace_back(NameOf(static_cast<GuidanceTargetNames>(i)));
    for (auto _ : state) {
        for (int walk = 0; walk < 2; ++walk) {
            int found = 0;
            for (const std::string& name : names) {
                auto it = registry.find(name);
                if (it != registry.end()) found = it->second;
            }
            benchmark::DoNotOptimize(found);
        }
    }
}
BENCHMARK(BM_GuidanceRegistryYardstick);

}  // namespace
