#pragma once
// The sign-in on this platform, over the engine's games service (eng::gamesService()): signed in
// already is a success; otherwise the automatic sign-in, and when it fails and manual sign-in is allowed
// the interactive one. Only the service's success status signs in. Then onComplete and
// externalOnComplete(result) run, in that order; an error inside the sign-in (the service's or a
// callback's) faults the returned task. Main thread only.
#include "services/Achievements/ISocialPlatformImplementation.h"

namespace Quorrel::Achievements {

class AndroidSocialInitializer : public ISocialPlatformImplementation {
public:
    eng::Task<void> Setup(Action onComplete, Result externalOnComplete, bool enableManualAuth) override;
    bool IsAuthenticated() const override;
};

}  // namespace Quorrel::Achievements
