// The chase petals and fairies at their busiest: 10 petals and 5 seed heads, each head burst into its 15
// seeds (75 in all), drifting, swaying, flipping and flashing, and hit-tested every frame by the spawn
// pools' pick-up check against a garden butterfly dragged across the garden (never onto one, so all 90
// live entities are tested each frame and none goes). One iteration is one frame of the engine (1/60 s).
// Goals on one core: the frame under 0.3 ms, and within 60 times the same frame over 90 bare entities
// that only move, with the same hit test done by a plain loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/ChaseFairyFullEntity.h"
#include "game/Entities/ChaseFairySingleEntity.h"
#include "game/Entities/ChasePetalEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace {

using Glissom::Entities::ChaseFairySingleEntity;
using Glissom::Entities::ChasePetalEntity;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Entities::GameEntity;

constexpr int kChasePetals = 10;
constexpr int kChaseHeads = 5;
constexpr float kChaseFrame = 1.0f / 60.0f;

// Lives long enough for any run: the figures are of a steady garden.
constexpr float kChaseLife = 1e9f;

struct ChaseGarden {
    eng::Engine engine{bench::QuietEngine()};
    Quorrel::Groundwell::Managers::TimeManager time;
    VerrinGamePlatform::Managers::EntityManager registry;
    VerrinGamePlatform::Managers::PlayerInventory inventory;
    VerrinGamePlatform::Managers::RoomManager rooms;
    VerrinGamePlatform::Managers::MiscManager misc;
    VerrinGamePlatform::Managers::EntitySpawnManager pools;
    Glissom::Managers::GameMarkerManager markers;
    std::vector<eng::Ref<GameEntity>> unregistered;
    GameEntity* butterfly = nullptr;
    float drag = 0.0f;

    ChaseGarden() {
        markers.Init(registry, inventory, time, nullptr, nullptr, nullptr, nullptr);
        markers.SetKindFactory("TYPE_CHASEFAIRYSINGLE", [this]() -> GameEntity* {
            eng::SceneObject& object = engine.createObject("ChaseFairySingle");
            ChaseFairySingleEntity::Template().build(object);
            auto& seed = *object.getComponent<ChaseFairySingleEntity>();
            seed.InitOwn(&time, nullptr, nullptr, nullptr);
            unregistered.emplace_back(seed);
            return &seed;
        });
        markers.ManualStart();
        pools.Init(rooms, registry, time, misc, inventory, nullptr, nullptr);
        std::mt19937 random(6133u);
        std::uniform_real_distribution<float> x(0.0f, 60.0f);
        std::uniform_real_distribution<float> y(0.0f, 30.0f);
        for (int i = 0; i < kChasePetals; ++i) {
            auto& petal = Made<ChasePetalEntity>(ChasePetalEntity::Template(), "TYPE_CHASEPETAL",
                                                 {x(random), y(random), 0});
            petal.InitOwn(&time, nullptr, nullptr, nullptr);
        }
        std::vector<ChaseFairyFullEntity*> heads;
        for (int i = 0; i < kChaseHeads; ++i) {
            auto& head = Made<ChaseFairyFullEntity>(ChaseFairyFullEntity::Template(), "TYPE_CHASEFAIRYFULL",
                                                    {x(random), y(random), 0});
            head.InitOwn(&time, nullptr, &markers, nullptr);
            heads.push_back(&head);
        }
        butterfly = &engine.createObject("butterfly").addComponent<GameEntity>();
        butterfly->data.entityType = VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
        Frame();
        // The heads are ready after their half-second fade; each burst takes another half second.
        for (int i = 0; i < 40; ++i) Frame();
        for (ChaseFairyFullEntity* head : heads) {
            butterfly->sceneObject().transform().setPosition(
                head->_seeds->sceneObject().transform().position());
            head->CheckCollision(butterfly);
        }
        for (int i = 0; i < 40; ++i) Frame();
        butterfly->sceneObject().transform().setPosition({0.0f, -40.0f, 0.0f});
    }

