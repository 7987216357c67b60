/*
 * Turns the program's arguments into a CommandLine, and supplies the default data folder and the
 * help text. Parse does not stop at a bad argument: it notes the problem in error and reads on, so
 * a later --help is still seen. Callers therefore check error before relying on the rest, and fill
 * in the defaults for folders left empty.
 */
#include "game/Launch/CommandLine.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace Glissom::Launch {

namespace {

namespace fs = std::filesystem;

// The pointer to member lets one loop fill whichever field a flag names. A new folder flag needs a
// row in the table below and its own mention in UsageLine and Usage, which are written by hand.
struct FolderFlag {
    std::string_view name;
    fs::path CommandLine::*folder;
};

constexpr FolderFlag FolderFlags[] = {{"--data-dir", &CommandLine::dataDir},
                                      {"--content-dir", &CommandLine::contentDir}};

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Keeps the first message only: "--foo --bar" is reported as "unknown argument: --foo".
    auto fail = [&line](std::string message) {
        if (line.error.empty()) line.error = std::move(message);
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::size_t equals = argument.find('=');
        // Without an equals sign, find gives npos and the name is the whole argument. The split is
        // at the first sign, so "--data-dir=/a=b" has the value "/a=b".
        const std::string_view name = argument.substr(0, equals);
        // No value and an empty value are kept apart: "--data-dir=" holds an empty one, so it is
        // refused below instead of taking the next argument.
        const std::optional<std::string_view> attached =
            equals == std::string_view::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
        bool known = false;
        for (const FolderFlag& flag : FolderFlags) {
            if (name != flag.name) continue;
            known = true;
            // The next argument is the value unless it is another flag: "--data-dir --verbose" is a slip.
            std::optional<std::string_view> value = attached;
            // Taking the next argument advances i, so the loop does not read the folder again as
            // an argument. A folder whose name starts with "--" has to be given after an equals
            // sign.
            if (!value && i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
                value = arguments[++i];
            if (!value || value->empty())
                fail(std::string(flag.name) + " needs a folder: " + std::string(flag.name) + " DIR or " +
                     std::string(flag.name) + "=DIR");
            else
                line.*flag.folder = fs::path(*value);
        }
        if (known) continue;
        if (name == "--verbose" || name == "--help" || name == "-h") {
            // Even an empty attached value, as in "--verbose=", is refused.
            if (attached)
                fail(std::string(name) + " takes no value");
            else
                (name == "--verbose" ? line.verbose : line.help) = true;
            continue;
        }
        fail("unknown argument: " + std::string(argument));
    }
    return line;
}

fs::path DefaultDataDir() {
    // An empty variable counts as unset; otherwise an empty XDG_DATA_HOME would give the relative
    // path "glissom".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "glissom";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/glissom";
    return fs::current_path() / ".glissom-data";
}

std::string Usage(const fs::path& defaultDataDir, const fs::path& defaultContentDir) {
    // The conversion to std::string starts the chain, since two plain C strings cannot be joined
    // with a plus sign.
    return std::string(UsageLine) +
           "\n\n"
           "Boots the game headless on a local platform server (on loopback, inside this process): the\n"
           "start-up, the login and the game scene, then exits. Ctrl-C stops it cleanly.\n"
           "\n"
           "  --data-dir DIR     the private data folder; default $XDG_DATA_HOME/glissom, else\n"
           "                     ~/.local/share/glissom (here: " +
           defaultDataDir.string() +
           ")\n"
           "  --content-dir DIR  the shipped content (here: " +
           defaultContentDir.string() +
           ")\n"
           "  --verbose          print the whole log, not only the game's lines, warnings and errors\n"
           "  --help             this text\n"
           "Flags take their value as the next argument or after '=' (--data-dir=DIR).\n"
           "\n"
           "The data folder holds:\n"
           "  glissom.log           this run's whole log, written afresh each run\n"
           "  glissom.lock          held while a game runs: one game per data folder\n"
           "  server/               the local server's database (glissom-server.sqlite) and the downloads\n"
           "                        it serves\n"
           "  analytics-events.log  the analytics events the game sent, one a line (only those the\n"
           "                        player's analytics consent lets through)\n"
           "  the rest              the game's own files: the device's account, the save's caches,\n"
           "                        settings, preferences and the downloaded data\n"
           "\n"
           "To start afresh (a new guest account on a new server database), remove the data folder while\n"
           "no game runs on it, or pass another one:\n"
           "  rm -rf " +
           defaultDataDir.string() + "\n";
}

}  // namespace Glissom::Launch
