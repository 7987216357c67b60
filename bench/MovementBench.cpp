// 300 entities migrating along curves through a garden of 60 open rooms (a 10 x 6 grid, 6 units apart),
// each starting a new curved migration to a random room the moment it arrives, so the frames include
// route building as play does. One iteration is one frame of the engine (1/60 s), every movement stepped
// by its routine on the shared runner. Goals on one core: the migration half of a frame of 300 moving
// entities under 0.25 ms, and the whole frame, with each entity's skeleton advancing two tracks (a looping
// flap, short actions queued one after another as in play), under 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Animation/AnimationState.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Animation/TrackEntry.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Effects/DragTrailTemplate.h"
#include "platform/Effects/EffectManager.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Entities/GameEntityMovementController.h"
#include "platform/Managers/IEntitySpawnManager.h"
#include "platform/Managers/IPollenManager.h"
#include "platform/Managers/RoomManager.h"

namespace {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Entities::GameEntityMovementController;
using VerrinGamePlatform::Entities::MigrationType;

constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr float kSpacing = 6.0f;
constexpr int kEntities = 300;

// The effect manager has to be given a factory. Create returns a reference and so has no null to
// give back; it throws instead, and a drag started by mistake ends the run rather than adding work
// to the frames.
struct NoTrails : VerrinGamePlatform::Effects::DragTrailTemplate::Factory {
    VerrinGamePlatform::Effects::DragTrailTemplate& Create() override { throw std::logic_error("no drags here"); }
};
// One object fills both of the controller's last two arguments. Its check does nothing, so no
// pick-up work enters the measured time.
struct NoPickups : VerrinGamePlatform::Managers::IPollenManager, VerrinGamePlatform::Managers::IEntitySpawnManager {
    void CheckPickupWithEntity(GameEntity&) override {}
};

// Members are destroyed in reverse order, so the controller goes before the rooms, effects and
// engine it was given. The arrival callbacks hold `this`, so a garden must stay where it was
// built.
struct MigratingGarden {
    eng::Engine engine{bench::QuietEngine()};
    VerrinGamePlatform::Managers::RoomManager rooms;
    NoTrails trails;
    VerrinGamePlatform::Effects::EffectManager effects;
    NoPickups pickups;
    GameEntityMovementController controller;
    // The fixed seed gives each garden the same sequence of draws, which keeps runs comparable.
    std::mt19937 random{2026u};
    std::uniform_int_distribution<int> column{0, kColumns - 1};
    std::uniform_int_distribution<int> row{0, kRows - 1};
    std::vector<GameEntity*> entities;
    std::vector<eng::Skeleton*> skeletons;
    long arrivals = 0;

    explicit MigratingGarden(bool withSkeletons) {
        auto& runner = engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
        auto& touches = engine.createObject("TouchManager").addComponent<Quorrel::Groundwell::TouchManager>();
        rooms.Init(nullptr, nullptr, nullptr, nullptr);
        // After the loops `id` is 61, one past the last room, which is why the opening loop below
        // stops before it.
        int id = 1;
        // Rooms are numbered up each column: g1 is at (0, 0), g2 at (0, 6) and g7 at (6, 0).
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r)
                rooms.AddRoomMarker("g" + std::to_string(id++), {kSpacing * c, kSpacing * r, 0.0f});
        rooms.GenerateInitiateInfo();
        for (int room = 1; room < id; ++room) rooms.OnRoomOpenedHandle("g" + std::to_string(room));
        effects.Init(trails);
        controller.Init(runner, rooms, effects, touches, pickups, pickups);
        engine.tick(1.0 / 60.0);
        for (int i = 0; i < kEntities; ++i) {
            auto& entity = engine.createObject("butterfly").addComponent<GameEntity>();
            // The GUID is the key for starting a migration and for asking about it in Report, so
            // it must be unique. These run from g1000 to g1299, clear of the room names g1 to g60.
            entity.data.GUID = "g" + std::to_string(1000 + i);
            entity.data.entityType = "butterfly";
            entity.sceneObject().transform().setPosition(RandomRoomCentre());
            entities.push_back(&entity);
            if (withSkeletons) AddSkeleton(entity, i);
            Migrate(entity);
        }
    }

