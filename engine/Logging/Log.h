#pragma once
// The engine log. Thread-safe: any thread may write. Lines go to stderr by default (all of them, or only
// the problems), and to a log file when one is set; tests capture them.
// onMessageThreaded handlers run on the writing thread; onMessage handlers run on the main thread (lines
// written off the main thread reach them through the engine's post queue).
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Signals/Multicast.h"

namespace eng {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
enum class LogOption { None = 0, NoStacktrace = 1 };

const char* logTypeName(LogType type);

// What the stderr echo shows: every entry, or only the problems (warnings, errors, asserts, exceptions).
enum class EchoFilter { Everything, Problems };

struct LogEntry {
    LogType type = LogType::Log;
    std::string text;
    std::string stack;
    std::int32_t contextId = 0;  // instance id of the context object, 0 when none
    std::string contextName;
};

class Logger {
public:
    using ThreadedHandler = std::function<void(const std::string& text, const std::string& stack, LogType)>;

    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void write(LogType type, std::string_view text, const Object* context = nullptr,
               LogOption option = LogOption::None, std::string_view stack = {});
    void writeException(const std::exception& error, const Object* context = nullptr);
    void writeException(const std::exception_ptr& error, const Object* context = nullptr);

    // Main-thread handlers of (text, stack, type).
    Multicast<const std::string&, const std::string&, LogType> onMessage;
    // Handlers called on the writing thread; returns an id for removal.
    int addThreadedListener(ThreadedHandler handler);
    void removeThreadedListener(int id);

    // The engine tells the log which thread is main and how to reach it.
    void attachMainThread(std::thread::id mainThread, std::function<void(std::function<void()>)> post);
    void detachMainThread();

    void setEchoToStderr(bool echo);
    void setEchoFilter(EchoFilter filter);
    // Also writes every entry, whatever the echo shows, to this file: emptied when opened, flushed after
    // each line, so a run that is killed still leaves its log. An empty path closes it. False, with no
    // file kept, when it cannot be opened.
    bool setLogFile(const std::string& path);
    // Capture keeps every entry in memory until cleared; tests read it.
    void setCapture(bool capture);
    std::vector<LogEntry> entries() const;
    std::vector<std::string> lines(LogType type) const;
    bool contains(std::string_view fragment) const;
    void clearEntries();

private:
    mutable std::mutex mutex_;
    bool echo_ = true;
    EchoFilter echoFilter_ = EchoFilter::Everything;
    std::FILE* file_ = nullptr;
    bool capture_ = false;
    std::vector<LogEntry> entries_;
    std::vector<std::pair<int, ThreadedHandler>> threaded_;
    int nextId_ = 0;
    std::thread::id mainThread_ = std::this_thread::get_id();
    std::function<void(std::function<void()>)> post_;
};

// The log of the current engine, or a process-wide fallback while none exists.
Logger& logger();
// Used by the engine to install its own log as the current one (nullptr restores the fallback).
void setCurrentLogger(Logger* log);

void logInfo(std::string_view text, const Object* context = nullptr);
void logWarning(std::string_view text, const Object* context = nullptr);
void logError(std::string_view text, const Object* context = nullptr);
void logException(const std::exception& error, const Object* context = nullptr);
void logException(const std::exception_ptr& error, const Object* context = nullptr);

}  // namespace eng
