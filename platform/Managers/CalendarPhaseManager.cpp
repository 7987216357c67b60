/*
 * Waits until the calendar phase is unlocked, then holds the current phase and tells listeners
 * when it changes. ManualStart goes straight to work when the unlock test already passes, and
 * otherwise listens to the inventory's score until it does; both ways lead to
 * UpdateActiveCalendarPhase and StartSlowUpdate. The slow update looks the phase up again and
 * replaces the held one only when they differ. Init must come before ManualStart, which works on
 * the inventory stored there.
 */
#include "platform/Managers/CalendarPhaseManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Signals/Delegate.h"
#include "platform/Data/CalendarPhaseItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

CalendarPhaseManager::CalendarPhaseManager() : _guard(std::make_shared<CalendarPhaseManager*>(this)) {}

// Clearing the guard turns a delayed update still waiting into a no-op. The score listener is
// bound to this object, so it must be removed here if CleanupManager has not done so.
CalendarPhaseManager::~CalendarPhaseManager() {
    *_guard = nullptr;
    if (_listeningToScore && _playerInventory != nullptr)
        _playerInventory->OnScoreChange.remove(eng::bind(this, &CalendarPhaseManager::OnScoreChange));
}

void CalendarPhaseManager::Init(Data::Reference& reference, PlayerInventory& playerInventory,
                                Gatewise::CoroutineManager* coroutineManager) {
    _reference = &reference;
    _playerInventory = &playerInventory;
    _coroutineManager = coroutineManager;
}

// The highest unlock score among the sets, so scores of 300, 500 and 200 give 500, and no sets
// give 0. It is worked out once and kept.
int CalendarPhaseManager::CalendarPhaseUnlockScore() {
    if (!_calendarPhaseUnlockScore) {
        int highest = 0;
        for (const auto& set : _reference->GetSetsOfType(SetType()))
            highest = std::max(highest, set->unlockScore);
        _calendarPhaseUnlockScore = highest;
    }
    return *_calendarPhaseUnlockScore;
}

bool CalendarPhaseManager::ScoreUnlocked() {
    return _playerInventory->Score() >= CalendarPhaseUnlockScore();
}

bool CalendarPhaseManager::CalendarPhaseUnlocked() {
    return VerrinConstantsUnlocked() && ScoreUnlocked();
}

void CalendarPhaseManager::ManualStart() {
    // Already unlocked at the start: the phase is published without raising
    // OnCalendarPhaseUnlocked, which is left to CheckScoreChange.
    if (CalendarPhaseUnlocked()) {
        UpdateActiveCalendarPhase();
        StartSlowUpdate();
        return;
    }
    // The flag keeps a repeated start from adding the listener twice.
    if (!_listeningToScore) {
        _playerInventory->OnScoreChange.add(eng::bind(this, &CalendarPhaseManager::OnScoreChange));
        _listeningToScore = true;
    }
    CheckScoreChange();
}

void CalendarPhaseManager::CleanupManager() {
    OnCalendarPhaseUnlocked.clear();
    OnCalendarPhaseUpdated.clear();
    StopSlowUpdate();
    if (_listeningToScore) {
        _playerInventory->OnScoreChange.remove(eng::bind(this, &CalendarPhaseManager::OnScoreChange));
        _listeningToScore = false;
    }
}

void CalendarPhaseManager::ActivateCalendarPhase() {
    UpdateActiveCalendarPhase();
    StartSlowUpdate();
}

void CalendarPhaseManager::OnScoreChange(std::int32_t) {
    CheckScoreChange();
}

void CalendarPhaseManager::CheckScoreChange() {
    if (!CalendarPhaseUnlocked()) return;
    // Listening ends before the events are raised, so a score change made by one of their
    // listeners does not announce the unlock again.
    if (_listeningToScore) {
        _playerInventory->OnScoreChange.remove(eng::bind(this, &CalendarPhaseManager::OnScoreChange));
        _listeningToScore = false;
    }
    OnCalendarPhaseUnlocked();
    UpdateActiveCalendarPhase();
    StartSlowUpdate();
}

void CalendarPhaseManager::UpdateActiveCalendarPhase() {
    // Stored before the event, so listeners that read the active phase see the new one.
    _activeCalendarPhase = GetCurrentCalendarPhaseItem();
    OnCalendarPhaseUpdated();
}

void CalendarPhaseManager::StartSlowUpdate() {
    // Ends the earlier routine first, so repeated starts leave at most one waiting.
    StopSlowUpdate();
    // Every UPDATE_DELAY of frame time; the guard covers a manager gone meanwhile.
    const std::weak_ptr<CalendarPhaseManager*> guard = _guard;
    if (_coroutineManager != nullptr)
        _updateRoutine = _coroutineManager->RunActionAfterDelay(
            [guard] {
                if (const auto held = guard.lock(); held && *held != nullptr) (*held)->SlowUpdate();
            },
            UPDATE_DELAY, false);
    SlowUpdate();
}

void CalendarPhaseManager::StopSlowUpdate() {
    if (_coroutineManager != nullptr && _updateRoutine.valid())
        _coroutineManager->EndCoroutine(_updateRoutine);
    _updateRoutine = {};
}

void CalendarPhaseManager::SlowUpdate() {
    if (GetCurrentCalendarPhaseItem() != _activeCalendarPhase) UpdateActiveCalendarPhase();
}

}  // namespace VerrinGamePlatform::Managers
