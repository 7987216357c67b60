/*
 * Completes without waiting: a token already cancelled gives a cancelled task, and any other
 * request gets the stored snapshot, whatever the policy.
 */
#include "services/AgeGating/MockAgeSignalProvider.h"

namespace Quorrel::AgeGating {

eng::Task<AgeSignalSnapshotPtr> MockAgeSignalProvider::RequestAsync(const AgeGatePolicy&,
                                                                    eng::CancelToken cancellationToken) {
    if (cancellationToken.isCancellationRequested()) return eng::Task<AgeSignalSnapshotPtr>::fromCanceled();
    return eng::Task<AgeSignalSnapshotPtr>::fromResult(_snapshot);
}

}  // namespace Quorrel::AgeGating
