/*
 * Completes at once, with a cancelled task or with a fresh snapshot that carries the platform, the
 * status and the time of the check; its other fields keep their defaults.
 */
#include "services/AgeGating/NotApplicableAgeSignalProvider.h"

namespace Quorrel::AgeGating {

eng::Task<AgeSignalSnapshotPtr> NotApplicableAgeSignalProvider::RequestAsync(
    const AgeGatePolicy&, eng::CancelToken cancellationToken) {
    if (cancellationToken.isCancellationRequested()) return eng::Task<AgeSignalSnapshotPtr>::fromCanceled();
    auto snapshot = std::make_shared<AgeSignalSnapshot>();
    snapshot->Platform = _platform;
    snapshot->AccessStatus = AgeSignalAccessStatus::NotApplicable;
    snapshot->CheckedAtUnixSeconds = AgeSignalSnapshot::NowUnixSeconds();
    return eng::Task<AgeSignalSnapshotPtr>::fromResult(std::move(snapshot));
}

}  // namespace Quorrel::AgeGating