    template <class T>
    T& Made(const VerrinGamePlatform::Installers::ObjectTemplate& from, const char* type, eng::Vector3 at) {
        eng::SceneObject& object = engine.createObject(from.name);
        from.build(object);
        auto& entity = *object.getComponent<T>();
        entity.data.entityType = VerrinConstants::entityTypes().at(type);
        entity.data.SetPos(at.x, at.y, at.z);
        object.transform().setPosition(at);
        unregistered.emplace_back(entity);
        return entity;
    }

    // The entities made since the last frame join the registry, where the pick-up check finds them, and
    // live on past the run.
    void Register() {
        for (const auto& made : unregistered)
            if (GameEntity* entity = made.get()) registry.AddEntityToEntityList(*entity);
        unregistered.clear();
        for (auto* entity :
             registry.GetEntitiesOfTypesList({VerrinConstants::entityTypes().at("TYPE_CHASEPETAL"),
                                              VerrinConstants::entityTypes().at("TYPE_CHASEFAIRYSINGLE")},
                                             false))
            if (auto* drifting = dynamic_cast<ChasePetalEntity*>(entity)) drifting->_lifeTimer = kChaseLife;
        for (auto* entity :
             registry.GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_CHASEFAIRYFULL"), false))
            if (auto* head = dynamic_cast<ChaseFairyFullEntity*>(entity)) head->_lifeTimer = kChaseLife;
    }

    // One frame as a drag makes it: the engine steps, then the butterfly moves along the bottom edge of
    // the garden and the pick-up check runs.
    void Frame() {
        engine.tick(kChaseFrame);
        if (!unregistered.empty()) Register();
        drag = std::fmod(drag + 0.2f, 60.0f);
        butterfly->sceneObject().transform().setPosition({drag, -40.0f, 0.0f});
        pools.CheckPickupWithEntity(*butterfly);
    }

    int Live() const {
        return static_cast<int>(
            registry
                .GetEntitiesOfTypesList({VerrinConstants::entityTypes().at("TYPE_CHASEPETAL"),
                                         VerrinConstants::entityTypes().at("TYPE_CHASEFAIRYSINGLE"),
                                         VerrinConstants::entityTypes().at("TYPE_CHASEFAIRYFULL")},
                                        false)
                .size());
    }
};

void ChasePetalsAndFairiesFrame(benchmark::State& state) {
    ChaseGarden garden;
    if (garden.Live() !=
        kChasePetals + kChaseHeads + kChaseHeads * ChaseFairyFullEntity::CHASEFAIRY_NUM_PIECES) {
        state.SkipWithError("the garden does not hold its 10 petals, 5 heads and 75 seeds");
        return;
    }
    for (auto _ : state) garden.Frame();
    state.SetItemsProcessed(state.iterations());
    bench::nanosecondsAtMost(state, 300e3, {{60.0, "BareChaseFrame"}});
}
BENCHMARK(ChasePetalsAndFairiesFrame);

// The yardstick: an engine frame over 90 bare entities that each move a step, and the hit test of all 90
// by a plain loop.
struct BareMover : eng::Component {
    float speed = 1.0f;
    void onStart() override { setTicks(eng::TickUpdate); }
    void onUpdate() override {
        eng::Transform& transform = sceneObject().transform();
        const eng::Vector3 at = transform.position();
        transform.setPosition({at.x + speed * kChaseFrame, at.y, 0.0f});
    }
};

void BareChaseFrame(benchmark::State& state) {
    eng::Engine engine{bench::QuietEngine()};
    std::vector<BareMover*> movers;
    for (int i = 0; i < kChasePetals + kChaseHeads * (1 + ChaseFairyFullEntity::CHASEFAIRY_NUM_PIECES); ++i)
        movers.push_back(&engine.createObject("mover").addComponent<BareMover>());
    engine.tick(kChaseFrame);
    float drag = 0.0f;
    for (auto _ : state) {
        engine.tick(kChaseFrame);
        drag = std::fmod(drag + 0.2f, 60.0f);
        int hits = 0;
        for (const BareMover* mover : movers) {
            const eng::Vector3 at = mover->sceneObject().transform().position();
            hits += std::abs(at.x - drag) < 1.0f && std::abs(at.y + 40.0f) < 1.0f ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareChaseFrame);

}  // namespace
