#pragma once
// Folds a log's repeated problems: a warning, error, assert or exception that repeats an earlier one of
// its log word for word is shown on the console and in the log file only the first time, and counted,
// since a cause that fires every frame would otherwise bury the rest. reportRepeats (the engine calls it
// as it ends) writes how often each came again. What the log keeps in memory and hands to its handlers is
// every entry. Thread-safe.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Logging/Log.h"

namespace eng {

class ProblemRepeats {
public:
    struct Repeat {
        LogType type;
        std::string text;
        std::uint64_t more = 0;  // how often it came after it was shown
    };

    // True, and counted, when the log has shown this problem before; false the first time (and always
    // for plain steps, which are never folded).
    static bool Seen(const Logger& log, LogType type, std::string_view text);
    // The problems of the log that came again since the last take, in the order they first came; the
    // log then counts afresh.
    static std::vector<Repeat> Take(const Logger& log);
    // The log forgets its problems (it is going).
    static void Forget(const Logger& log);
};

// Writes, as the problem's own type, one line per problem of the log that came again since the last
// report: "Repeated N more times: <text>" ("1 more time").
void reportRepeats(Logger& log);

}  // namespace eng
