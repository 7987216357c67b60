// The whole boot in one process: engine start, the project container over the shipped configuration,
// the local platform server in memory, the start-up scene, the login (online and version checks, age
// gate, consent, a new guest account, settings, session, user data) and the switch to the game scene.
// Each iteration is a fresh install in a fresh data folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Runtime/Engine.h"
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

}  // namespace

BENCHMARK_MAIN();
