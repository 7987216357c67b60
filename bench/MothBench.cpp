// 300 butterflies living in the shipped garden: the headless game boots to the game scene once, every
// room is opened, and the marker manager makes the butterflies as play does, so each has its real
// collaborators (the movement controller, the entity animator over the skeletal player, the toasts).
// Half have their yield ready, so the frames hold hovering, flights between rooms and to perches,
// perching, the ready coin and the wall-clock timers' refresh. One iteration is one frame of the engine
// (1/60 s). A frame of the garden without butterflies is the yardstick; the goal is the whole frame with
// the 300 under 1 ms on one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Goal.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "game/Entities/MothEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "Groundwell/Core/TimeManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/RoomManager.h"

namespace {

namespace fs = std::filesystem;
using Glissom::Entities::MothEntity;

constexpr int kButterflies = 300;
constexpr double kFrame = 1.0 / 60.0;

struct LivingGarden {
    fs::path root;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<Glissom::Injection::HeadlessGame> game;
    std::vector<MothEntity*> moths;
    std::string error;

    explicit LivingGarden(int butterflies) {
        std::string pattern = (fs::temp_directory_path() / "glissom-moths-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "no temporary folder";
            return;
        }
        root = pattern;
        eng::Engine::Options options;
        options.deterministic = true;
        options.echoLogToStderr = false;
        options.dataFolder = root;
        options.contentFolder = GLISSOM_CONTENT_DIR;
        engine = std::make_unique<eng::Engine>(options);
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        game = std::make_unique<Glissom::Injection::HeadlessGame>(Glissom::Injection::HeadlessGame::Options{});
        if (!game->Build() || !game->RunToGameScene(60.0)) {
            error = "the boot did not reach the game scene";
            return;
        }
        auto* context = engine->sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        eng::Container* scene = context != nullptr ? context->SceneContainer() : nullptr;
        if (scene == nullptr) {
            error = "no game scene container";
            return;
        }
        auto& rooms = scene->resolve<VerrinGamePlatform::Managers::RoomManager>();
        std::vector<std::string> closed;
        for (const auto& room : rooms.GetRoomMap())
            if (!room->IsOpen) closed.push_back(room->RoomID);
        for (const std::string& room : closed) rooms.OnRoomOpenedHandle(room);
        const auto species = scene->resolve<VerrinGamePlatform::Data::Reference>().GetAllSpeciesIDs(false);
        if (species.empty()) {
            error = "no species";
            return;
        }
        auto& markers = scene->resolve<Glissom::Managers::GameMarkerManager>();
        const auto& open = rooms.GetRoomMap();
        for (int i = 0; i < butterflies; ++i) {
            const auto& room = open[static_cast<std::size_t>(i) % open.size()];
            const eng::Vector3 at = room->Position3D;
            auto* made = dynamic_cast<MothEntity*>(markers.CreateNewMoth(
                at, species[static_cast<std::size_t>(i) % species.size()], 0.0f, std::nullopt, std::nullopt, 9000 + i));
            if (made == nullptr) {
                error = "no butterfly made";
                return;
            }
            moths.push_back(made);
        }
        engine->tick(kFrame);
        // Half are ready to pay: they head for the perches and stay there; the others wait their
        // species' time from now.
        auto& reference = scene->resolve<VerrinGamePlatform::Data::Reference>();
        const std::int64_t now = scene->resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp();
        for (std::size_t i = 0; i < moths.size(); ++i) {
            MothEntity& moth = *moths[i];
            const bool ready = i % 2 == 0;
            moth.waitTime = reference.GetWaitTimeForSpecies(moth.data.speciesIdentifier.value_or(""), moth.data.currLevel);
            moth.data.lastTimeStamp = ready ? 0 : now;
            moth.UpdateTimeLeft();
        }
        // Let the garden settle into its mix of hovering, flying and perching.
        for (int frame = 0; frame < 600; ++frame) engine->tick(kFrame);
    }

    ~LivingGarden() {
        game.reset();
        engine.reset();
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
};

void Run(benchmark::State& state, int butterflies) {
    LivingGarden garden(butterflies);
    if (!garden.error.empty()) {
        state.SkipWithError(garden.error.c_str());
        return;
    }
    for (auto _ : state) garden.engine->tick(kFrame);
    int flying = 0, perching = 0, hovering = 0;
    for (const MothEntity* moth : garden.moths) {
        flying += moth->IsFlying() ? 1 : 0;
        perching += moth->IsPerching() ? 1 : 0;
        hovering += moth->IsHovering() || moth->IsPreHovering() ? 1 : 0;
    }
    state.counters["flying"] = flying;
    state.counters["perching"] = perching;
    state.counters["hovering"] = hovering;
}

void GardenFrameWithoutButterflies(benchmark::State& state) { Run(state, 0); }
BENCHMARK(GardenFrameWithoutButterflies)->Unit(benchmark::kMicrosecond);

void GardenFrameWithThreeHundredButterflies(benchmark::State& state) {
    Run(state, kButterflies);
    bench::nanosecondsAtMost(state, 1e6);
}
BENCHMARK(GardenFrameWithThreeHundredButterflies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
