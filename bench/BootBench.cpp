// The whole boot in one process: engine start, the project container over the shipped configuration,
// the local platform server in memory, the start-up scene, the login (online and version checks, age
// gate, consent, a new guest account, settings, session, user data) and the switch to the game scene.
// Each iteration is a fresh install in a fresh data folder. The second benchmark boots a player whose
// save holds a garden of 300 butterflies, made once before the timing and saved, to the game scene with
// every one of them restored; the goal is under 500 ms on one core.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "bench/Goal.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/RoomManager.h"
#include "game/Injection/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

void BM_BootToGameScene(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "glissom-boot-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root = pattern;
    int run = 0;
    for (auto _ : state) {
        eng::Engine::Options options;
        options.deterministic = true;
        options.echoLogToStderr = false;
        options.dataFolder = root / std::to_string(run++);
        options.contentFolder = GLISSOM_CONTENT_DIR;
        eng::Engine engine(options);
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        Glissom::Injection::HeadlessGame game({{}, nullptr});
        if (!game.Build() || !game.RunToGameScene(30.0)) {
            state.SkipWithError("the boot did not reach the game scene");
            break;
        }
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_BootToGameScene)->Unit(benchmark::kMillisecond);

constexpr int kSavedCreatures = 300;

eng::Engine::Options EngineIn(const fs::path& data) {
    eng::Engine::Options options;
    options.deterministic = true;
    options.echoLogToStderr = std::getenv("GLISSOM_BENCH_LOG") != nullptr;
    options.dataFolder = data;
    options.contentFolder = GLISSOM_CONTENT_DIR;
    return options;
}

// The first boot opens the first room as a new player does (the save keeps only a player who has made
// progress); the timed ones leave the garden as the save has it.
Glissom::Injection::HeadlessGame::Options GameOn(const fs::path& server, bool opensFirstRoom) {
    Glissom::Injection::HeadlessGame::Options options{server, nullptr};
    options.opensFirstRoom = opensFirstRoom;
    return options;
}

eng::Container* SceneOf(eng::Engine& engine) {
    auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
    return context != nullptr ? context->SceneContainer() : nullptr;
}

// The butterflies the game scene holds now.
std::size_t Butterflies(eng::Container& scene) {
    return scene.resolve<VerrinGamePlatform::Managers::EntityManager>()
        .GetEntitiesOfTypeList(VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_BUTTERFLY"), false)
        .size();
}

// A first boot of a new player, who is given the butterflies in the game's own way and saved in order.
std::string MakeSavedGarden(const fs::path& data, const fs::path& server) {
    eng::Engine engine(EngineIn(data));
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Glissom::Injection::HeadlessGame game(GameOn(server, true));
    if (!game.Build() || !game.RunToGameScene(60.0)) return "the first boot did not reach the game scene";
    eng::Container* scene = SceneOf(engine);
    if (scene == nullptr) return "no game scene container";
    const auto species = scene->resolve<VerrinGamePlatform::Data::Reference>().GetAllSpeciesIDs(false);
    const auto& rooms = scene->resolve<VerrinGamePlatform::Managers::RoomManager>().GetRoomMap();
    if (species.empty() || rooms.empty()) return "no species or rooms";
    auto& markers = scene->resolve<Glissom::Managers::GameMarkerManager>();
    for (int i = 0; i < kSavedCreatures; ++i) {
        const auto& room = rooms[static_cast<std::size_t>(i) % rooms.size()];
        if (markers.CreateNewMoth(room->Position3D, species[static_cast<std::size_t>(i) % species.size()], 0.0f,
                                  std::nullopt, std::nullopt, 5000 + i) == nullptr)
            return "no butterfly made";
    }
    engine.tick(1.0 / 60.0);
    if (!game.StopCleanly(60.0)) return "the garden was not saved";
    return {};
}

void BM_BootToSavedGardenOfThreeHundredCreatures(benchmark::State& state) {
    bench::nanosecondsAtMost(state, 500e6);
    std::string pattern = (fs::temp_directory_path() / "glissom-garden-boot-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root = pattern;
    const fs::path data = root / "data";
    const fs::path server = root / "server";
    if (const std::string error = MakeSavedGarden(data, server); !error.empty()) {
        state.SkipWithError(error.c_str());
        fs::remove_all(root);
        return;
    }
    std::size_t restored = 0;
    for (auto _ : state) {
        eng::Engine engine(EngineIn(data));
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        Glissom::Injection::HeadlessGame game(GameOn(server, false));
        if (!game.Build() || !game.RunToGameScene(60.0)) {
            state.SkipWithError("the boot did not reach the game scene");
            break;
        }
        eng::Container* scene = SceneOf(engine);
        restored = scene != nullptr ? Butterflies(*scene) : 0;
        if (restored != kSavedCreatures) {
            state.SkipWithError("the garden was not restored whole");
            break;
        }
    }
    state.counters["butterflies"] = static_cast<double>(restored);
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_BootToSavedGardenOfThreeHundredCreatures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
