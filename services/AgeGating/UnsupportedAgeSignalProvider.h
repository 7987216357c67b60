#pragma once
// Answers at once that the platform has no age signal.
#include "services/AgeGating/IAgeSignalProvider.h"

namespace Quorrel::AgeGating {

class UnsupportedAgeSignalProvider : public IAgeSignalProvider {
public:
    eng::Task<AgeSignalSnapshotPtr> RequestAsync(const AgeGatePolicy& policy,
                                                 eng::CancelToken cancellationToken) override;
};

}  // namespace Quorrel::AgeGating
