// The headless game: boots the foundation through its composition root on the shipped defaults and exits.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "Groundwell/Core/FoundationCore.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Core/Engine.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Tasks/Task.h"
#include "engine/Time/DateTime.h"
#include "platform-server/Constants.h"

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

// Runs the frame loop until the task ends; false (reported) when it failed or did not end.
bool runToEnd(eng::Engine& engine, const eng::Task<>& task, const std::string& what) {
    engine.runUntil([&] { return task.isCompleted(); });
    if (task.isCompletedSuccessfully()) return true;
    std::string reason = "it did not end";
    if (task.isCompleted()) {
        try {
            task.result();
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    step(what + " failed: " + reason);
    return false;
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
    options.deterministic = false;
    options.dataFolder = args.dataDir;
    options.contentFolder = args.contentDir;
    eng::Engine engine(options);
    // The app talks to real servers; tests keep the engine's default fake.
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    step("Engine started; data folder " + args.dataDir.string() + ", content " + args.contentDir.string());
    // Nothing is sent anywhere: the analytics stand-in keeps what it would send in the data folder.
    eng::FakeAnalyticsService::current().writeEventsTo("analytics-events.log");

    // The project container: the foundation installer with its configuration assets, and the build
    // configuration (bound here until the login library's installer exists).
    using Quorrel::Groundwell::Configuration::ConfigurationAssets;
    Quorrel::Forgewright::BuildConfiguration build;
    Quorrel::Groundwell::Injection::GroundwellGlobalInstaller foundation;
    bool configured =
        ConfigurationAssets::Load("BuildConfiguration", build) &&
        ConfigurationAssets::Load("FoundationConfiguration", foundation.FoundationConfiguration) &&
        ConfigurationAssets::Load("ServerConstants", foundation.ServerConstantsInstance) &&
        ConfigurationAssets::Load("LocalisationConfiguration", foundation.LocalisationConfiguration);
    if (!configured) {
        step("Configuration could not be read");
        return 1;
    }
    eng::Container project;
    project.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
    project.addInstaller(foundation);
    project.build();

    // The bootstrap object hands the server constants to the server library as it is made.
    auto& core = project.resolve<Quorrel::Groundwell::Core::FoundationCore>();
    step("Configuration loaded: " + build.ApplicationName + " build " + std::to_string(build.BuildNumber()) +
         ", server " +
         (build.UseStagingServer() ? Stagehold::Constants::STAGING_SERVER_URL()
                                   : Stagehold::Constants::PRODUCTION_SERVER_URL()));

    // Until the login flow exists, the device's UTC time stands in for the server's.
    auto& clock = project.resolve<Quorrel::Groundwell::Managers::TimeManager>();
    clock.SetEpoch(eng::DateTime::UtcNow().ToUnixSeconds());
    step("Clock set: " + clock.GetCurrentTime().ToString("u"));

    // What the login flow's start-up controller does: the foundation first, the game once logged in.
    if (!runToEnd(engine, core.InitialiseAsync({}), "Foundation initialisation")) return 1;
    step("Foundation initialised: view, settings and core string tables loaded");
    if (!runToEnd(engine, core.StartGame({}), "Game start")) return 1;
    auto& localisation = project.resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>();
    step("Game started after " + std::to_string(engine.time().frameCount) +
         " frames: " + localisation.GetString("FOUNDATION_READY"));
    step(localisation.GetString("GARDEN_WELCOME"));

    step("Boot complete");
    return 0;
}
