// The headless game: starts the local platform server, runs the start-up through the login to the game
// scene on the shipped defaults, with a scripted player answering the login, and exits.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Core/Engine.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Injection/Container.h"
#include "game/Injection/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

struct Arguments {
    fs::path dataDir;
    fs::path contentDir;
    bool help = false;
    std::string error;
};

Arguments parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if ((a == "--data-dir" || a == "--content-dir") && i + 1 < argc) {
            (a == "--data-dir" ? args.dataDir : args.contentDir) = argv[++i];
        } else if (a == "--help" || a == "-h") {
            args.help = true;
        } else {
            args.error = "unknown argument: " + std::string(a);
        }
    }
    return args;
}

// The user's data directory, as desktop Linux has it.
fs::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "glissom";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/glissom";
    return fs::current_path() / ".glissom-data";
}

fs::path defaultContentDir() {
    if (fs::exists("content/resources")) return fs::absolute("content");
    return fs::path(GLISSOM_SOURCE_DIR) / "content";
}

void step(const std::string& line) {
    std::printf("[Glissom] %s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = parse(argc, argv);
    if (args.help || !args.error.empty()) {
        if (!args.error.empty()) std::fprintf(stderr, "%s\n", args.error.c_str());
        std::printf("usage: glissom [--data-dir DIR] [--content-dir DIR]\n");
        return args.error.empty() ? 0 : 2;
    }
    if (args.dataDir.empty()) args.dataDir = defaultDataDir();
    if (args.contentDir.empty()) args.contentDir = defaultContentDir();
    std::error_code ec;
    fs::create_directories(args.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot make the data folder %s: %s\n", args.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }

    eng::Engine::Options options;
    // Frames run on the fixed frame time without waiting for the wall clock; network time-outs stay on it.
    options.deterministic = true;
    options.dataFolder = args.dataDir;
    options.contentFolder = args.contentDir;
    eng::Engine engine(options);
    // The app talks to real servers; tests keep the engine's default fake.
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    step("Engine started; data folder " + args.dataDir.string() + ", content " + args.contentDir.string());
    // Nothing is sent anywhere: the analytics stand-in keeps what it would send in the data folder.
    eng::FakeAnalyticsService::current().writeEventsTo("analytics-events.log");

    // The whole game over the local platform server, whose data lives beside the game's, so a second run
    // logs in with the account the first one made.
    Glissom::Injection::HeadlessGame game({args.dataDir / "server", step});
    if (!game.Build()) return 1;
    if (!game.RunToGameScene(120.0)) return 1;
    auto& localisation = game.Project().resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>();
    step("Game started after " + std::to_string(engine.time().frameCount) +
         " frames: " + localisation.GetString("FOUNDATION_READY"));
    step(localisation.GetString("GARDEN_WELCOME"));

    step("Boot complete");
    return 0;
}
