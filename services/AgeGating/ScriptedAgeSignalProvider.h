#pragma once
// Answers each request with the next queued step: a snapshot or an exception, after an optional delay
// (scaled frame time, cancellable). A request with nothing queued fails. The wait keeps only the step it
// took, so the provider may go while a request waits.
#include <deque>
#include <exception>
#include <mutex>

#include "services/AgeGating/IAgeSignalProvider.h"

namespace Quorrel::AgeGating {

class ScriptedAgeSignalProvider : public IAgeSignalProvider {
public:
    struct Step {
        AgeSignalSnapshotPtr Snapshot;
        std::exception_ptr Exception;
        double DelaySeconds = 0;

        static Step FromResult(AgeSignalSnapshotPtr snapshot, double delaySeconds = 0);
        static Step FromException(std::exception_ptr exception, double delaySeconds = 0);
    };

    // Both fail with an ArgumentException naming "snapshot" or "exception" when given nothing.
    ScriptedAgeSignalProvider& EnqueueResult(AgeSignalSnapshotPtr snapshot, double delaySeconds = 0);
    ScriptedAgeSignalProvider& EnqueueException(std::exception_ptr exception, double delaySeconds = 0);

    int RequestCount() const;
    int RemainingStepCount() const;

    eng::Task<AgeSignalSnapshotPtr> RequestAsync(const AgeGatePolicy& policy,
                                                 eng::CancelToken cancellationToken) override;

private:
    std::deque<Step> _steps;
    mutable std::mutex _sync;
    int _requestCount = 0;
};

}  // namespace Quorrel::AgeGating
