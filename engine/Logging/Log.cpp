/*
 * Routes entries from any thread to stderr, the log file, the in-memory capture and two kinds of
 * handler. The free functions at the end go through logger() to Logger::write, which does its
 * output and copies the handler list under mutex_, then calls handlers with the lock released.
 * Exceptions are turned into text first and take the same path. Entries from other threads reach
 * onMessage through the function given to attachMainThread.
 */
#include "engine/Logging/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "engine/Logging/ProblemRepeats.h"
#include "engine/Objects/Object.h"

namespace eng {

const char* logTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

Logger::Logger() = default;

Logger::~Logger() {
    // The repeat table is keyed by this object's address, so a later Logger at the same address
    // would otherwise inherit its counts.
    ProblemRepeats::Forget(*this);
    if (file_) std::fclose(file_);
}

void Logger::write(LogType type, std::string_view text, const Object* context, LogOption option,
                   std::string_view stack) {
    LogEntry entry;
    entry.type = type;
    entry.text = std::string(text);
    if (option != LogOption::NoStacktrace) entry.stack = std::string(stack);
    if (context) {
        entry.contextId = context->instanceId();
        entry.contextName = context->name();
    }

    std::vector<ThreadedHandler> threaded;
    std::function<void(std::function<void()>)> post;
    bool onMain;
    {
        // ProblemRepeats takes its own mutex inside this one, so code holding that mutex must not
        // call write.
        std::lock_guard lock(mutex_);
        // A problem shown before is only counted: the console and the file show each cause once.
        const bool repeated = ProblemRepeats::Seen(*this, type, entry.text);
        if (!repeated && echo_ && (echoFilter_ == EchoFilter::Everything || type != LogType::Log)) {
            std::fprintf(stderr, "[%s] %s\n", logTypeName(type), entry.text.c_str());
        }
        if (file_ && !repeated) {
            std::fprintf(file_, "[%s] %s\n", logTypeName(type), entry.text.c_str());
            if (!entry.stack.empty()) std::fprintf(file_, "%s\n", entry.stack.c_str());
            std::fflush(file_);
        }
        // Repeats are captured too, so entries() can hold a text several times that the file shows
        // once.
        if (capture_) entries_.push_back(entry);
        threaded.reserve(threaded_.size());
        for (auto& [id, h] : threaded_) threaded.push_back(h);
        onMain = std::this_thread::get_id() == mainThread_;
        post = post_;
    }
    // Runs copies with mutex_ released: it isn't recursive, so a handler that logs or removes
    // itself would otherwise deadlock.
    for (auto& h : threaded) h(entry.text, entry.stack, type);
    // The handler list belongs to the main thread: only it may look at the list.
    if (onMain) {
        onMessage(entry.text, entry.stack, type);
        return;
    }
    // Without a post function an entry from another thread ends here; the threaded handlers have
    // already had it.
    if (!post) return;
    // The strings are copied because entry may be gone when the closure runs. It holds a bare
    // this, so the Logger must outlive queued closures.
    post([this, text = entry.text, stackText = entry.stack, type] { onMessage(text, stackText, type); });
}

void Logger::writeException(const std::exception& error, const Object* context) {
    write(LogType::Exception, error.what(), context);
}

void Logger::writeException(const std::exception_ptr& error, const Object* context) {
    // Rethrowing a null exception_ptr is undefined, so null writes nothing.
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        writeException(e, context);
    } catch (...) {
        write(LogType::Exception, "unknown exception", context);
    }
}

int Logger::addThreadedListener(ThreadedHandler handler) {
    std::lock_guard lock(mutex_);
    threaded_.emplace_back(++nextId_, std::move(handler));
    return nextId_;
}

// An unknown id removes nothing. A write that copied the list earlier may still call the handler
// after this returns.
void Logger::removeThreadedListener(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(threaded_, [id](const auto& p) { return p.first == id; });
}

void Logger::attachMainThread(std::thread::id mainThread, std::function<void(std::function<void()>)> post) {
    std::lock_guard lock(mutex_);
    mainThread_ = mainThread;
    post_ = std::move(post);
}

// mainThread_ is kept, so entries written on that thread still reach onMessage, while those from
// other threads stop here.
void Logger::detachMainThread() {
    std::lock_guard lock(mutex_);
    post_ = nullptr;
}

void Logger::setEchoToStderr(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

void Logger::setEchoFilter(EchoFilter filter) {
    std::lock_guard lock(mutex_);
    echoFilter_ = filter;
}

bool Logger::setLogFile(const std::string& path) {
    // Opened before the lock is taken, so a slow open doesn't hold up writers. The earlier file is
    // closed even if this open fails.
    std::FILE* opened = path.empty() ? nullptr : std::fopen(path.c_str(), "we");
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = opened;
    return path.empty() || opened != nullptr;
}

void Logger::setCapture(bool capture) {
    std::lock_guard lock(mutex_);
    capture_ = capture;
}

std::vector<LogEntry> Logger::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> Logger::lines(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.type == type) out.push_back(e.text);
    return out;
}

bool Logger::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

void Logger::clearEntries() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

namespace {
std::atomic<Logger*> currentLog{nullptr};
// Built on first use; the thread that gets here first counts as its main thread until
// attachMainThread names another.
Logger& fallbackLogger() {
    static Logger log;
    return log;
}
}  // namespace

Logger& logger() {
    Logger* log = currentLog.load();
    return log ? *log : fallbackLogger();
}

// The pointer is not owned: install another log or nullptr before destroying the current one.
void setCurrentLogger(Logger* log) {
    currentLog.store(log);
}

void logInfo(std::string_view text, const Object* context) {
    logger().write(LogType::Log, text, context);
}
void logWarning(std::string_view text, const Object* context) {
    logger().write(LogType::Warning, text, context);
}
void logError(std::string_view text, const Object* context) {
    logger().write(LogType::Error, text, context);
}
void logException(const std::exception& error, const Object* context) {
    logger().writeException(error, context);
}
void logException(const std::exception_ptr& error, const Object* context) {
    logger().writeException(error, context);
}

}  // namespace eng
