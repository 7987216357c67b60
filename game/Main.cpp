// The headless game: starts the local platform server, runs the start-up through the login to the game
// scene on the shipped defaults, with a scripted player answering the login, and exits. The console shows
// the game's own lines and the log's warnings and errors; the whole log goes to "glissom.log" in the data
// folder (--verbose prints it all). One game runs on a data folder at a time; Ctrl-C stops it in order.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Ads/FakeAdService.h"
#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Store/FakeStoreService.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Launch/CommandLine.h"
#include "game/Launch/DataFolderLock.h"
#include "game/Launch/StopSignal.h"
#include "game/Managers/ScriptedPlayer.h"

namespace {

namespace fs = std::filesystem;
using Glissom::Launch::StopSignal;

constexpr const char* LogFileName = "glissom.log";

fs::path defaultContentDir() {
    if (fs::exists("content/resources")) return fs::absolute("content");
    return fs::path(GLISSOM_SOURCE_DIR) / "content";
}

// The game's own lines: on the console, and in the log among the rest. With the whole log on the
// console they show there once, through the log.
bool verbose = false;
void step(const std::string& line) {
    eng::logInfo("[Glissom] " + line);
    if (verbose) return;
    std::printf("[Glissom] %s\n", line.c_str());
    std::fflush(stdout);
}

// The orderly stop, ending with the status a shell expects of a program that a signal ended.
int stopped(Glissom::Injection::HeadlessGame& game) {
    const int signal = StopSignal::Received();
    step(std::string(StopSignal::Name(signal)) + " received: stopping");
    game.StopCleanly(30.0);
    step("Stopped");
    return 128 + signal;
}

}  // namespace

int main(int argc, char** argv) {
    auto args = Glissom::Launch::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    const fs::path defaultDataDir = Glissom::Launch::DefaultDataDir();
    if (args.help) {
        std::printf("%s", Glissom::Launch::Usage(defaultDataDir, defaultContentDir()).c_str());
        return 0;
    }
    if (!args.error.empty()) {
        std::fprintf(stderr, "glissom: %s\n%s\n", args.error.c_str(), Glissom::Launch::UsageLine);
        return 2;
    }
    verbose = args.verbose;
    if (args.dataDir.empty()) args.dataDir = defaultDataDir;
    // Once, at the start: every file of the run is named from it, whatever the working folder.
    args.dataDir = fs::absolute(args.dataDir);
    if (args.contentDir.empty()) args.contentDir = defaultContentDir();
    std::error_code ec;
    fs::create_directories(args.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "glissom: cannot make the data folder %s: %s\n", args.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // Before anything in the folder is touched, the log file included.
    const Glissom::Launch::DataFolderLock lock(args.dataDir);
    if (!lock.Held()) {
        std::fprintf(stderr, "glissom: %s\n", lock.Refusal().c_str());
        return 1;
    }
    StopSignal::Install();

    eng::Engine::Options options;
    // Frames run on the fixed frame time without waiting for the wall clock; network time-outs stay on it.
    options.deterministic = true;
    options.dataFolder = args.dataDir;
    options.contentFolder = args.contentDir;
    eng::Engine engine(options);
    engine.log().setEchoFilter(verbose ? eng::EchoFilter::Everything : eng::EchoFilter::Problems);
    const fs::path logFile = args.dataDir / LogFileName;
    const bool logged = engine.log().setLogFile(logFile.string());
    if (!logged)
        std::fprintf(stderr, "glissom: cannot write the log file %s: %s; the run goes on without it\n",
                     logFile.c_str(), std::strerror(errno));
    // The app talks to real servers; tests keep the engine's default fake.
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    step("Engine started; data folder " + args.dataDir.string() + ", content " + args.contentDir.string());
    if (logged) step("The whole log goes to " + logFile.string());
    // Nothing is sent anywhere: the analytics stand-in would keep what it is sent in the data folder. No
    // event reaches it yet: the analytics manager sends only with the player's analytics consent, and
    // the game manager's step that hands the privacy choice over is not built.
    eng::FakeAnalyticsService::current().writeEventsTo("analytics-events.log");
    // The store stand-in's device lives only as long as this process, and its order numbers start again
    // each run: without a mark of the run in them, a later run's order would carry an id the save and
    // the server already hold as delivered, and the player would pay for nothing.
    eng::FakeStoreService::current().markOrdersForThisRun();
    // The ad stand-in answers the start, loads and shows by itself, as the ad network would.
    eng::FakeAdService::current().answerAutomatically(true);

    // The whole game over the local platform server, whose data lives beside the game's, so a second run
    // logs in with the account the first one made; the player opens the first room and plays the life
    // cycle there until two butterflies (one more on a later run) have paid their first yields, printing a
    // census each game minute; the game is saved, awaited, before the program ends.
    Glissom::Injection::HeadlessGame::Options gameOptions{args.dataDir / "server", step, &StopSignal::Requested, true,
                                                          true};
    gameOptions.playsStorage = true;
    Glissom::Injection::HeadlessGame game(gameOptions);
    if (!game.Build()) return 1;
    if (StopSignal::Requested()) return stopped(game);
    // The life cycle's game minutes take seconds on the fixed frame time; its wall-clock bound is wide.
    if (!game.RunToGameScene(1800.0)) return StopSignal::Requested() ? stopped(game) : 1;
    auto& localisation = game.Project().resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>();
    step("Game started after " + std::to_string(engine.time().frameCount) +
         " frames: " + localisation.GetString("FOUNDATION_READY"));
    step(game.ClosingText());
    const Glissom::Managers::ScriptedPlayer* player = game.Player();
    const std::string summary = player != nullptr ? player->Summary() : std::string();
    step(summary.empty() ? std::string("Boot complete") : "Run complete: " + summary);
    return 0;
}
