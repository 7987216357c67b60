// The nectar pick-up check a dragged butterfly runs every frame: 20 pollen flowers of 50 landed clumps
// each, scattered over a wide garden, and a butterfly over none of them, so every clump is looked at. Goal:
// under 20 µs a call on one core, and within 40 times a bare loop over the same 1,000 points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/PollenManager.h"

namespace {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::PollenManager;

constexpr int kFlowers = 20;
constexpr int kClumps = 50;

struct Garden {
    eng::Engine engine{bench::QuietEngine()};
    PollenManager rules;
    std::vector<eng::Vector3> points;
    GameEntity* butterfly = nullptr;

    Garden() {
        std::mt19937 random(5150u);
        std::uniform_real_distribution<float> x(0.0f, 200.0f);
        std::uniform_real_distribution<float> y(0.0f, 100.0f);
        for (int f = 0; f < kFlowers; ++f) {
            auto& flower = engine.createObject("flower").addComponent<GameEntity>();
            flower.data.entityType = "hdFlower";
            for (int c = 0; c < kClumps; ++c) {
                auto& clump = engine.createObject("clump").addComponent<GameEntity>();
                clump.storedNectarTarget = 1 + c % 5;
                const eng::Vector3 at{x(random), y(random), -1.0f};
                clump.sceneObject().transform().setPosition(at);
                points.push_back(at);
                rules.AddPollenToFlower(flower, clump);
            }
        }
        butterfly = &engine.createObject("butterfly").addComponent<GameEntity>();
        butterfly->data.entityType = "butterfly";
        butterfly->sceneObject().transform().setLocalPosition({-50.0f, -50.0f, 0.0f});
    }
};

void CheckPickupOverTwentyFlowers(benchmark::State& state) {
    Garden garden;
    for (auto _ : state) garden.rules.CheckPickupWithEntity(*garden.butterfly);
    state.SetItemsProcessed(state.iterations() * kFlowers * kClumps);
    bench::nanosecondsAtMost(state, 20e3, {{40.0, "BareDistanceLoop"}});
}
BENCHMARK(CheckPickupOverTwentyFlowers);

// The yardstick: the distance test alone over the same points.
void BareDistanceLoop(benchmark::State& state) {
    Garden garden;
    const eng::Vector3 p{-50.0f, -50.0f, 0.0f};
    for (auto _ : state) {
        int near = 0;
        for (const eng::Vector3& at : garden.points) {
            const float dx = p.x - at.x;
            const float dy = p.y - at.y;
            near += std::sqrt(dx * dx + dy * dy) <= 2.0f ? 1 : 0;
        }
        benchmark::DoNotOptimize(near);
    }
    state.SetItemsProcessed(state.iterations() * kFlowers * kClumps);
}
BENCHMARK(BareDistanceLoop);

}  // namespace


