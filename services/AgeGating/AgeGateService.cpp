/*
 * Shares one age evaluation among callers and remembers its outcome. EvaluateAsync creates the
 * shared task on first use, and CompleteInFlight runs EvaluateInternalAsync and passes its result,
 * cancellation or exception to that task. The finished task stays in place to answer later calls
 * until InvalidateSessionCache. The two error overrides work on _lastResult, so they need an
 * evaluation that ended in an error first.
 */
#include "services/AgeGating/AgeGateService.h"

#include <cmath>

#include "Groundwell/Core/CLog.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/TaskCancelAwaiter.h"
#include "engine/Text/ArgumentException.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGatePolicyEvaluator.h"
#include "services/AgeGating/IAgeSignalProvider.h"

namespace Quorrel::AgeGating {

using Quorrel::Groundwell::Log::CLog;

namespace {

// One caller's wait on the shared evaluation: its token ends the wait, not the evaluation.
eng::Task<AgeGateResult> waitWithCancel(eng::Task<AgeGateResult> shared, eng::CancelToken token) {
    co_return co_await eng::withCancel(shared, token);
}

// A null snapshot counts as not retryable, so the retry loop ends and the evaluator receives the
// null.
bool isRetryableError(const AgeSignalSnapshotPtr& snapshot) {
    return snapshot && snapshot->AccessStatus == AgeSignalAccessStatus::Error && snapshot->IsRetryableError;
}

}  // namespace

AgeGateService::AgeGateService(IAgeSignalProvider* provider, const AgeGatePolicy* policy)
    : _provider(provider), _policy(policy) {
    if (!provider) throw eng::ArgumentException("Value cannot be null. (Parameter 'provider')");
    if (!policy) throw eng::ArgumentException("Value cannot be null. (Parameter 'policy')");
}

AgeGateService::~AgeGateService() {
    // Runs before the members are destroyed, so the coroutines tied to this token end while the
    // fields they use still exist.
    _lifetime.cancel();
}

eng::Task<AgeGateResult> AgeGateService::EvaluateAsync(eng::CancelToken cancellationToken) {
    // Checked before the shared task is made, so a caller that has already given up does not start
    // a provider request.
    if (cancellationToken.isCancellationRequested()) return eng::Task<AgeGateResult>::fromCanceled();
    eng::Task<AgeGateResult> shared;
    bool start = false;
    {
        std::lock_guard lock(_inFlightSync);
        if (!_inFlight) {
            _inFlightSource.emplace();
            _inFlight = _inFlightSource->task();
            start = true;
        }
        shared = *_inFlight;
    }
    // Started after the lock: a provider that answers at once completes the source within.
    if (start) CompleteInFlight(*_inFlightSource).endWith(_lifetime.token());
    if (cancellationToken.canBeCanceled()) return waitWithCancel(shared, cancellationToken);
    return shared;
}

// Takes the source by value: InvalidateSessionCache may reset the member during the evaluation,
// and the callers already waiting still get their answer through this copy.
eng::Task<> AgeGateService::CompleteInFlight(eng::TaskSource<AgeGateResult> source) {
    try {
        // Both frames go with the service: neither may resume into it once it is gone.
        AgeGateResult result =
            co_await EvaluateInternalAsync(eng::CancelToken::none()).endWith(_lifetime.token());
        source.trySetResult(std::move(result));
    } catch (const eng::OperationCanceledException&) {
        source.trySetCanceled();
    } catch (...) {
        source.trySetException(std::current_exception());
    }
}

eng::Task<AgeGateResult> AgeGateService::EvaluateInternalAsync(eng::CancelToken cancellationToken) {
    const AgeGatePolicy& policy = *_policy;
    std::optional<AgeGateResult> result;
    try {
        AgeSignalSnapshotPtr snapshot;
        int attempt = 0;
        // Allows the first request plus MaxTransientRetries more. With 2 retries and an initial
        // delay of 1 second, attempts 0 and 1 wait 1 and 2 seconds after a retryable error, and
        // attempt 2 leaves the loop with whatever it got, which is then evaluated even if it is
        // still an error.
        while (attempt <= policy.MaxTransientRetries()) {
            cancellationToken.throwIfCancellationRequested();
            snapshot = co_await _provider->RequestAsync(policy, cancellationToken);
            if (!isRetryableError(snapshot) || attempt >= policy.MaxTransientRetries()) break;
            const double wait =
                static_cast<double>(policy.InitialRetryDelaySeconds()) * std::pow(2.0, attempt);
            if (wait > 0) co_await eng::delay(wait, eng::DelayType::Scaled, cancellationToken);
            ++attempt;
        }
        result = AgeGatePolicyEvaluator::Evaluate(snapshot, policy);
    } catch (const eng::OperationCanceledException&) {
        // Cancellation must reach CompleteInFlight as it is; it leaves _lastResult untouched.
        throw;
    } catch (const std::exception& error) {
        // An exception ends the attempts at once, since the try block encloses the whole loop. It
        // becomes an error snapshot, so callers get a policy decision and the error overrides can
        // apply.
        CLog::LogException(error);
        auto failed = std::make_shared<AgeSignalSnapshot>();
        failed->Platform = AgeGatePlatform::Unsupported;
        failed->AccessStatus = AgeSignalAccessStatus::Error;
        failed->PlatformErrorCode = "MANAGED_EXCEPTION";
        failed->PlatformErrorMessage = error.what();
        failed->IsRetryableError = false;
        failed->CheckedAtUnixSeconds = AgeSignalSnapshot::NowUnixSeconds();
        result = AgeGatePolicyEvaluator::Evaluate(std::move(failed), policy);
    }
    // Copied before the move below empties the local result.
    _lastResult = *result;
    co_return std::move(*result);
}

void AgeGateService::InvalidateSessionCache() {
    std::lock_guard lock(_inFlightSync);
    _lastResult.reset();
    _inFlight.reset();
    _inFlightSource.reset();
}

AgeGateResult AgeGateService::AllowErrorAccess() {
    if (!_lastResult || !_lastResult->Snapshot() ||
        _lastResult->Snapshot()->AccessStatus != AgeSignalAccessStatus::Error)
        throw eng::InvalidOperationException("This override requires an error result.");
    // Leaves the shared task as it is: a later EvaluateAsync still yields the error result until
    // the cache is invalidated, while LastResult gives this one.
    _lastResult.emplace(AgeGateDecision::AllowNotRequired, _lastResult->Snapshot(),
                        AgeGateRecoveryAction::None, "Error logged allowing access.");
    return *_lastResult;
}

AgeGateResult AgeGateService::RestrictErrorAccess() {
    if (!_lastResult || !_lastResult->Snapshot() ||
        _lastResult->Snapshot()->AccessStatus != AgeSignalAccessStatus::Error)
        throw eng::InvalidOperationException("This override requires an error result.");
    _lastResult.emplace(AgeGateDecision::AllowUnknownRestricted, _lastResult->Snapshot(),
                        AgeGateRecoveryAction::None, "Error logged, restricted access.");
    return *_lastResult;
}

}  // namespace Quorrel::AgeGating
