#pragma once
// Where the age signal comes from. RequestAsync may fail (cancellation, or the provider's own fault);
// the service turns faults into a result. Main thread.
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "services/AgeGating/AgeSignalSnapshot.h"

namespace Quorrel::AgeGating {

class AgeGatePolicy;

class IAgeSignalProvider {
public:
    virtual ~IAgeSignalProvider() = default;
    virtual eng::Task<AgeSignalSnapshotPtr> RequestAsync(const AgeGatePolicy& policy,
                                                         eng::CancelToken cancellationToken) = 0;
};

}  // namespace Quorrel::AgeGating
