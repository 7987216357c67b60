#pragma once
// Leaderboards at the games service: the sign-in (interactive sign-in allowed), a score posted and a
// board's screen (every board's for an empty id) shown, both only while signed in, the service's
// answers ignored. Bound once for the process; main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Achievements {

class PlatformSocialInitializer;

class PlatformLeaderboardManager {
public:
    using Done = std::function<void(bool signedIn)>;

    // Without the initializer nobody is ever signed in.
    using Inject = eng::Deps<PlatformSocialInitializer&>;
    void Init(PlatformSocialInitializer& platformSocialInitializer);

    eng::Task<void> SetupAsync(Done done);
    eng::Task<void> UpdateScoreAsync(const std::string& leaderboardID, std::int64_t score);
    eng::Task<void> ShowLeaderboardUIAsync(const std::string& leaderboardID);

private:
    bool IsSignedIn() const;

    PlatformSocialInitializer* _platformSocialInitializer = nullptr;
};

}  // namespace Quorrel::Achievements
