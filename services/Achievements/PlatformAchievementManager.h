#pragma once
// The achievements at the games service, for the goals: the sign-in (through PlatformSocialInitializer),
// the player's list loaded into a cache by the service's id, an achievement unlocked once its goal's
// value reaches its target (an incremental one reported as a percentage instead; nothing is sent before
// the list has loaded, nor for an achievement the cache holds as completed) and the service's own
// screen, which signs the player in first when needed. Every call while signed out is skipped quietly;
// the service's answers to unlocks are ignored. Bound once for the process; main thread only. The load's
// answer reaches the manager only while it lives.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/GamesService/GamesService.h"
#include "engine/Injection/Deps.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Achievements {

class IAchievementItem;
class PlatformSocialInitializer;

class PlatformAchievementManager {
public:
    using Done = std::function<void(bool signedIn)>;

    PlatformAchievementManager();
    PlatformAchievementManager(const PlatformAchievementManager&) = delete;
    PlatformAchievementManager& operator=(const PlatformAchievementManager&) = delete;
    ~PlatformAchievementManager();

    // Without the initializer nobody is ever signed in.
    using Inject = eng::Deps<PlatformSocialInitializer&>;
    void Init(PlatformSocialInitializer& platformSocialInitializer);

    // Signs in, then done(signedIn).
    eng::Task<void> SetupAsync(Done done, bool enableManualAuth);
    // False at once, the list marked not loaded, while signed out; else the service's list replaces the
    // cache and the result is whether it holds anything.
    eng::Task<bool> LoadAchievementsAsync();
    // The banner flag has no effect on this platform.
    eng::Task<void> UpdateAchievementAsync(const IAchievementItem* achievement, bool showCompletionBanner);
    eng::Task<void> ShowAchievementsUIAsync();
    // Completes at once and changes nothing on this platform.
    eng::Task<void> ResetAchievementsAsync();
    void SetAchievementLoadState(bool succeeded) { _isAchievementListLoaded = succeeded; }

    bool IsAchievementListLoaded() const { return _isAchievementListLoaded; }
    bool IsSignedIn() const;
    const std::map<std::string, eng::GamesServiceAchievement>& AchievementCache() const {
        return _achievementCacheAndroid;
    }

private:
    void CacheLoaded(const std::vector<eng::GamesServiceAchievement>& achievements);

    PlatformSocialInitializer* _platformSocialInitializer = nullptr;
    std::map<std::string, eng::GamesServiceAchievement> _achievementCacheAndroid;
    bool _isAchievementListLoaded = false;
    // What the load's answer holds instead of `this`.
    std::shared_ptr<PlatformAchievementManager*> _lifetime;
};

}  // namespace Quorrel::Achievements
