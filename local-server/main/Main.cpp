// glissom-server: the local platform server and auth server as a program of its own.
//   glissom-server [--data-dir DIR] [--port N] [--api-name NAME]
// Each option's value also comes joined to it: --data-dir=DIR.
// State lives in DIR/glissom-server.sqlite (default: $XDG_DATA_HOME/glissom-server, else
// ~/.local/share/glissom-server); sign-in links of the e-mail flow are appended to DIR/outbox.txt. The
// API name defaults to the one the game speaks. Runs until SIGINT or SIGTERM; `--help` prints the usage
// and exits 0, a wrong argument exits 2, a port that cannot be listened on (one in use) exits 1, and so
// does a data folder another server holds, refused before its database is opened.
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"

namespace {

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return (std::filesystem::path(xdg) / "glissom-server").string();
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return (std::filesystem::path(home) / ".local" / "share" / "glissom-server").string();
    }
    return "glissom-server-data";
}

constexpr const char* kUsage =
    "usage: glissom-server [--data-dir DIR] [--port N] [--api-name NAME] (or --data-dir=DIR, ...)\n";

int usage() {
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    glissom::server::LocalServerSettings settings;
    settings.dataDir = defaultDataDir();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << "  --data-dir DIR   state folder (default " << defaultDataDir()
                      << ")\n  --port N         port on 127.0.0.1 (default: a free one)\n"
                      << "  --api-name NAME  API name of the platform paths (default "
                      << glissom::server::LocalServerSettings{}.apiName << ")\n";
            return 0;
        }
        std::string name = arg;
        std::string value;
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            if (value.empty()) {
                return usage();
            }
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            return usage();
        }
        if (name == "--data-dir") {
            settings.dataDir = value;
        } else if (name == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || port < 0 || port > 65535) {
                return usage();
            }
            settings.port = static_cast<std::uint16_t>(port);
        } else if (name == "--api-name") {
            settings.apiName = value;
        } else {
            return usage();
        }
    }

    // The signals are taken synchronously below, so they are blocked before any thread starts.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const std::string dataDir = settings.dataDir;
    std::optional<glissom::server::LocalServer> made;
    try {
        made.emplace(settings);
    } catch (const std::exception& error) {
        std::cerr << "glissom-server: " << error.what() << "\n";
        return 1;
    }
    glissom::server::LocalServer& server = *made;
    if (!server.start()) {
        std::cerr << "glissom-server: " << server.startError() << "\n";
        return 1;
    }
    std::cout << "glissom-server: platform " << server.platformBase() << ", auth " << server.authBase()
              << ", data in " << dataDir << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    std::cout << "glissom-server: stopping" << std::endl;
    server.stop();
    return 0;
}
