// Speed of the world's touch path: the 2D ray query over a garden of shapes, and a whole frame of a
// finger dragging over registered entities (the ray query, the priority sort, the handler calls).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/QuietEngine.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "engine/Camera/Camera.h"
#include "engine/Input/Input.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Func.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/EventSystem.h"

namespace {

using Quorrel::Groundwell::CameraManager;
using Quorrel::Groundwell::TouchManager;


class Entity : public eng::Component {
public:
    int presses = 0;
    bool OnDown(eng::Vector2) { return ++presses % 2 == 0; }
    bool OnUp(eng::Vector2) { return true; }
    bool OnDrag(eng::Vector2) { return true; }
};

// A grid of boxes around the origin, 4 units apart, at depths 0 to 9; every tenth one overlaps the
// centre, so the query finds some and the buffer fills.
void garden(eng::Engine& engine, int shapes, TouchManager* touches) {
    for (int i = 0; i < shapes; ++i) {
        eng::SceneObject& object = engine.createObject("entity " + std::to_string(i));
        const bool central = i % 10 == 0;
        object.transform().setPosition({central ? 0.0f : static_cast<float>(i % 40) * 4.0f - 80.0f,
                                        central ? 0.0f : static_cast<float>(i / 40) * 4.0f - 80.0f,
                                        static_cast<float>(i % 10)});
        object.addComponent<eng::BoxShape2>().size = {3, 3};
        if (!touches) continue;
        Entity& e = object.addComponent<Entity>();
        touches->RegisterGameEntityTouches(object, eng::bindFunc(&e, &Entity::OnDown),
                                           eng::bindFunc(&e, &Entity::OnUp),
                                           eng::bindFunc(&e, &Entity::OnDrag), i % 7);
    }
}

void BM_RayQuery(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    garden(engine, static_cast<int>(state.range(0)), nullptr);
    std::array<eng::RayHit2D, 10> hits{};
    const eng::Ray ray({0.5f, 0.5f, -100}, {0, 0, 1});
    for (auto _ : state) benchmark::DoNotOptimize(eng::Physics2D::rayHits2D(ray, hits));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayQuery)->Arg(100)->Arg(1000);

// One frame of a finger moving over the garden: press, then moves, then a release, again and again.
void BM_TouchFrame(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    eng::display().setSize(1000, 1000);
    engine.createObject("camera").addComponent<eng::Camera>().setPosition({0, 0, -100});
    engine.createObject("events").addComponent<eng::EventSystem>();
    auto& cameras = engine.createObject("CameraManager").addComponent<CameraManager>();
    auto& touches = engine.createObject("TouchManager").addComponent<TouchManager>();
    cameras.Init(touches);
    garden(engine, static_cast<int>(state.range(0)), &touches);
    eng::InputScript& script = eng::input().script();
    int frame = 0;
    for (auto _ : state) {
        const float x = 500.0f + static_cast<float>(frame % 8) * 3.0f;
        const eng::TouchPhase phase = frame % 8 == 0   ? eng::TouchPhase::Began
                                      : frame % 8 == 7 ? eng::TouchPhase::Ended
                                                       : eng::TouchPhase::Moved;
        eng::InputFrame input;
        input.touches.push_back({0, {x, 500.0f}, phase});
        script.push(std::move(input));
        engine.tick(1.0 / 60.0);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TouchFrame)->Arg(100)->Arg(1000);

}  // namespace
