/*
 * Keeps at most one calendar item active and passes its start and end on to the registered
 * strategies and the message bus. InitialiseEnvironmentThemingEvents fills the item list and
 * starts the check, and SlowUpdate then compares the item due now with the active one and calls
 * EndActiveEvent and StartEvent as needed. Init has to come first, because loading and checking
 * use its pointers without a test. The debug operations take the same start and end path but stop
 * the check, so a forced state lasts until StartSlowUpdate is called again.
 */
#include "platform/Managers/EnvironmentThemingManager.h"

#include <algorithm>
#include <exception>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/IEnvironmentThemeStrategy.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace VerrinGamePlatform::Managers {

namespace {

// Runs the step at once, so the callers' lambdas may capture locals by reference. Only exceptions
// derived from std::exception are caught here.
template <class F>
void ThemingStrategyStep(const char* what, F&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        eng::logError(std::string("[ETE] A theme strategy failed on ") + what + ": " + error.what());
    }
}

}  // namespace

// The guard is a shared cell holding this manager's address. The delayed action keeps only a weak
// reference to it, so the action never prolongs the manager's life.
EnvironmentThemingManager::EnvironmentThemingManager()
    : _guard(std::make_shared<EnvironmentThemingManager*>(this)) {}

EnvironmentThemingManager::~EnvironmentThemingManager() {
    *_guard = nullptr;
}

void EnvironmentThemingManager::Init(TimeManager& timeManager, Gatewise::CoroutineManager* coroutineManager,
                                     CalendarManager& calendarManager) {
    _timeManager = &timeManager;
    _coroutineManager = coroutineManager;
    _calendarManager = &calendarManager;
}

void EnvironmentThemingManager::InitialiseEnvironmentThemingEvents() {
    _environmentThemingEventList = _calendarManager->GetAllEventsOfType("environmentTheming");
    // An empty list starts no check, and a strategy registered after this call misses the start of
    // an item that was already running.
    if (!_environmentThemingEventList.empty()) StartSlowUpdate();
}

void EnvironmentThemingManager::RegisterStrategy(IEnvironmentThemeStrategy* strategy) {
    if (strategy == nullptr) return;
    if (std::find(_strategies.begin(), _strategies.end(), strategy) == _strategies.end())
        _strategies.push_back(strategy);
}

void EnvironmentThemingManager::StartSlowUpdate() {
    // Ends an earlier check first, or a second call would leave two running.
    StopSlowUpdate();
    // Every SLOW_UPDATE_DELAY seconds of frame time; the guard covers a manager gone meanwhile.
    const std::weak_ptr<EnvironmentThemingManager*> guard = _guard;
    if (_coroutineManager != nullptr)
        _slowUpdateCoroutine = _coroutineManager->RunActionAfterDelay(
            [guard] {
                if (const auto held = guard.lock(); held && *held != nullptr) (*held)->SlowUpdate();
            },
            static_cast<float>(SLOW_UPDATE_DELAY), false);
    // The first check runs at once, so an item already in its window starts without the 5 s wait.
    // With no coroutine manager this is the only check.
    SlowUpdate();
}

void EnvironmentThemingManager::StopSlowUpdate() {
    if (_coroutineManager != nullptr && _slowUpdateCoroutine.valid())
        _coroutineManager->EndCoroutine(_slowUpdateCoroutine);
    _slowUpdateCoroutine = {};
}

void EnvironmentThemingManager::SlowUpdate() {
    const std::int64_t now = _timeManager->GetCurrentTimestamp();
    const Stagehold::CalendarItem* due = nullptr;
    // The first match in list order wins. With A from 100 to 200 and B from 150 to 300, A stays
    // due up to and including 200, and at 201 A ends and B starts.
    for (const Stagehold::CalendarItem& item : _environmentThemingEventList)
        if (item.startTime <= now && now <= item.endTime) {
            due = &item;
            break;
        }
    const std::optional<std::string> dueID = due != nullptr ? std::optional(due->id) : std::nullopt;
    const std::optional<std::string> activeID =
        _activeEnvironmentThemingEvent ? std::optional(_activeEnvironmentThemingEvent->id) : std::nullopt;
    // Compared by id, so two items sharing an id count as one event and cause no restart. Two
    // empty values are equal too, and nothing happens.
    if (dueID == activeID) return;
    if (_activeEnvironmentThemingEvent) EndActiveEvent();
    if (due != nullptr) StartEvent(*due);
}

