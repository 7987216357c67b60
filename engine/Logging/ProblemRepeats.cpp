#include "engine/Logging/ProblemRepeats.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace eng {

namespace {

// Past this many different problems a log shows new ones without counting them, so a log fed endless
// distinct texts keeps a bounded table.
constexpr std::size_t MaxTrackedProblems = 4096;

struct Table {
    std::unordered_map<std::string, std::size_t> shown;  // type and text, to the place in `repeats`
    std::vector<ProblemRepeats::Repeat> repeats;
};

// Never destroyed: the process-wide fallback log goes at exit, after function statics made later than it.
std::mutex& tablesMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

// Each log's table, by the log.
std::map<const Logger*, Table>& tables() {
    static auto* byLog = new std::map<const Logger*, Table>;
    return *byLog;
}

}  // namespace

bool ProblemRepeats::Seen(const Logger& log, LogType type, std::string_view text) {
    if (type == LogType::Log) return false;
    std::string key(1, static_cast<char>('0' + static_cast<int>(type)));
    key += text;
    std::lock_guard lock(tablesMutex());
    Table& table = tables()[&log];
    if (auto found = table.shown.find(key); found != table.shown.end()) {
        ++table.repeats[found->second].more;
        return true;
    }
    if (table.shown.size() < MaxTrackedProblems) {
        table.shown.emplace(std::move(key), table.repeats.size());
        table.repeats.push_back({type, std::string(text), 0});
    }
    return false;
}

std::vector<ProblemRepeats::Repeat> ProblemRepeats::Take(const Logger& log) {
    std::lock_guard lock(tablesMutex());
    auto found = tables().find(&log);
    if (found == tables().end()) return {};
    std::vector<Repeat> repeats = std::move(found->second.repeats);
    tables().erase(found);
    return repeats;
}

void ProblemRepeats::Forget(const Logger& log) {
    std::lock_guard lock(tablesMutex());
    tables().erase(&log);
}

void reportRepeats(Logger& log) {
    for (const ProblemRepeats::Repeat& repeat : ProblemRepeats::Take(log))
        if (repeat.more > 0)
            log.write(repeat.type, "Repeated " + std::to_string(repeat.more) +
                                       (repeat.more == 1 ? " more time: " : " more times: ") + repeat.text);
}

}  // namespace eng
