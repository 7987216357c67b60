#pragma once
// The age gate's decision function: the same snapshot and policy always give the same result, and every
// snapshot reaches one. Stateless.
#include <string>

#include "services/AgeGating/AgeGateResult.h"

namespace Quorrel::AgeGating {

class AgeGatePolicy;

class AgeGatePolicyEvaluator {
public:
    // A null snapshot counts as an unsupported platform.
    static AgeGateResult Evaluate(AgeSignalSnapshotPtr snapshot, const AgeGatePolicy& policy);

    // The result a fallback behaviour gives; the blocked decision and recovery are for BlockUntilResolved
    // (and any value outside the enumeration).
    static AgeGateResult ApplyFallback(const AgeSignalSnapshotPtr& snapshot,
                                       AgeGateFallbackBehaviour behaviour, AgeGateDecision blockedDecision,
                                       AgeGateRecoveryAction blockedRecovery, const std::string& reason);
};

}  // namespace Quorrel::AgeGating