void EnvironmentThemingManager::StartEvent(const Stagehold::CalendarItem& calendarItem) {
    // Stored before the strategies run, so they already find the item through
    // ActiveEnvironmentThemingEvent.
    _activeEnvironmentThemingEvent = calendarItem;
    const Stagehold::CalendarItem& item = *_activeEnvironmentThemingEvent;
    // Loops over a copy, because a strategy may register another one during its call.
    for (IEnvironmentThemeStrategy* strategy : std::vector<IEnvironmentThemeStrategy*>(_strategies))
        ThemingStrategyStep("start", [&] {
            if (strategy->SupportsEvent(item)) strategy->OnThemeStarted(item);
        });
    const std::string id = item.id;
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEnvironmentThemingEventStarted, id);
    eng::logInfo("[ETE] Environment theming event '" + id + "' has started.");
}

// Tells every registered strategy, including those whose SupportsEvent refused the item, so
// OnThemeEnded must cope with a theme that never started.
void EnvironmentThemingManager::EndStrategies() {
    for (IEnvironmentThemeStrategy* strategy : std::vector<IEnvironmentThemeStrategy*>(_strategies))
        ThemingStrategyStep("end", [&] { strategy->OnThemeEnded(); });
}

void EnvironmentThemingManager::EndActiveEvent() {
    // The id is copied before the reset, since the message and the log still need it. Strategies
    // and listeners then find no active event.
    const std::string id =
        _activeEnvironmentThemingEvent ? _activeEnvironmentThemingEvent->id : std::string();
    _activeEnvironmentThemingEvent.reset();
    EndStrategies();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEnvironmentThemingEventEnded, id);
    eng::logInfo("[ETE] Environment theming event '" + id + "' has ended.");
}

void EnvironmentThemingManager::CleanupManager() {
    StopSlowUpdate();
    // The strategies are told, but no end message is broadcast on this path.
    if (_activeEnvironmentThemingEvent) EndStrategies();
    _strategies.clear();
    _activeEnvironmentThemingEvent.reset();
    _environmentThemingEventList.clear();
}

void EnvironmentThemingManager::DebugForceStartThemingEvent(const std::string& id) {
    const auto found = std::find_if(_environmentThemingEventList.begin(), _environmentThemingEventList.end(),
                                    [&](const Stagehold::CalendarItem& item) { return item.id == id; });
    if (found == _environmentThemingEventList.end()) {
        eng::logInfo("[ETE][DEBUG] No environment theming event found with id '" + id + "'");
        return;
    }
    const Stagehold::CalendarItem item = *found;
    eng::logInfo("[ETE][DEBUG] Force-starting environment theming event '" + id + "'.");
    // Otherwise the next check would replace the forced item with whatever the calendar has due.
    StopSlowUpdate();
    if (_activeEnvironmentThemingEvent) EndActiveEvent();
    StartEvent(item);
}

void EnvironmentThemingManager::DebugForceEndThemingEvents() {
    if (!_activeEnvironmentThemingEvent) {
        eng::logInfo("[ETE][DEBUG] No active environment theming event.");
        return;
    }
    eng::logInfo("[ETE][DEBUG] Force-ending environment theming event '" +
                 _activeEnvironmentThemingEvent->id + "'");
    // An item still inside its window would be started again by the next check.
    StopSlowUpdate();
    EndActiveEvent();
}

}  // namespace VerrinGamePlatform::Managers
