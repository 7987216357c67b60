#pragma once
// The age gate's decision with the snapshot it was made from, the suggested recovery and a reason for
// logs. A small value: copies share the (read-only) snapshot.
#include <string>

#include "services/AgeGating/AgeGateEnums.h"
#include "services/AgeGating/AgeSignalSnapshot.h"

namespace Quorrel::AgeGating {

class AgeGateResult {
public:
    AgeGateResult(AgeGateDecision decision, AgeSignalSnapshotPtr snapshot,
                  AgeGateRecoveryAction recoveryAction, std::string debugReason)
        : _decision(decision),
          _snapshot(std::move(snapshot)),
          _recoveryAction(recoveryAction),
          _debugReason(std::move(debugReason)) {}

    AgeGateDecision Decision() const { return _decision; }
    const AgeSignalSnapshotPtr& Snapshot() const { return _snapshot; }
    AgeGateRecoveryAction RecoveryAction() const { return _recoveryAction; }
    const std::string& DebugReason() const { return _debugReason; }

    // All read from the decision alone.
    bool CanContinue() const;
    bool CanInitializeCoreSystems() const { return CanContinue(); }
    bool IsKnownAdult() const { return _decision == AgeGateDecision::AllowAdult; }
    bool IsNotRequired() const { return _decision == AgeGateDecision::AllowNotRequired; }
    bool IsKnownMinor() const { return _decision == AgeGateDecision::AllowMinorRestricted; }
    bool IsUnrestrictedByAgeGate() const { return IsKnownAdult() || IsNotRequired(); }
    bool CanInitializePersonalizedSystems() const { return IsUnrestrictedByAgeGate(); }
    bool ShouldUseRestrictedMode() const {
        return _decision == AgeGateDecision::AllowMinorRestricted ||
               _decision == AgeGateDecision::AllowUnknownRestricted;
    }

    // "Decision=.., Platform=.., Access=.., Range=[lower,upper], Recovery=.., Reason=..".
    std::string ToString() const;

private:
    AgeGateDecision _decision;
    AgeSignalSnapshotPtr _snapshot;
    AgeGateRecoveryAction _recoveryAction;
    std::string _debugReason;
};

}  // namespace Quorrel::AgeGating
