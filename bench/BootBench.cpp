// The whole boot in one process: engine start, the project container over the shipped configuration,
// the local platform server in memory, the start-up scene, the login (online and version checks, age
// gate, consent, a new guest account, settings, session, user data) and the switch to the game scene.
// Each iteration is a fresh install in a fresh data folder. The saved-garden benchmarks boot a player
// whose save holds a garden, made once before the timing and saved, to the game scene with every
// creature restored: 300 butterflies (under 500 ms on one core), and 1,000 creatures of the mix play
// makes (bench/MixedGarden.h) every room open, under 400 ms; the tear-down of that garden (the game and
// its engine going) under 50 ms. The same boot and tear-down of the saved garden with no creature is the
// yardstick their ratios hold against, so a loaded machine does not decide the verdict.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/Goal.h"
#include "bench/MixedGarden.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/EntityManager.h"

namespace {

namespace fs = std::filesystem;
using bench::EngineIn;
using bench::SceneOf;

void BM_BootToGameScene(benchmark::State& state) {
    const fs::path root = bench::FreshFolder("glissom-boot");
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    int run = 0;
    for (auto _ : state) {
        eng::Engine engine(EngineIn(root / std::to_string(run++)));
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

// The first boot opens the first room as a new player does (the save keeps only a player who has made
// progress); the timed ones leave the garden as the save has it.
Glissom::Injection::HeadlessGame::Options GameOn(const fs::path& server, bool opensFirstRoom) {
    Glissom::Injection::HeadlessGame::Options options{server, nullptr};
    options.opensFirstRoom = opensFirstRoom;
    return options;
}

const std::string& TypeKey(const char* name) {
    return VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at(name);
}

// The creatures the game scene holds now.
std::size_t Creatures(eng::Container& scene, bool butterfliesOnly) {
    auto& entities = scene.resolve<VerrinGamePlatform::Managers::EntityManager>();
    std::size_t count = 0;
    for (const char* type : {"TYPE_BUTTERFLY", "TYPE_EGG", "TYPE_CATERPILLAR", "TYPE_PUPA"}) {
        count += entities.GetEntitiesOfTypeList(TypeKey(type), false).size();
        if (butterfliesOnly) break;
    }
    return count;
}

// A first boot of a new player, who is given the creatures in the game's own way and saved in order:
// butterflies only, or the mix over every room.
std::string MakeSavedGarden(const fs::path& data, const fs::path& server, int creatures, bool mixed) {
    eng::Engine engine(EngineIn(data));
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Glissom::Injection::HeadlessGame game(GameOn(server, true));
    if (!game.Build() || !game.RunToGameScene(60.0)) return "the first boot did not reach the game scene";
    eng::Container* scene = SceneOf(engine);
    if (scene == nullptr) return "no game scene container";
    if (mixed) {
        if (const bench::Made made = bench::MakeCreatures(*scene, creatures); !made.error.empty())
            return made.error;
    } else {
        const auto species = scene->resolve<VerrinGamePlatform::Data::Reference>().GetAllSpeciesIDs(false);
        const auto& rooms = scene->resolve<VerrinGamePlatform::Managers::RoomManager>().GetRoomMap();
        if (species.empty() || rooms.empty()) return "no species or rooms";
        auto& markers = scene->resolve<Glissom::Managers::GameMarkerManager>();
        for (int i = 0; i < creatures; ++i) {
            const auto& room = rooms[static_cast<std::size_t>(i) % rooms.size()];
            if (markers.CreateNewMoth(room->Position3D, species[static_cast<std::size_t>(i) % species.size()],
                                      0.0f, std::nullopt, std::nullopt, 5000 + i) == nullptr)
                return "no butterfly made";
        }
    }
    engine.tick(bench::kFrame);
    if (!game.StopCleanly(60.0)) return "the garden was not saved";
    return {};
}

// A saved garden, made once per benchmark run and removed with it.
struct SavedGarden {
    fs::path root;
    std::string error;
    SavedGarden(int creatures, bool mixed) : root(bench::FreshFolder("glissom-garden-boot")) {
        if (root.empty())
            error = "no temporary folder";
        else
            error = MakeSavedGarden(root / "data", root / "server", creatures, mixed);
    }
    ~SavedGarden() {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
};

struct Booted {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<Glissom::Injection::HeadlessGame> game;
    std::size_t creatures = 0;
    bool reached = false;
};

Booted BootInto(const SavedGarden& garden, bool butterfliesOnly) {
    Booted booted;
    booted.engine = std::make_unique<eng::Engine>(EngineIn(garden.root / "data"));
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    booted.game = std::make_unique<Glissom::Injection::HeadlessGame>(GameOn(garden.root / "server", false));
    booted.reached = booted.game->Build() && booted.game->RunToGameScene(60.0);
    if (eng::Container* scene = booted.reached ? SceneOf(*booted.engine) : nullptr)
        booted.creatures = Creatures(*scene, butterfliesOnly);
    return booted;
}

// The game goes first, then its engine, as the program ends.
void TearDown(Booted& booted) {
    booted.game.reset();
    booted.engine.reset();
}

// Times the boots (teardown false) or only the tear-downs (true) of a saved garden.
void BootSaved(benchmark::State& state, int creatures, bool mixed, bool teardown) {
    SavedGarden garden(creatures, mixed);
    if (!garden.error.empty()) {
        state.SkipWithError(garden.error.c_str());
        return;
    }
    std::size_t restored = 0;
    for (auto _ : state) {
        if (teardown) state.PauseTiming();
        Booted booted = BootInto(garden, !mixed);
        restored = booted.creatures;
        if (!booted.reached || restored != static_cast<std::size_t>(creatures)) {
            if (teardown) state.ResumeTiming();
            state.SkipWithError(booted.reached ? "the garden was not restored whole"
                                               : "the boot did not reach the game scene");
            break;
        }
        if (teardown) {
            state.ResumeTiming();
        } else {
            state.PauseTiming();
        }
        TearDown(booted);
        if (!teardown) state.ResumeTiming();
    }
    state.counters["creatures"] = static_cast<double>(restored);
}

void BM_BootToSavedGardenOfThreeHundredCreatures(benchmark::State& state) {
    bench::nanosecondsAtMost(state, 500e6);
    BootSaved(state, bench::SizeOf(300, 50), false, false);
}
BENCHMARK(BM_BootToSavedGardenOfThreeHundredCreatures)->Unit(benchmark::kMillisecond);

void BM_BootToSavedMixedGarden(benchmark::State& state) {
    const int creatures = bench::SizeOf(state.range(0), std::min<int>(state.range(0), 50));
    BootSaved(state, creatures, true, false);
    if (creatures > 0) bench::nanosecondsAtMost(state, 400e6, {{8.0, "BM_BootToSavedMixedGarden/0"}});
}
BENCHMARK(BM_BootToSavedMixedGarden)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TearDownSavedMixedGarden(benchmark::State& state) {
    const int creatures = bench::SizeOf(state.range(0), std::min<int>(state.range(0), 50));
    BootSaved(state, creatures, true, true);
    if (creatures > 0) bench::nanosecondsAtMost(state, 50e6, {{12.0, "BM_TearDownSavedMixedGarden/0"}});
}
BENCHMARK(BM_TearDownSavedMixedGarden)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
