#pragma once
// The games service's sign-in for the wrappers: it holds this platform's implementation, made with it
// (AndroidSocialInitializer), and forwards to it; without one (or when it gives no task) a setup
// completes at once and nobody is signed in. Bound once for the process; main thread only.
#include <memory>

#include "services/Achievements/ISocialPlatformImplementation.h"

namespace Quorrel::Achievements {

class PlatformSocialInitializer {
public:
    using Action = ISocialPlatformImplementation::Action;
    using Result = ISocialPlatformImplementation::Result;

    PlatformSocialInitializer();
    explicit PlatformSocialInitializer(std::unique_ptr<ISocialPlatformImplementation> impl);
    ~PlatformSocialInitializer();

    eng::Task<void> Setup(Action onComplete, Result externalOnComplete, bool enableManualAuth);
    bool IsAuthenticated() const;

private:
    std::unique_ptr<ISocialPlatformImplementation> _impl;
};

}  // namespace Quorrel::Achievements
