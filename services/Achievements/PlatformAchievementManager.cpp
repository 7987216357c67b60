/*
 * Links goals to the games service, with sign-in state read from the initializer and a local cache
 * of the player's achievements. Loading must succeed with at least one entry before updates are
 * sent, because the cache and its loaded flag gate them. Updates compute a percentage from the
 * goal and either report it or unlock at 100. The returned tasks for updates are already complete
 * and say nothing about the service's answer.
 */
#include "services/Achievements/PlatformAchievementManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Logging/Log.h"
#include "services/Achievements/IAchievementItem.h"
#include "services/Achievements/PlatformSocialInitializer.h"

namespace Quorrel::Achievements {

// The shared pointer holds this object's address and is its only strong reference, so its end
// marks the end of the manager. Copying is deleted, which keeps that address right.
PlatformAchievementManager::PlatformAchievementManager()
    : _lifetime(std::make_shared<PlatformAchievementManager*>(this)) {}

PlatformAchievementManager::~PlatformAchievementManager() = default;

void PlatformAchievementManager::Init(PlatformSocialInitializer& platformSocialInitializer) {
    _platformSocialInitializer = &platformSocialInitializer;
}

bool PlatformAchievementManager::IsSignedIn() const {
    return _platformSocialInitializer != nullptr && _platformSocialInitializer->IsAuthenticated();
}

eng::Task<void> PlatformAchievementManager::SetupAsync(Done done, bool enableManualAuth) {
    if (_platformSocialInitializer == nullptr) {
        // With no initializer the caller still gets its answer, before this method returns.
        if (done) done(false);
        return eng::completedTask();
    }
    return _platformSocialInitializer->Setup(nullptr, std::move(done), enableManualAuth);
}

eng::Task<bool> PlatformAchievementManager::LoadAchievementsAsync() {
    // The callback keeps a copy of this source and completes the returned task through it.
    eng::TaskSource<bool> source;
    if (!IsSignedIn()) {
        SetAchievementLoadState(false);
        source.trySetResult(false);
        return source.task();
    }
    // A weak reference lets the callback notice that the manager is gone; capturing this would
    // leave it a dangling pointer.
    const std::weak_ptr<PlatformAchievementManager*> weak = _lifetime;
    eng::gamesService().loadAchievements(
        [source, weak](bool success, const std::vector<eng::GamesServiceAchievement>& achievements) mutable {
            // A failure is only logged here; the list that came with it is still cached, and an
            // empty one marks the achievements as not loaded.
            if (!success) eng::logWarning("[AchievementsManager] The achievements did not load");
            auto self = weak.lock();
            if (self == nullptr) {
                // The manager is gone, but the task must still complete or its waiter would hang.
                source.trySetResult(false);
                return;
            }
            (*self)->CacheLoaded(achievements);
            source.trySetResult((*self)->IsAchievementListLoaded());
        });
    return source.task();
}

void PlatformAchievementManager::CacheLoaded(const std::vector<eng::GamesServiceAchievement>& achievements) {
    // Cleared first, so entries missing from the new list don't linger.
    _achievementCacheAndroid.clear();
    for (const eng::GamesServiceAchievement& achievement : achievements)
        if (!achievement.id.empty()) _achievementCacheAndroid[achievement.id] = achievement;
    SetAchievementLoadState(!_achievementCacheAndroid.empty());
}

eng::Task<void> PlatformAchievementManager::UpdateAchievementAsync(const IAchievementItem* achievement,
                                                                   bool /*showCompletionBanner*/) {
    if (achievement == nullptr || !IsSignedIn() || !_isAchievementListLoaded) return eng::completedTask();
    const std::string& id = achievement->GooglePlayID();
    if (id.empty() || _achievementCacheAndroid.empty()) return eng::completedTask();
    const auto cached = _achievementCacheAndroid.find(id);
    // An id missing from the cache is not a reason to stop: it is still reported.
    if (cached != _achievementCacheAndroid.end() && cached->second.unlocked) return eng::completedTask();
    const int target = achievement->TargetValue();
    const std::int64_t current = achievement->CurrentValue();
    // Rules out a division by zero and progress that hasn't started.
    if (target <= 0 || current <= 0) return eng::completedTask();
    // Converted before dividing to keep the fraction: 3 of 8 gives 37.5, while 12 of 8 gives 150
    // and is capped at 100.
    const double progress = std::min(static_cast<double>(current) / static_cast<double>(target) * 100.0, 100.0);
    if (progress <= 0) return eng::completedTask();
    // The service's answers are not waited for: a lost report is sent again at the next change.
    if (achievement->IsGoogleIncremental())
        eng::gamesService().reportAchievementProgress(id, progress, nullptr);
    else if (progress >= 100.0)
        eng::gamesService().unlockAchievement(id, nullptr);
    return eng::completedTask();
}

eng::Task<void> PlatformAchievementManager::ShowAchievementsUIAsync() {
    if (IsSignedIn()) {
        eng::gamesService().showAchievements();
        return eng::completedTask();
    }
    if (_platformSocialInitializer == nullptr) return eng::completedTask();
    // The final true allows the interactive sign-in if the automatic one fails. The screen opens
    // from the callback, once the result is known, and a refusal shows nothing.
    return _platformSocialInitializer->Setup(
        nullptr,
        [](bool signedIn) {
            if (signedIn) eng::gamesService().showAchievements();
        },
        true);
}

eng::Task<void> PlatformAchievementManager::ResetAchievementsAsync() {
    return eng::completedTask();
}

}  // namespace Quorrel::Achievements