    void AddSkeleton(GameEntity& entity, int i) {
        // Built on the first call and shared by every skeleton, in later gardens too.
        static const auto data = [] {
            auto made = std::make_shared<eng::SkeletonData>();
            made->animations = {{"flap", 0.8f}, {"blink", 0.3f}, {"turn", 0.45f}};
            made->slots = {{"body", "body", {}}, {"wing", "wing", {}}};
            return made;
        }();
        auto& skeleton = entity.sceneObject().createChild("AnimationNode").addComponent<eng::Skeleton>();
        skeleton.setData(data);
        // Staggered starts keep the wings out of step: entity 299 starts at 2.99 s, three flaps of
        // 0.8 s and 0.59 s into the fourth.
        skeleton.state().setAnimation(0, "flap", true).trackTime = 0.01f * static_cast<float>(i);
        skeleton.state().setAnimation(1, "blink", false);
        skeleton.state().addAnimation(1, "turn", false, 0.0f);
        skeletons.push_back(&skeleton);
    }

    // Track 1 plays its actions again once its queue has run out.
    void RequeueActions() {
        for (eng::Skeleton* skeleton : skeletons) {
            eng::AnimationState& tracks = skeleton->state();
            const eng::TrackEntry* current = tracks.getCurrent(1);
            // A finished action stays current until another is queued, so the time test alone
            // would queue one more on every call; the empty queue limits it to one. A blink past
            // its 0.3 s queues a turn, and a turn past its 0.45 s a blink.
            if (current != nullptr && tracks.queued(1).empty() && current->trackTime >= current->duration())
                tracks.addAnimation(1, current->name() == "blink" ? "turn" : "blink", false, 0.0f);
        }
    }

    // Braces fix the order of the draws, column before row. The largest, 9 and 5, give (54, 30),
    // the last room's marker. The room drawn may be the one the entity is already in.
    eng::Vector3 RandomRoomCentre() { return {kSpacing * column(random), kSpacing * row(random), 0.0f}; }

    // The arrival callback calls Migrate again, so one call per entity keeps it travelling for the
    // garden's whole life. The callback holds the entity by reference, so entities must not be
    // destroyed while they move.
    void Migrate(GameEntity& entity) {
        controller.MigrateEntity(*entity.data.GUID, entity, 4.0f, true, RandomRoomCentre(),
                                 [this, &entity] {
                                     ++arrivals;
                                     Migrate(entity);
                                 },
                                 MigrationType::CURVE);
    }
};

void Report(benchmark::State& state, const MigratingGarden& garden) {
    int moving = 0;
    for (GameEntity* entity : garden.entities)
        moving += garden.controller.EntityAlreadyInMovement(*entity->data.GUID) ? 1 : 0;
    // Fewer than 270 of the 300 moving marks the run as failed, since a garden come to rest would
    // give a flatteringly low time.
    if (moving < kEntities * 9 / 10) state.SkipWithError("most entities should be moving");
    state.counters["arrivals"] = static_cast<double>(garden.arrivals);
    state.SetItemsProcessed(state.iterations() * kEntities);
}

void MigrateThreeHundredEntitiesAlongCurves(benchmark::State& state) {
    // Built before the loop, so making the rooms, entities and first routes is not timed.
    MigratingGarden garden(false);
    for (auto _ : state) garden.engine.tick(1.0 / 60.0);
    Report(state, garden);
    bench::nanosecondsAtMost(state, 250e3);
}
BENCHMARK(MigrateThreeHundredEntitiesAlongCurves)->Unit(benchmark::kMicrosecond);

void MigrateThreeHundredEntitiesWhileTheirSkeletalTracksAdvance(benchmark::State& state) {
    MigratingGarden garden(true);
    for (auto _ : state) {
        garden.engine.tick(1.0 / 60.0);
        // Inside the timed loop, so the scan of all 300 skeletons counts towards the goal.
        garden.RequeueActions();
    }
    Report(state, garden);
    bench::nanosecondsAtMost(state, 500e3);
}
BENCHMARK(MigrateThreeHundredEntitiesWhileTheirSkeletalTracksAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace
