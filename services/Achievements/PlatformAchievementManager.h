#pragma once
// The achievements at the games service (eng::gamesService()): the sign-in (silent, then interactive
// when manual sign-in is allowed), the list's load, an achievement's progress (unlocked once it reaches
// its target, else reported as a percentage) and the service's own screen. Every call completes at once
// when the player is not signed in; failures are logged and never reach the caller. Bound once for the
// process; main thread only.
#include <functional>
#include <string>

#include "engine/Tasks/Task.h"

namespace Quorrel::Achievements {

class IAchievementItem;

class PlatformAchievementManager {
public:
    using Done = std::function<void(bool success)>;

    eng::Task<void> SetupAsync(Done done, bool enableManualAuth);
    eng::Task<bool> LoadAchievementsAsync();
    eng::Task<void> UpdateAchievementAsync(const IAchievementItem& achievement, bool showCompletionBanner);
    eng::Task<void> ShowAchievementsUIAsync();

    bool IsSignedIn() const;
};

}  // namespace Quorrel::Achievements
