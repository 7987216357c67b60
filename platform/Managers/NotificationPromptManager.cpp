/*
 * Decides from the counts and times kept in the player inventory whether the player may be asked
 * again, and runs the request after a delay. ManualStart holds the checks,
 * LaunchNotificationPrompt queues the call, and OpenNotificationPrompt records the prompt before
 * requesting. Init must come first, because ManualStart tests only the inventory pointer.
 */
#include "platform/Managers/NotificationPromptManager.h"

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "platform/Managers/Notifications/NotificationManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PromptCooldown.h"

namespace VerrinGamePlatform::Managers {

NotificationPromptManager::NotificationPromptManager()
    : _lifetime(std::make_shared<NotificationPromptManager*>(this)) {}

void NotificationPromptManager::Init(PlayerInventory& playerInventory,
                                     Gatewise::CoroutineManager& coroutineManager,
                                     NotificationManager& notificationManager, TimeManager& timeManager) {
    _playerInventory = &playerInventory;
    _coroutineManager = &coroutineManager;
    _notificationManager = &notificationManager;
    _timeManager = &timeManager;
}

void NotificationPromptManager::ManualStart() {
    if (_playerInventory == nullptr) return;
    if (_playerInventory->GetNotificationPromptShown() && MaxPromptNotReached() && CooldownExpired())
        LaunchNotificationPrompt();
}

bool NotificationPromptManager::MaxPromptNotReached() const {
    // Counts of 0 and 1 pass with MAX_PROMPT at 2; a count of 2 ends the prompts.
    return _playerInventory->GetTotalNotificationPrompts() < MAX_PROMPT;
}

bool NotificationPromptManager::CooldownExpired() const {
    return PromptCooldownExpired(_playerInventory->GetLastNotificationPromptTimestamp(),
                                 _timeManager->GetCurrentTimestamp(), CooldownSeconds);
}

void NotificationPromptManager::LaunchNotificationPrompt() {
    // The callback gets a weak copy: a strong one would keep the pointer lockable after the
    // manager is gone, and the call would then use a dead object.
    const std::weak_ptr<NotificationPromptManager*> weak = _lifetime;
    _coroutineManager->RunActionAfterDelay(
        [weak] {
            if (auto self = weak.lock()) (*self)->OpenNotificationPrompt();
        },
        PROMPT_DELAY, true);
}

void NotificationPromptManager::OpenNotificationPrompt() {
    _playerInventory->UpdateLastNotificationPromptTimestamp();
    _playerInventory->IncreaseTotalNotificationPrompts();
    _notificationManager->RequestNotificationPermission();
}

}  // namespace VerrinGamePlatform::Managers
