// Speed of the scene bookkeeping: an idle frame of a scene of 10,000 objects with two components each,
// of which 300 tick, and destroying many objects in one frame (which should grow linearly).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

namespace {


// The ticking components' own work: one counter step, so the frame's figure is the bookkeeping's.
class Counter : public eng::Component {
public:
    Counter(std::int64_t* count, bool ticking) : count_(count) {
        if (ticking) setTicks(eng::TickUpdate);
    }
    void onUpdate() override { ++*count_; }

private:
    std::int64_t* count_;
};

class Idle : public eng::Component {};

// Objects in chains of `depth` under each root, so walking parent chains would cost something.
void buildScene(eng::Engine& engine, int objects, int ticking, int depth, std::int64_t* count) {
    const int every = ticking > 0 ? objects / ticking : objects + 1;
    eng::SceneObject* parent = nullptr;
    for (int i = 0; i < objects; ++i) {
        eng::SceneObject& object =
            i % depth == 0 ? engine.createObject("root") : parent->createChild("child");
        object.addComponent<Counter>(count, ticking > 0 && i % every == 0 && i / every < ticking);
        object.addComponent<Idle>();
        parent = &object;
    }
}

void IdleFrame10kObjects300Ticking(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    std::int64_t count = 0;
    buildScene(engine, 10000, 300, 20, &count);
    engine.tick(1.0 / 60.0);  // the starts
    count = 0;
    for (auto _ : state) engine.tick(1.0 / 60.0);
    if (count != 300 * static_cast<std::int64_t>(state.iterations())) state.SkipWithError("wrong tick count");
}
BENCHMARK(IdleFrame10kObjects300Ticking)->Unit(benchmark::kMicrosecond);

// Destroys `range(0)` root objects of two components each, in creation order, in one frame.
void DestroyObjectsInOneFrame(benchmark::State& state) {
    const int objects = bench::SizeOf(state.range(0), 1000);
    for (auto _ : state) {
        eng::Engine engine(bench::QuietEngine());
        std::int64_t count = 0;
        buildScene(engine, objects, 0, 1, &count);
        engine.tick(1.0 / 60.0);
        std::vector<eng::SceneObject*> roots;
        for (auto& root : engine.activeScene().rootObjects()) roots.push_back(root.get());
        auto begin = std::chrono::steady_clock::now();
        for (auto* root : roots) root->destroy();
        engine.tick(1.0 / 60.0);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (!engine.activeScene().rootObjects().empty()) state.SkipWithError("objects left");
    }
}
BENCHMARK(DestroyObjectsInOneFrame)
    ->Arg(8000)
    ->Arg(32000)
    ->Arg(64000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The same for children of one parent, whose sibling list is the one that shrinks.
void DestroyChildrenInOneFrame(benchmark::State& state) {
    const int objects = bench::SizeOf(state.range(0), 1000);
    for (auto _ : state) {
        eng::Engine engine(bench::QuietEngine());
        std::int64_t count = 0;
        auto& parent = engine.createObject("parent");
        for (int i = 0; i < objects; ++i) {
            auto& child = parent.createChild("child");
            child.addComponent<Counter>(&count, false);
            child.addComponent<Idle>();
        }
        engine.tick(1.0 / 60.0);
        std::vector<eng::SceneObject*> children;
        for (auto& child : parent.children()) children.push_back(child.get());
        auto begin = std::chrono::steady_clock::now();
        for (auto* child : children) child->destroy();
        engine.tick(1.0 / 60.0);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (parent.childCount() != 0) state.SkipWithError("children left");
    }
}
BENCHMARK(DestroyChildrenInOneFrame)
    ->Arg(32000)
    ->Arg(64000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
