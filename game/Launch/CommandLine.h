#pragma once
// The program's command line: which folders it runs on and how much it prints. Flags take their value
// as the next argument (--data-dir DIR) or after an equals sign (--data-dir=DIR).
#include <filesystem>
#include <string>
#include <vector>

namespace Glissom::Launch {

struct CommandLine {
    // Empty: the default.
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    // The whole log on the console, not only the game's lines and the problems.
    bool verbose = false;
    bool help = false;
    // What is wrong with the line, as the user is told it; empty when it reads well.
    std::string error;

    // The arguments after the program's name.
    static CommandLine Parse(const std::vector<std::string>& arguments);
};

// The user's data directory, as desktop Linux has it: $XDG_DATA_HOME/glissom, else
// ~/.local/share/glissom, else .glissom-data in the working folder.
std::filesystem::path DefaultDataDir();

// The first line of the help, also shown under a command line that does not read.
inline constexpr const char* UsageLine =
    "usage: glissom [--data-dir DIR] [--content-dir DIR] [--verbose] [--help]";

// The help text, naming the defaults as they are on this machine.
std::string Usage(const std::filesystem::path& defaultDataDir,
                  const std::filesystem::path& defaultContentDir);

}  // namespace Glissom::Launch
