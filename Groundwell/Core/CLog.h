/*
 * Turns messages of several forms into calls on eng::logger(). Plain forms convert their argument
 * through text(), format forms build the string with eng::format, and both then hand severity,
 * string and optional context object to write(). The overload taking a LogOption and the exception
 * forms call the logger directly, because write() carries neither options nor exceptions. The
 * class holds no state and needs no set-up of its own.
 */
#pragma once
// The logging front of our own code: the text goes to the engine's log unchanged, without prefix,
// colour, time stamp or filter (callers write their own "[ClassName] " prefixes). The caller's file and
// line are taken at each call site and not used. The assertion forms do nothing.
#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"

namespace Quorrel::Groundwell::Log {

class CLog {
public:
    using Location = std::source_location;

    // No eng::format call is made on this path, so braces in the message are not filled in here.
    // Text that comes from elsewhere belongs in this form, not in the format argument of
    // LogFormat.
    static void Log(const eng::FormatArg& message, Location = Location::current()) {
        write(eng::LogType::Log, text(message), nullptr);
    }
    static void Log(const eng::FormatArg& message, const eng::Object* context,
                    Location = Location::current()) {
        write(eng::LogType::Log, text(message), context);
    }
    template <eng::Formattable... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        write(eng::LogType::Log, eng::format(format, args...), nullptr);
    }
    // The context comes first because the trailing arguments are a pack, which would take it as
    // one more value to format.
    template <eng::Formattable... Args>
    static void LogFormat(const eng::Object* context, std::string_view format, const Args&... args) {
        write(eng::LogType::Log, eng::format(format, args...), context);
    }
    // Here the severity is an argument, for callers that choose it at run time or need a log
    // option.
    template <eng::Formattable... Args>
    static void LogFormat(eng::LogType logType, eng::LogOption logOptions, const eng::Object* context,
                          std::string_view format, const Args&... args) {
        eng::logger().write(logType, eng::format(format, args...), context, logOptions);
    }

    static void LogWarning(const eng::FormatArg& message, Location = Location::current()) {
        write(eng::LogType::Warning, text(message), nullptr);
    }
    static void LogWarning(const eng::FormatArg& message, const eng::Object* context,
                           Location = Location::current()) {
        write(eng::LogType::Warning, text(message), context);
    }
    template <eng::Formattable... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        write(eng::LogType::Warning, eng::format(format, args...), nullptr);
    }
    template <eng::Formattable... Args>
    static void LogWarningFormat(const eng::Object* context, std::string_view format, const Args&... args) {
        write(eng::LogType::Warning, eng::format(format, args...), context);
    }

    static void LogError(const eng::FormatArg& message, Location = Location::current()) {
        write(eng::LogType::Error, text(message), nullptr);
    }
    static void LogError(const eng::FormatArg& message, const eng::Object* context,
                         Location = Location::current()) {
        write(eng::LogType::Error, text(message), context);
    }
    // Placeholders count from 0 in argument order: for "Cannot read {0}: {1}"
    // ConfigurationAssets::Load passes the path and then the message, so the path fills {0} and
    // the message {1}.
    template <eng::Formattable... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        write(eng::LogType::Error, eng::format(format, args...), nullptr);
    }
    template <eng::Formattable... Args>
    static void LogErrorFormat(const eng::Object* context, std::string_view format, const Args&... args) {
        write(eng::LogType::Error, eng::format(format, args...), context);
    }

    // Taken by reference, so a derived exception is not sliced on its way to the logger.
    static void LogException(const std::exception& exception) { eng::logger().writeException(exception); }
    static void LogException(const std::exception& exception, const eng::Object* context) {
        eng::logger().writeException(exception, context);
    }
    // For code that holds an exception without knowing its type, such as std::current_exception()
    // inside a catch (...) block.
    static void LogException(const std::exception_ptr& exception) { eng::logger().writeException(exception); }

    // Assertions are switched off in every build.
    static void Assert(bool) {}
    // The arguments are still evaluated before the empty body runs: a side effect in the condition
    // takes place, a message is still built, and a false condition lets execution go on.
    static void Assert(bool, const eng::Object*) {}
    static void Assert(bool, const eng::FormatArg&) {}
    static void Assert(bool, const eng::FormatArg&, const eng::Object*) {}
    template <eng::Formattable... Args>
    static void AssertFormat(bool, std::string_view, const Args&...) {}
    // The format string is not read, so placeholders that do not match the arguments go unnoticed;
    // the arguments must still satisfy Formattable for the call to compile.
    template <eng::Formattable... Args>
    static void AssertFormat(bool, const eng::Object*, std::string_view, const Args&...) {}
    static void LogAssertion(const eng::FormatArg&) {}
    static void LogAssertion(const eng::FormatArg&, const eng::Object*) {}
    template <eng::Formattable... Args>
    static void LogAssertionFormat(std::string_view, const Args&...) {}
    template <eng::Formattable... Args>
    static void LogAssertionFormat(const eng::Object*, std::string_view, const Args&...) {}

    // The break request and the on-screen console; headless, both do nothing.
    static void Break();
    static void ClearDeveloperConsole();

    // A colour for a class's log lines: six upper-case hex digits (RGB) from a hue taken from the name.
    static std::string GetClassColor(std::string_view className);

private:
    static std::string text(const eng::FormatArg& message) { return eng::toString(message, ""); }
    // The context is null for the forms that take none.
    static void write(eng::LogType type, const std::string& message, const eng::Object* context) {
        eng::logger().write(type, message, context);
    }
};

}  // namespace Quorrel::Groundwell::Log
