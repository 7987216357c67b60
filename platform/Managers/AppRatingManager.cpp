/*
 * Picks the rating trigger at start and carries a prompt from delayed launch to store page. The
 * prompt count, last prompt time and rated flag are kept in PlayerInventory, which the checks read
 * and the later steps update. Init must come first, as the other steps use its pointers unchecked.
 * LaunchReviewPrompt tests neither limit nor cooldown; that is left to its caller.
 */
#include "platform/Managers/AppRatingManager.h"

#include <string>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PromptCooldown.h"
#include "platform/UI/DialogManager.h"

namespace VerrinGamePlatform::Managers {

namespace {

// The store's page of an application, by its package identifier.
constexpr const char* StoreDetailsAddress = "https://play.google.com/store/apps/details?id=";

}  // namespace

// The manager holds the lasting strong reference, so weak copies stop locking once it is
// destroyed.
AppRatingManager::AppRatingManager() : _lifetime(std::make_shared<AppRatingManager*>(this)) {}

void AppRatingManager::Init(PlayerInventory& playerInventory, Gatewise::CoroutineManager& coroutineManager,
                            UI::DialogManager& dialogManager, TimeManager& timeManager) {
    _playerInventory = &playerInventory;
    _coroutineManager = &coroutineManager;
    _dialogManager = &dialogManager;
    _timeManager = &timeManager;
}

void AppRatingManager::ManualStart(const Action& OnPromptNotShown, const Action& OnPromptShown) {
    if (!AppNotRated()) return;
    if (PromptNotShown()) {
        if (OnPromptNotShown) OnPromptNotShown();
        return;
    }
    // With MAX_PROMPT at 3, a count of 1 or 2 runs this trigger and 3 runs neither. The cooldown
    // is not consulted here.
    if (MaxPromptNotReached() && OnPromptShown) OnPromptShown();
}

bool AppRatingManager::AppNotRated() const {
    return !_playerInventory->GetAppRated();
}

bool AppRatingManager::PromptNotShown() const {
    return _playerInventory->GetTotalRatingPrompts() == 0;
}

bool AppRatingManager::MaxPromptNotReached() const {
    return _playerInventory->GetTotalRatingPrompts() < MAX_PROMPT;
}

bool AppRatingManager::CooldownExpired() const {
    return PromptCooldownExpired(_playerInventory->GetLastRatingPromptTimestamp(),
                                 _timeManager->GetCurrentTimestamp(), CooldownSeconds);
}

void AppRatingManager::LaunchReviewPrompt(bool shown) {
    const std::weak_ptr<AppRatingManager*> weak = _lifetime;
    _coroutineManager->RunActionAfterDelay(
        [weak] {
            // If the manager has gone during the delay, the prompt neither opens nor counts.
            if (auto self = weak.lock()) (*self)->OpenReviewPrompt();
        },
        shown ? PROMPT_DELAY_SHOWN : PROMPT_DELAY_NOT_SHOWN, true);
}

void AppRatingManager::OpenReviewPrompt() {
    // Counted as shown as soon as it opens, whatever the answer.
    _playerInventory->UpdateLastRatingPromptTimestamp();
    _playerInventory->IncreaseTotalRatingPrompts();
    const std::weak_ptr<AppRatingManager*> weak = _lifetime;
    _dialogManager->OpenReviewPrompt([weak] {
        if (auto self = weak.lock()) (*self)->StoreReview();
    });
}

void AppRatingManager::StoreReview() {
    // Records the player's yes, not a finished review; from then on ManualStart runs neither
    // trigger.
    _playerInventory->SetAppRated(true);
    eng::Application& application = eng::engine().application();
    application.openUrl(std::string(StoreDetailsAddress) + application.identifier);
}

void AppRatingManager::CleanupManager() {
    // Calling an empty std::function would throw, hence the test.
    if (OnCleanupManager) OnCleanupManager();
}

}  // namespace VerrinGamePlatform::Managers
