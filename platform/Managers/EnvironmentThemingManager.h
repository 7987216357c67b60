#pragma once
// Environment theming from the server calendar: while an "environmentTheming" item runs (both ends
// included), the registered strategies theme the garden, and they are told when it ends. A check every
// 5 s of frame time follows the calendar; start and end are broadcast with the item's id (226, 227). A
// strategy that throws is logged and skipped; the others and the message still follow. The game's
// start-up neither loads the items nor registers a strategy, so nothing starts on its own; the debug
// operations can force an item to start or end.
//
// A plain object, one per game scene; its check runs on the shared coroutine manager and reaches it
// through a guard. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Scene/Routine.h"
#include "platform-server/CalendarItem.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Gatewise {
class CoroutineManager;
}

namespace VerrinGamePlatform::Managers {

class CalendarManager;
class IEnvironmentThemeStrategy;

class EnvironmentThemingManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    static constexpr int SLOW_UPDATE_DELAY = 5;

    using Inject = eng::Deps<TimeManager&, eng::Optional<Gatewise::CoroutineManager>, CalendarManager&>;
    void Init(TimeManager& timeManager, Gatewise::CoroutineManager* coroutineManager,
              CalendarManager& calendarManager);

    EnvironmentThemingManager();
    ~EnvironmentThemingManager();
    EnvironmentThemingManager(const EnvironmentThemingManager&) = delete;
    EnvironmentThemingManager& operator=(const EnvironmentThemingManager&) = delete;

    const std::optional<Stagehold::CalendarItem>& ActiveEnvironmentThemingEvent() const {
        return _activeEnvironmentThemingEvent;
    }
    const std::vector<Stagehold::CalendarItem>& EnvironmentThemingEventList() const {
        return _environmentThemingEventList;
    }

    void InitialiseEnvironmentThemingEvents();
    // The strategy outlives its registration (a clean-up drops it).
    void RegisterStrategy(IEnvironmentThemeStrategy* strategy);
    void StartSlowUpdate();
    void StopSlowUpdate();
    void SlowUpdate();
    void StartEvent(const Stagehold::CalendarItem& calendarItem);
    void EndActiveEvent();
    void CleanupManager();
    void DebugForceStartThemingEvent(const std::string& id);
    void DebugForceEndThemingEvents();

private:
    void EndStrategies();

    TimeManager* _timeManager = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    CalendarManager* _calendarManager = nullptr;
    std::optional<Stagehold::CalendarItem> _activeEnvironmentThemingEvent;
    std::vector<Stagehold::CalendarItem> _environmentThemingEventList;
    std::vector<IEnvironmentThemeStrategy*> _strategies;
    eng::RoutineHandle _slowUpdateCoroutine;
    std::shared_ptr<EnvironmentThemingManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
