#pragma once
// Asks the player again for the notification permission after the first request (made by the
// incubator, which sets the save's prompt-shown flag): at most MAX_PROMPT times, more than two days
// apart, PROMPT_DELAY seconds of game time after ManualStart. Each re-prompt is counted and
// time-stamped in the player bucket as it opens, also when the permission is granted already and no
// system dialog shows. The delayed prompt runs on the shared runner and reaches the manager only while
// it lives. Bound once per game scene; this game's start-up does not start it. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/Injection/Deps.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Gatewise {
class CoroutineManager;
}

namespace VerrinGamePlatform::Managers {

class NotificationManager;
class PlayerInventory;

class NotificationPromptManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;

    static constexpr float PROMPT_DELAY = 4.0f;
    static constexpr std::int32_t DAYS_COOLDOWN = 2;
    static constexpr std::int32_t MAX_PROMPT = 2;
    // More than this many seconds since the last prompt: two days.
    static constexpr std::int64_t CooldownSeconds = 172799;

    NotificationPromptManager();
    NotificationPromptManager(const NotificationPromptManager&) = delete;
    NotificationPromptManager& operator=(const NotificationPromptManager&) = delete;

    using Inject =
        eng::Deps<PlayerInventory&, Gatewise::CoroutineManager&, NotificationManager&, TimeManager&>;
    void Init(PlayerInventory& playerInventory, Gatewise::CoroutineManager& coroutineManager,
              NotificationManager& notificationManager, TimeManager& timeManager);

    // Launches the prompt when the first request was made, fewer than MAX_PROMPT re-prompts were counted
    // and the cooldown has expired; otherwise nothing.
    void ManualStart();
    void CleanupManager() {}

    bool MaxPromptNotReached() const;
    // No prompt time stored (or one that cannot be right), or the last prompt more than CooldownSeconds ago.
    bool CooldownExpired() const;
    // OpenNotificationPrompt once, PROMPT_DELAY seconds of game time from now.
    void LaunchNotificationPrompt();
    void OpenNotificationPrompt();

private:
    PlayerInventory* _playerInventory = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    NotificationManager* _notificationManager = nullptr;
    TimeManager* _timeManager = nullptr;
    // What the delayed prompt holds instead of `this`.
    std::shared_ptr<NotificationPromptManager*> _lifetime;
};

}  // namespace VerrinGamePlatform::Managers
