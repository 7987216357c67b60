#pragma once
// The games service's access point of another phone system: it holds the sign-in and has no behaviour
// on this platform. Bound once for the process.
#include "engine/Injection/Deps.h"

namespace Quorrel::Achievements {

class PlatformSocialInitializer;

class AppleAccessPointController {
public:
    using Inject = eng::Deps<PlatformSocialInitializer&>;
    void Init(PlatformSocialInitializer& platformSocialInitializer) {
        _platformSocialInitializer = &platformSocialInitializer;
    }
    PlatformSocialInitializer* Initializer() const { return _platformSocialInitializer; }

private:
    PlatformSocialInitializer* _platformSocialInitializer = nullptr;
};

}  // namespace Quorrel::Achievements
