/*
 * Turns log messages into error reports. The constructor attaches two listeners: one fills the
 * console queue through HandleMessage, the other filters errors and exceptions on the reporting
 * thread and brings them to HandleError on the main thread. HandleError raises the game's event,
 * then, if its checks pass, feeds the crash reporter and the server. The queue and the last-error
 * fields are touched only by the main-thread handlers, so they carry no lock.
 */
#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"

#include <string_view>

#include "Gatewise/Core/ErrorLogging/LogSecretFilter.h"
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Analytics/AnalyticsService.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Text/Format.h"
#include "platform-server/ErrorLog.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/IServerGameData.h"
#include "platform-server/ServerConstants.h"

namespace Gatewise {

using Managers::PrivacyStartupState;

// Listening starts here, before Init has supplied the services, which is why the reporting methods
// test their pointers for null.
ErrorLoggingManager::ErrorLoggingManager() : _self(std::make_shared<ErrorLoggingManager*>(this)) {
    std::weak_ptr<ErrorLoggingManager*> self = _self;
    _threadedListener = eng::logger().addThreadedListener(
        [self](const std::string& text, const std::string& stack, eng::LogType type) {
            if (type != eng::LogType::Error && type != eng::LogType::Exception) return;
            // On the reporting thread: an ordinary line, so it neither comes back here nor counts as an
            // error.
            eng::logger().write(eng::LogType::Log, "Caught error: " + text + " with StackTrace:\n" + stack);
            // Cancelled operations are echoed to the log above but go no further, as cancellation
            // is a normal way for a task to end.
            if (text.find("OperationCanceledException") != std::string::npos) return;
            // Holds copies of the strings, since it may run after the log call has returned. If
            // the manager has gone by then, the lock fails and nothing happens.
            auto handle = [self, text, stack, type] {
                auto alive = self.lock();
                if (alive) (*alive)->HandleError(text, stack, type);
            };
            eng::Engine& engine = eng::engine();
            // On the main thread the error is handled before the log call returns; from another
            // thread it waits for the engine to run the posted work.
            if (engine.isMainThread()) {
                handle();
            } else {
                engine.post(handle);
            }
        });
    _mainThreadMessages =
        eng::logger().onMessage.connect([this](const std::string& text, const std::string& stack,
                                               eng::LogType type) { HandleMessage(text, stack, type); });
}

ErrorLoggingManager::~ErrorLoggingManager() {
    // Work already posted can still run after this, but it then finds its weak handle expired.
    if (_threadedListener >= 0) eng::logger().removeThreadedListener(_threadedListener);
}

void ErrorLoggingManager::Init(Stagehold::IPlatformServer& platformServer,
                               Stagehold::IServerGameData& gameData, BuildConfiguration& buildConfiguration,
                               IPersistenceManager& persistenceManager,
                               Stagehold::ServerConstants& serverConstants,
                               AnalyticsManager& analyticsManager) {
    _platformServer = &platformServer;
    _gameData = &gameData;
    _buildConfiguration = &buildConfiguration;
    _persistenceManager = &persistenceManager;
    _serverConstants = &serverConstants;
    _analyticsManager = &analyticsManager;
}

bool ErrorLoggingManager::HasCompletedPrivacyStartup() {
    return PrivacyStartupState::HasCompletedAgeGate() && PrivacyStartupState::HasCompletedCMPUpdate() &&
           PrivacyStartupState::HasResolvedATT();
}

// "A\nB" gives "A". A trace without a line break, or one that starts with a break, is returned
// whole, so the result is empty only for an empty trace.
std::string ErrorLoggingManager::FirstLine(const std::string& stackTrace) {
    if (stackTrace.empty()) return {};
    const std::size_t end = stackTrace.find('\n');
    if (end != std::string::npos && end > 0) return stackTrace.substr(0, end);
    return stackTrace;
}

// Takes messages of every type, not only errors. Those that arrive before privacy start-up has
// completed are dropped for good, and message 101 pushes out the oldest. The text is kept as
// logged and redacted when a report is built.
void ErrorLoggingManager::HandleMessage(const std::string& text, const std::string&, eng::LogType) {
    if (!HasCompletedPrivacyStartup()) return;
    _logQueue.push_back(text);
    while (_logQueue.size() > MaxQueueLength) _logQueue.pop_front();
}

void ErrorLoggingManager::HandleError(const std::string& text, const std::string& stack, eng::LogType type) {
    // Only a warning, which the threaded listener ignores; an error logged here would lead
    // straight back into this method.
    if (OnErrorRaised.empty()) eng::logWarning("[ErrorLoggingManager] No subscribers to OnErrorRaised");
    bool send = !_loggingPaused && HasCompletedPrivacyStartup() &&
                text.find(SCREEN_POSITION_OUT_OF_FRUSTUM) == std::string::npos;
    // The server constants' switch applies to plain errors only: exceptions skip it, and without
    // constants errors count as allowed.
    if (send && type == eng::LogType::Error)
        send = _serverConstants == nullptr || _serverConstants->SendNonExceptionErrorsToServer;
    if (type == eng::LogType::Exception) OnErrorRaised(text, stack);
    // Recorded even when nothing is sent, and after the event above, so an OnErrorRaised handler
    // that reads LastErrorMessage still sees the previous one. Text "X" with trace "a\nb" is
    // stored as "X @ a".
    _lastErrorMessage = text + " @ " + FirstLine(stack);
    _lastStackTrace = stack;
    if (!send) return;
    // Redacted too, because this line enters the log itself.
    eng::logInfo(
        eng::format("Logging {0} to server {1}", eng::logTypeName(type), LogSecretFilter::Redact(text)));
    ReportToCrashReporter(text, stack);
    SendErrorReport(_lastErrorMessage, _lastStackTrace, type);
}

// Does nothing until the analytics manager says crash collection is ready. The user and the custom
// keys are set before the message is logged, so that they are in place when it is recorded.
void ErrorLoggingManager::ReportToCrashReporter(const std::string& text, const std::string& stack) {
    if (_analyticsManager == nullptr || !_analyticsManager->IsCrashReportCollectionReady()) return;
    eng::AnalyticsService& reporter = eng::analyticsService();
    if (_persistenceManager != nullptr) reporter.setCrashUserId(_persistenceManager->GetUserID());
    reporter.setCrashCustomKey("StackTrace", LogSecretFilter::Redact(stack));
    reporter.setCrashCustomKey("AppVersion", eng::engine().application().version);
    reporter.logCrashMessage(LogSecretFilter::Redact(text));
}

void ErrorLoggingManager::SendErrorReport(const std::string& message, const std::string& stack,
                                          eng::LogType type) {
    if (_platformServer == nullptr) return;
    const eng::Application& application = eng::engine().application();
    std::string console;
    // Joins the queue oldest first, one message to a line; the whole excerpt is redacted below in
    // one pass.
    for (const std::string& line : _logQueue) console += line + "\n";
    // Whatever is not an iPhone player counts as Android here: it reports androidVersionCode and
    // passes true for the flag after the build. Without a build configuration the build text stays
    // empty.
    const bool iOS = application.platform == eng::RuntimePlatform::IPhonePlayer;
    std::string build;
    if (_buildConfiguration != nullptr)
        build = std::to_string(iOS ? _buildConfiguration->iosBuildNumber
                                   : _buildConfiguration->androidVersionCode);
    Stagehold::ErrorLog report(
        0, application.version, LogSecretFilter::Redact(message), LogSecretFilter::Redact(stack),
        LogSecretFilter::Redact(console),
        _gameData != nullptr ? LogSecretFilter::Redact(_gameData->ToJson()) : std::string(), build, !iOS,
        application.deviceModel, std::string(), type);
    _platformServer->LogError(report);
}

// Goes to the server only, not to the crash reporter, and leaves the last-error fields alone.
// SendErrorReport still redacts it.
void ErrorLoggingManager::LogCustomMessageToServer(const std::string& message, bool shouldTraceStack,
                                                   const std::string& customStackTrace) {
    std::string trace = customStackTrace;
    // Headless builds have no reflective call stack; the frames would be appended here after "\n\n".
    if (shouldTraceStack) trace += "\n\n";
    SendErrorReport(message, trace, eng::LogType::Error);
}

}  // namespace Gatewise
