/*
 * Ignores the policy and the cancel token, so even a request cancelled beforehand completes with
 * the unsupported snapshot.
 */
#include "services/AgeGating/UnsupportedAgeSignalProvider.h"

namespace Quorrel::AgeGating {

eng::Task<AgeSignalSnapshotPtr> UnsupportedAgeSignalProvider::RequestAsync(const AgeGatePolicy&,
                                                                           eng::CancelToken) {
    return eng::Task<AgeSignalSnapshotPtr>::fromResult(
        AgeSignalSnapshot::Unsupported(AgeGatePlatform::Unsupported));
}

}  // namespace Quorrel::AgeGating
