/*
 * Runs the age-gate evaluation as a coroutine that nobody awaits, so OnExecute may return before
 * there is a result. Two flags steer it: _requestInProgress stops overlapping evaluations, and
 * _isBlocked refuses a new one until HandleRetryPressed clears it. Each evaluation resets the
 * start-up privacy state first and completes it once a result is in. An allowed result ends the
 * step, a blocking one leaves it open, and a retry goes back through BeginEvaluation.
 */
#include "Gatewise/Nodes/EvaluateAgeGate.h"

#include <exception>

#include "Gatewise/Core/ErrorLogging/ITechnicalErrorReporter.h"
#include "Gatewise/Core/Privacy/IAgeGateResultScreen.h"
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "services/AgeGating/AgeGateResult.h"
#include "services/AgeGating/AgeGateService.h"
#include "services/AgeGating/AgeSignalSnapshot.h"
#include "services/AgeGating/EnumText.h"

namespace Gatewise::Nodes {

using Quorrel::AgeGating::AgeGateResult;
using Quorrel::AgeGating::AgeGateService;
using Quorrel::AgeGating::AgeSignalAccessStatus;
using Quorrel::AgeGating::EnumText;
using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

namespace {
constexpr std::size_t MaxTechnicalReports = 3;
}

void EvaluateAgeGate::OnExecute() {
    BaseNode::OnExecute();
    BeginEvaluation(true);
}

void EvaluateAgeGate::BeginEvaluation(bool incrementLoadingProgress) {
    // Entering the step again while a request is out or a block holds does nothing. The flag is
    // set before the coroutine starts, so a second call cannot slip in between.
    if (_isBlocked || _requestInProgress) return;
    _requestInProgress = true;
    Managers::PrivacyStartupState::ResetAgeGate();
    // The retry passes false, so repeated attempts do not push the loading bar further.
    if (incrementLoadingProgress)
        if (EventBus* bus = Service<EventBus>("EventBus"))
            bus->FireEvent(GlobalEventType::IncrementLoadingProgress);
    Quorrel::Awaiting::Forget(startTask(EvaluateAgeGateAsync()));
}

eng::Task<> EvaluateAgeGate::EvaluateAgeGateAsync() {
    const eng::CancelToken token = _cancellationToken();
    AgeGateService* service = Service<AgeGateService>("AgeGateService");
    IAgeGateResultScreen* screen = Service<IAgeGateResultScreen>("AgeGateUIController");
    try {
        // Throwing sends a missing service through the same handler as an unexpected failure.
        if (!service) throw eng::InvalidOperationException("No AgeGateService");
        AgeGateResult result = co_await service->EvaluateAsync(token);
        // Cleared before the screen is awaited below: HandleRetryPressed returns early while the
        // flag is set, so a retry pressed during ShowAsync would otherwise be ignored.
        _requestInProgress = false;
        if (result.Snapshot() && result.Snapshot()->AccessStatus == AgeSignalAccessStatus::Error) {
            // The report needs the original result, so it comes before the replacement. Everything
            // below, from the privacy state to the block test, works on the restricted result.
            ReportTechnicalFailure(result);
            result = service->RestrictErrorAccess();
            eng::logWarning("Age gate override: " + result.ToString());
        }
        Managers::PrivacyStartupState::CompleteAgeGate(result.CanInitializePersonalizedSystems());
        eng::logInfo("Age gate result: " + result.ToString());
        if (!result.CanContinue()) {
            _isBlocked = true;
            eng::logWarning("Age gate blocked startup: " + result.ToString());
            if (EventBus* bus = Service<EventBus>("EventBus"))
                bus->FireEvent(GlobalEventType::LoadingSpinnerOff);
            // The screen may outlive this step: the retry reaches it only while the step lives.
            auto onRetry = [this, life = lifetimeToken()] {
                if (!life.isCancellationRequested()) HandleRetryPressed();
            };
            if (screen) co_await screen->ShowAsync(result, onRetry, token);
            co_return;
        }
        if (screen) co_await screen->UnloadAsync(token);
        EndActionWithMessage(true, "Age gate allowed: " + EnumText(result.Decision()));
    } catch (const eng::OperationCanceledException&) {
        // Cancellation is not a failure: no end is reported and no error logged, only the request
        // flag is released.
        _requestInProgress = false;
    } catch (const std::exception& e) {
        _requestInProgress = false;
        _isBlocked = true;
        // The exception may come after CompleteAgeGate, for instance from the screen calls, so a
        // result already recorded is taken back before the step fails.
        Managers::PrivacyStartupState::ResetAgeGate();
        eng::logError(e.what());
        if (EventBus* bus = Service<EventBus>("EventBus")) bus->FireEvent(GlobalEventType::LoadingSpinnerOff);
        EndActionWithMessage(false, std::string("Age gate failed unexpectedly: ") + e.what());
    }
}

void EvaluateAgeGate::HandleRetryPressed() {
    if (_requestInProgress) return;
    if (AgeGateService* service = Service<AgeGateService>("AgeGateService"))
        service->InvalidateSessionCache();
    // Must be cleared before BeginEvaluation, which returns at once while the block is set.
    _isBlocked = false;
    if (IAgeGateResultScreen* screen = Service<IAgeGateResultScreen>("AgeGateUIController")) screen->Hide();
    BeginEvaluation(false);
}

// Reports each platform and error code pair once per step object; a retry does not empty the set.
// With three pairs held, a fourth is dropped without even a log line. The result must hold a
// snapshot, which the caller has tested.
void EvaluateAgeGate::ReportTechnicalFailure(const AgeGateResult& result) {
    try {
        const auto& snapshot = *result.Snapshot();
        const std::string key = EnumText(snapshot.Platform) + ":" + snapshot.PlatformErrorCode;
        if (_reportedTechnicalErrors.size() >= MaxTechnicalReports || _reportedTechnicalErrors.count(key))
            return;
        // Stored before the report goes out, so a reporter that throws is not tried again for the
        // same pair.
        _reportedTechnicalErrors.insert(key);
        const std::string message =
            "AgeGateTechnicalFailure: Platform=" + EnumText(snapshot.Platform) +
            ", ErrorCode=" + snapshot.PlatformErrorCode + ", Reason=" + result.DebugReason() +
            ", Decision=" + EnumText(result.Decision()) + ", Recovery=" + EnumText(result.RecoveryAction()) +
            ", Retryable=" + (snapshot.IsRetryableError ? "True" : "False") +
            ", OS=Linux, PlayStoreVersion=" + GetPlayStoreVersion();
        eng::logWarning(message);
        if (auto* reporter = Service<ITechnicalErrorReporter>("ErrorLoggingManager"))
            reporter->LogCustomMessage(message, "", "");
    } catch (const std::exception&) {
        // Swallowed here, because an exception leaving this method would reach the evaluation's
        // own handler and fail the step over a mere report.
        eng::logWarning("[AgeGateDiagnostics] Could not submit technical error report.");
    }
}

}  // namespace Gatewise::Nodes
