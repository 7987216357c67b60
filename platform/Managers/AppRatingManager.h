#pragma once
// The store-rating prompt: asks the player at most MAX_PROMPT times. At start it picks which of the
// game's two triggers applies (the first prompt, or a later one while fewer than MAX_PROMPT were
// shown), opens the review dialog a short while after a trigger fires, and counts and time-stamps each
// prompt in the player bucket as it opens; the player's yes marks the game rated and opens its store
// page. The triggers are the game's; OnCleanupManager, which the game sets, takes them off at clean-up.
// The delayed prompt runs on the shared runner and reaches the manager only while it lives. Bound once
// per game scene; main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Injection/Deps.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Gatewise {
class CoroutineManager;
}
namespace VerrinGamePlatform::UI {
class DialogManager;
}

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class AppRatingManager {
public:
    using Action = std::function<void()>;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;

    static constexpr std::int32_t MAX_PROMPT = 3;
    static constexpr float PROMPT_DELAY_NOT_SHOWN = 4.0f;
    static constexpr float PROMPT_DELAY_SHOWN = 75.0f;
    // More than this many seconds since the last prompt: two days.
    static constexpr std::int64_t CooldownSeconds = 172799;

    AppRatingManager();
    AppRatingManager(const AppRatingManager&) = delete;
    AppRatingManager& operator=(const AppRatingManager&) = delete;

    using Inject = eng::Deps<PlayerInventory&, Gatewise::CoroutineManager&, UI::DialogManager&, TimeManager&>;
    void Init(PlayerInventory& playerInventory, Gatewise::CoroutineManager& coroutineManager,
              UI::DialogManager& dialogManager, TimeManager& timeManager);

    // Runs at most one of the two: nothing once rated; the first when no prompt was shown yet; else the
    // second while fewer than MAX_PROMPT were shown.
    void ManualStart(const Action& OnPromptNotShown, const Action& OnPromptShown);
    bool AppNotRated() const;
    bool PromptNotShown() const;
    bool MaxPromptNotReached() const;
    // No prompt time stored (or one that cannot be right), or the last prompt more than CooldownSeconds ago.
    bool CooldownExpired() const;
    // Opens the prompt after PROMPT_DELAY_SHOWN when shown, else after PROMPT_DELAY_NOT_SHOWN.
    void LaunchReviewPrompt(bool shown);
    void OpenReviewPrompt();
    void StoreReview();
    // Runs OnCleanupManager when set.
    void CleanupManager();

    Action OnCleanupManager;

private:
    PlayerInventory* _playerInventory = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    UI::DialogManager* _dialogManager = nullptr;
    TimeManager* _timeManager = nullptr;
    // What the delayed prompt and the dialog's button hold instead of `this`.
    std::shared_ptr<AppRatingManager*> _lifetime;
};

}  // namespace VerrinGamePlatform::Managers
