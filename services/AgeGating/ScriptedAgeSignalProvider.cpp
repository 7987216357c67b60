/*
 * Takes one step from the front of the queue for each request, under the lock, and plays it
 * outside the lock in a coroutine that owns the step. With two steps queued, a third request still
 * raises RequestCount to 3 but gets a failed task, and RemainingStepCount stays 0.
 */
#include "services/AgeGating/ScriptedAgeSignalProvider.h"

#include <algorithm>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/ArgumentException.h"

namespace Quorrel::AgeGating {

namespace {

// Both parameters are taken by value because the coroutine outlives the caller's variables once it
// suspends.
eng::Task<AgeSignalSnapshotPtr> play(ScriptedAgeSignalProvider::Step step, eng::CancelToken token) {
    if (step.DelaySeconds > 0) co_await eng::delay(step.DelaySeconds, eng::DelayType::Scaled, token);
    // Checked again after the wait, so cancellation wins over both the snapshot and the scripted
    // exception.
    token.throwIfCancellationRequested();
    if (step.Exception) std::rethrow_exception(step.Exception);
    co_return step.Snapshot;
}

}  // namespace

// A negative delay is raised to 0, so -2 plays like 0 and skips the wait in play.
ScriptedAgeSignalProvider::Step ScriptedAgeSignalProvider::Step::FromResult(AgeSignalSnapshotPtr snapshot,
                                                                            double delaySeconds) {
    return Step{std::move(snapshot), nullptr, std::max(0.0, delaySeconds)};
}

ScriptedAgeSignalProvider::Step ScriptedAgeSignalProvider::Step::FromException(std::exception_ptr exception,
                                                                               double delaySeconds) {
    return Step{nullptr, std::move(exception), std::max(0.0, delaySeconds)};
}

ScriptedAgeSignalProvider& ScriptedAgeSignalProvider::EnqueueResult(AgeSignalSnapshotPtr snapshot,
                                                                    double delaySeconds) {
    // Refused here because play tells the kinds of step apart by the exception alone: a null
    // snapshot would be answered as a result.
    if (!snapshot) throw eng::ArgumentException("Value cannot be null. (Parameter 'snapshot')");
    std::lock_guard lock(_sync);
    _steps.push_back(Step::FromResult(std::move(snapshot), delaySeconds));
    return *this;
}

ScriptedAgeSignalProvider& ScriptedAgeSignalProvider::EnqueueException(std::exception_ptr exception,
                                                                       double delaySeconds) {
    // Without this, a null exception would make play return a null snapshot instead of failing.
    if (!exception) throw eng::ArgumentException("Value cannot be null. (Parameter 'exception')");
    std::lock_guard lock(_sync);
    _steps.push_back(Step::FromException(std::move(exception), delaySeconds));
    return *this;
}

int ScriptedAgeSignalProvider::RequestCount() const {
    std::lock_guard lock(_sync);
    return _requestCount;
}

int ScriptedAgeSignalProvider::RemainingStepCount() const {
    std::lock_guard lock(_sync);
    return static_cast<int>(_steps.size());
}

eng::Task<AgeSignalSnapshotPtr> ScriptedAgeSignalProvider::RequestAsync(const AgeGatePolicy&,
                                                                        eng::CancelToken cancellationToken) {
    // A request cancelled beforehand is not counted and uses up no step.
    if (cancellationToken.isCancellationRequested()) return eng::Task<AgeSignalSnapshotPtr>::fromCanceled();
    Step step;
    {
        std::lock_guard lock(_sync);
        // Counted before the queue is checked, so requests that find it empty count as well.
        ++_requestCount;
        if (_steps.empty())
            return eng::Task<AgeSignalSnapshotPtr>::fromException(
                std::make_exception_ptr(eng::InvalidOperationException(
                    "ScriptedAgeSignalProvider has no queued response for this request.")));
        step = std::move(_steps.front());
        _steps.pop_front();
    }
    return play(std::move(step), std::move(cancellationToken));
}

}  // namespace Quorrel::AgeGating
