// The program's command line: folder flags with the value after them or after '=', the switches, and
// what the user is told for a flag without its value, a switch given a value and an unknown argument.
#include "game/Launch/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Glissom::Launch::CommandLine;

// One row gives the arguments of a run and the full result expected of them. A row states every
// field of the result, so an argument that lands in the wrong field fails even where its own field
// looks right.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string dataDir;
    std::string contentDir;
    bool verbose;
    bool help;
    std::string error;
};

// The rows with a fault also pin what is still read around it. In "flag before a flag" the
// "--verbose" after "--content-dir" is not taken as the folder's name, and verbose still comes out
// true, so reading goes on past the fault. In "equals inside the value" the first '=' splits:
// "--data-dir=/tmp/a=b" gives "/tmp/a=b".
const Case Cases[] = {
    {"nothing", {}, "", "", false, false, ""},
    {"value after", {"--data-dir", "/tmp/a"}, "/tmp/a", "", false, false, ""},
    {"value after equals", {"--data-dir=/tmp/a", "--content-dir=c d"}, "/tmp/a", "c d", false, false, ""},
    {"equals inside the value", {"--data-dir=/tmp/a=b"}, "/tmp/a=b", "", false, false, ""},
    {"switches", {"--verbose", "--content-dir", "c", "-h"}, "", "c", true, true, ""},
    {"the last folder wins", {"--data-dir", "a", "--data-dir=b"}, "b", "", false, false, ""},
    {"flag at the end",
     {"--verbose", "--data-dir"},
     "",
     "",
     true,
     false,
     "--data-dir needs a folder: --data-dir DIR or --data-dir=DIR"},
    {"flag before a flag",
     {"--content-dir", "--verbose"},
     "",
     "",
     true,
     false,
     "--content-dir needs a folder: --content-dir DIR or --content-dir=DIR"},
    {"empty value",
     {"--data-dir="},
     "",
     "",
     false,
     false,
     "--data-dir needs a folder: --data-dir DIR or --data-dir=DIR"},
    {"switch with a value", {"--verbose=yes"}, "", "", false, false, "--verbose takes no value"},
    {"unknown", {"--data", "x"}, "", "", false, false, "unknown argument: --data"},
    {"the first fault is told",
     {"--frobnicate", "--data-dir"},
     "",
     "",
     false,
     false,
     "unknown argument: --frobnicate"},
};

TEST(CommandLineTest, ReadsEachFormAndNamesWhatIsWrong) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        // The rows start at the first flag, without the program's name in front.
        const CommandLine line = CommandLine::Parse(c.arguments);
        EXPECT_EQ(line.dataDir, c.dataDir);
        EXPECT_EQ(line.contentDir, c.contentDir);
        EXPECT_EQ(line.verbose, c.verbose);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLineTest, TheHelpNamesTheDefaultsTheFolderSFilesAndHowToStartAfresh) {
    const std::string usage = Glissom::Launch::Usage("/home/p/.local/share/glissom", "/src/content");
    // The pieces are looked for one by one, so their order and the words between them may change.
    // The two paths are the ones handed to Usage above, which shows that the help prints the
    // folders in force and not fixed text.
    for (const char* part :
         {"usage: glissom", "--data-dir DIR", "--verbose", "(here: /home/p/.local/share/glissom)",
          "(here: /src/content)", "glissom.log", "glissom.lock", "server/", "analytics-events.log",
          "rm -rf /home/p/.local/share/glissom"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

}  // namespace
