#pragma once
// Answers that age gating does not apply, for its platform (used when the policy switches it off).
#include "services/AgeGating/IAgeSignalProvider.h"

namespace Quorrel::AgeGating {

class NotApplicableAgeSignalProvider : public IAgeSignalProvider {
public:
    explicit NotApplicableAgeSignalProvider(AgeGatePlatform platform) : _platform(platform) {}

    eng::Task<AgeSignalSnapshotPtr> RequestAsync(const AgeGatePolicy& policy,
                                                 eng::CancelToken cancellationToken) override;

private:
    AgeGatePlatform _platform;
};

}  // namespace Quorrel::AgeGating
