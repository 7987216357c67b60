#pragma once
// Gets the age signal from the provider, retries transient errors, evaluates the signal and keeps the
// outcome for the session: every caller shares one evaluation until InvalidateSessionCache. One per
// container; it keeps references to the provider and the policy, which must outlive it. Its evaluation
// is tied to its own lifetime: when the service goes, the evaluation stops where it waits and waiters
// see it canceled. Main thread (the lock guards the shared evaluation as the design asks).
#include <mutex>
#include <optional>

#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "services/AgeGating/AgeGateResult.h"

namespace Quorrel::AgeGating {

class AgeGatePolicy;
class IAgeSignalProvider;

class AgeGateService {
public:
    // Both are required: nothing given fails with an ArgumentException naming "provider" or "policy".
    AgeGateService(IAgeSignalProvider* provider, const AgeGatePolicy* policy);
    ~AgeGateService();
    AgeGateService(const AgeGateService&) = delete;
    AgeGateService& operator=(const AgeGateService&) = delete;

    // The session's shared evaluation; a cancelable token ends only this caller's wait (raising
    // OperationCanceledException), never the evaluation. A token canceled already gives a canceled task.
    eng::Task<AgeGateResult> EvaluateAsync(eng::CancelToken cancellationToken = {});

    const std::optional<AgeGateResult>& LastResult() const { return _lastResult; }
    // The next EvaluateAsync asks the provider again.
    void InvalidateSessionCache();
    // Turns an error result into AllowNotRequired with the same snapshot; InvalidOperationException when
    // the last result is missing or not an error.
    AgeGateResult AllowErrorAccess();
    // Turns an error result into AllowUnknownRestricted with the same snapshot and keeps it as the last
    // result, so a failed age check starts the game restricted rather than open; the same exception.
    AgeGateResult RestrictErrorAccess();

private:
    eng::Task<> CompleteInFlight(eng::TaskSource<AgeGateResult> source);
    eng::Task<AgeGateResult> EvaluateInternalAsync(eng::CancelToken cancellationToken);

    IAgeSignalProvider* _provider;
    const AgeGatePolicy* _policy;
    std::mutex _inFlightSync;
    std::optional<eng::Task<AgeGateResult>> _inFlight;
    std::optional<eng::TaskSource<AgeGateResult>> _inFlightSource;
    std::optional<AgeGateResult> _lastResult;
    eng::CancelSource _lifetime;
};

}  // namespace Quorrel::AgeGating
