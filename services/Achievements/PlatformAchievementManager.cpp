#include "services/Achievements/PlatformAchievementManager.h"

#include <algorithm>
#include <memory>

#include "engine/GamesService/GamesService.h"
#include "engine/Logging/Log.h"
#include "services/Achievements/IAchievementItem.h"

namespace Quorrel::Achievements {

bool PlatformAchievementManager::IsSignedIn() const {
    return eng::gamesService().isSignedIn();
}

eng::Task<void> PlatformAchievementManager::SetupAsync(Done done, bool enableManualAuth) {
    eng::TaskSource<> source;
    eng::GamesService& service = eng::gamesService();
    auto finish = [source, done](bool success) mutable {
        if (!success) eng::logWarning("[PlatformAchievementManager] Not signed in to the games service");
        if (done) done(success);
        source.trySetResult();
    };
    if (service.isSignedIn()) {
        finish(true);
        return source.task();
    }
    service.signIn(false, [finish, enableManualAuth](bool success) mutable {
        if (success || !enableManualAuth) {
            finish(success);
            return;
        }
        eng::gamesService().signIn(true, finish);
    });
    return source.task();
}

eng::Task<bool> PlatformAchievementManager::LoadAchievementsAsync() {
    eng::TaskSource<bool> source;
    if (!IsSignedIn()) {
        source.trySetResult(false);
        return source.task();
    }
    eng::gamesService().loadAchievements(
        [source](bool success, const std::vector<eng::GamesServiceAchievement>&) mutable {
            if (!success) eng::logWarning("[PlatformAchievementManager] The achievements did not load");
            source.trySetResult(success);
        });
    return source.task();
}

eng::Task<void> PlatformAchievementManager::UpdateAchievementAsync(const IAchievementItem& achievement,
                                                                   bool /*showCompletionBanner*/) {
    eng::TaskSource<> source;
    const std::string id = achievement.GooglePlayID();
    if (!IsSignedIn() || id.empty()) {
        source.trySetResult();
        return source.task();
    }
    auto reported = [source, id](bool success) mutable {
        if (!success) eng::logWarning("[PlatformAchievementManager] Achievement " + id + " was not reported");
        source.trySetResult();
    };
    const int target = std::max(1, achievement.TargetValue());
    if (achievement.CurrentValue() >= target) {
        eng::gamesService().unlockAchievement(id, reported);
    } else {
        const double percent =
            100.0 * static_cast<double>(std::max<std::int64_t>(0, achievement.CurrentValue())) / target;
        eng::gamesService().reportAchievementProgress(id, percent, reported);
    }
    return source.task();
}

eng::Task<void> PlatformAchievementManager::ShowAchievementsUIAsync() {
    if (IsSignedIn()) eng::gamesService().showAchievements();
    return eng::completedTask();
}

}  // namespace Quorrel::Achievements
