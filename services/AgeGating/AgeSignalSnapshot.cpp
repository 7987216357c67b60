/*
 * Makes a snapshot for a platform without age signals and supplies the check time in Unix seconds.
 */
#include "services/AgeGating/AgeSignalSnapshot.h"

#include "engine/Time/DateTime.h"

namespace Quorrel::AgeGating {

std::shared_ptr<AgeSignalSnapshot> AgeSignalSnapshot::Unsupported(AgeGatePlatform platform) {
    auto snapshot = std::make_shared<AgeSignalSnapshot>();
    snapshot->Platform = platform;
    snapshot->AccessStatus = AgeSignalAccessStatus::Unsupported;
    // A new snapshot starts with time 0, so code that builds one has to stamp it itself.
    snapshot->CheckedAtUnixSeconds = NowUnixSeconds();
    return snapshot;
}

std::int64_t AgeSignalSnapshot::NowUnixSeconds() {
    return eng::DateTime::UtcNow().ToUnixSeconds();
}

}  // namespace Quorrel::AgeGating
