// A wisp event's scene in the garden: 20 floating wisps, the wisp mother (ready, her state read every
// frame, floating) and the garden character, each made from its shipped template in an engine of its
// own, without rules (what the wisps and the mother ask of them per frame is a read of the save). One
// iteration is one frame (1/60 s). The yardstick is the same engine with as many plain components, each
// moving its object by the same eased float every frame: the least the scene can cost. Goals: under 100 µs a
// frame and at most 3 times the yardstick; no allocation once the scene floats (counted over 10 s of frames,
// which take in every float's new leg).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/Goal.h"
#include "bench/Main.h"
#include "bench/QuietEngine.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/MiniEventGardenCharacter.h"
#include "game/Entities/MiniEventWispCharacter.h"
#include "game/Entities/WispBabyEntity.h"
#include "platform/Entities/MiniEventEntity.h"

namespace {

constexpr int kWisps = 20;
constexpr double kSceneFrame = 1.0 / 60.0;
const char* const kYardstick = "BM_WispSceneYardstick";

using Glissom::Entities::MiniEventGardenCharacter;
using Glissom::Entities::MiniEventWispCharacter;
using Glissom::Entities::WispBabyEntity;
using VerrinGamePlatform::Entities::MiniEventCharacter;
using VerrinGamePlatform::Entities::MiniEventEntity;

// The yardstick's float: the same eased leg, stepped by hand each frame.
class PlainFloat : public eng::Component {
protected:
    void onStart() override { startRoutine(Float()); }

private:
    eng::Routine Float() {
        eng::Rng& random = eng::Rng::shared();
        for (;;) {
            const eng::Vector3 from = sceneObject().transform().position();
            const float toX = random.range(-0.75f, 0.75f), toY = random.range(-0.75f, 0.75f);
            for (float elapsed = 0.0f; elapsed < 2.0f;) {
                elapsed += eng::engine().time().delta;
                const float k = ::Easing::Sinusoidal::InOut(std::min(elapsed / 2.0f, 1.0f));
                sceneObject().transform().setPosition(
                    {from.x + (toX - from.x) * k, from.y + (toY - from.y) * k, from.z});
                co_yield nullptr;
            }
        }
    }
};

void Settle(eng::Engine& engine) {
    for (int frame = 0; frame < 120; ++frame) engine.tick(kSceneFrame);
}

void BM_WispSceneFrame(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    eng::SceneObject& event = engine.createObject("MiniEventEntity");
    MiniEventEntity::Template(
        [](eng::SceneObject& o) -> MiniEventCharacter& { return o.addComponent<MiniEventGardenCharacter>(); },
        [](eng::SceneObject& o) -> MiniEventCharacter& { return MiniEventWispCharacter::Build(o); })
        .build(event);
    auto& entity = *event.getComponent<MiniEventEntity>();
    auto* mother = dynamic_cast<MiniEventWispCharacter*>(entity._wispCharacter.get());
    auto* garden = dynamic_cast<MiniEventGardenCharacter*>(entity._gardenCharacter.get());
    mother->Init(nullptr, nullptr, nullptr, nullptr);
    engine.tick(kSceneFrame);
    entity.SetCharacter(mother);
    // Both characters stand in the garden: the garden one beside the mother.
    garden->sceneObject().setActive(true);
    garden->Setup(entity);
    std::vector<eng::Ref<WispBabyEntity>> wisps;
    for (int i = 0; i < kWisps; ++i) {
        eng::SceneObject& object = engine.createObject("WispBaby");
        WispBabyEntity::Template().build(object);
        auto& wisp = *object.getComponent<WispBabyEntity>();
        wisp.data.speciesIdentifier = "0" + std::to_string(i % 5 + 1);
        wisp.data.entityType = "wispBaby";
        object.transform().setLocalPosition(
            {static_cast<float>(i % 5) * 3.0f, static_cast<float>(i / 5) * 3.0f, -75.0f});
        wisp.InitOwn(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        wisps.emplace_back(wisp);
    }
    Settle(engine);
    int floating = 0;
    for (const eng::Ref<WispBabyEntity>& wisp : wisps)
        floating += wisp.get() != nullptr && wisp.get()->Floating();
    if (floating != kWisps || mother->CurrentState() != MiniEventWispCharacter::State::READY_TO_GIVE_BIRTH) {
        state.SkipWithError("the scene did not settle: the wisps float and the mother is ready");
        return;
    }
    const int frames = bench::Smoke() ? 60 : 600;
    const long allocations = bench::AllocationsOverFrames(engine, frames, kSceneFrame);
    for (auto _ : state) engine.tick(kSceneFrame);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    if (allocations > 0) state.SkipWithError("the floating scene allocates");
    bench::nanosecondsAtMost(state, 100'000, {{3.0, kYardstick}});
}
BENCHMARK(BM_WispSceneFrame)->Unit(benchmark::kMicrosecond);

void BM_WispSceneYardstick(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    for (int i = 0; i < kWisps + 2; ++i) engine.createObject("Plain").addComponent<PlainFloat>();
    Settle(engine);
    for (auto _ : state) engine.tick(kSceneFrame);
}
BENCHMARK(BM_WispSceneYardstick)->Unit(benchmark::kMicrosecond);

}  // namespace
