#pragma once
// Watches every message that reaches the engine's log. It keeps the latest 100 as a console excerpt
// and, for each error or exception, decides on the main thread whether to tell the game (OnErrorRaised,
// exceptions only), the crash reporter and the platform server's error log. Nothing is queued, sent or
// given to the crash reporter before privacy start-up has completed, and every text that leaves in a
// report (message, trace, console, save) has its secrets taken out first (LogSecretFilter).
//
// One instance, made by the login library's installer when the container is built. The services are
// injected and outlive it. The log's threaded notification may arrive on any thread; it holds a handle
// that expires with the manager, and the rest of the handling is posted to the main thread.
#include <deque>
#include <memory>
#include <string>

#include "Gatewise/Core/ErrorLogging/ITechnicalErrorReporter.h"
#include "engine/Injection/Deps.h"
#include "engine/Logging/Log.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "platform-server/Fwd.h"

namespace Quorrel::Forgewright {
class BuildConfiguration;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}

namespace Gatewise {

class IPersistenceManager;

class ErrorLoggingManager : public ITechnicalErrorReporter {
public:
    using BuildConfiguration = Quorrel::Forgewright::BuildConfiguration;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using Inject = eng::Deps<Stagehold::IPlatformServer&, Stagehold::IServerGameData&, BuildConfiguration&,
                             IPersistenceManager&, Stagehold::ServerConstants&, AnalyticsManager&>;

    static constexpr const char* SCREEN_POSITION_OUT_OF_FRUSTUM = "Screen position out of view frustum";
    static constexpr std::size_t MaxQueueLength = 100;

    // (errorMessage, stackTrace), for exceptions, on the main thread.
    eng::Multicast<const std::string&, const std::string&> OnErrorRaised;

    // Listens to the log from now on.
    ErrorLoggingManager();
    ~ErrorLoggingManager() override;
    ErrorLoggingManager(const ErrorLoggingManager&) = delete;
    ErrorLoggingManager& operator=(const ErrorLoggingManager&) = delete;

    void Init(Stagehold::IPlatformServer& platformServer, Stagehold::IServerGameData& gameData,
              BuildConfiguration& buildConfiguration, IPersistenceManager& persistenceManager,
              Stagehold::ServerConstants& serverConstants, AnalyticsManager& analyticsManager);

    // While set, nothing goes to the server or the crash reporter; OnErrorRaised is still raised.
    void PauseLogging(bool pause) { _loggingPaused = pause; }
    bool IsLoggingPaused() const { return _loggingPaused; }
    // Sends one report made by the caller, without the privacy, pause and frustum checks.
    void LogCustomMessageToServer(const std::string& message, bool shouldTraceStack = false,
                                  const std::string& customStackTrace = "");

    // The privacy steps' report: a stack trace asks for the call stack after the custom trace.
    void LogCustomMessage(const std::string& message, const std::string& stackTrace,
                          const std::string& customTrace) override {
        LogCustomMessageToServer(message, !stackTrace.empty(), customTrace);
    }

    static bool HasCompletedPrivacyStartup();

    // The console excerpt, oldest first.
    const std::deque<std::string>& LogQueue() const { return _logQueue; }
    const std::string& LastErrorMessage() const { return _lastErrorMessage; }
    const std::string& LastStackTrace() const { return _lastStackTrace; }

    // The first line of a stack trace as the report's message takes it.
    static std::string FirstLine(const std::string& stackTrace);

private:
    void HandleMessage(const std::string& text, const std::string& stack, eng::LogType type);
    void HandleError(const std::string& text, const std::string& stack, eng::LogType type);
    void ReportToCrashReporter(const std::string& text, const std::string& stack);
    void SendErrorReport(const std::string& message, const std::string& stack, eng::LogType type);

    Stagehold::IPlatformServer* _platformServer = nullptr;
    Stagehold::IServerGameData* _gameData = nullptr;
    BuildConfiguration* _buildConfiguration = nullptr;
    IPersistenceManager* _persistenceManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    Stagehold::ServerConstants* _serverConstants = nullptr;

    std::deque<std::string> _logQueue;
    std::string _lastErrorMessage;
    std::string _lastStackTrace;
    bool _loggingPaused = false;

    eng::Connection _mainThreadMessages;
    int _threadedListener = -1;
    // What the threaded notification holds instead of `this`; it expires with the manager.
    std::shared_ptr<ErrorLoggingManager*> _self;
};

}  // namespace Gatewise
