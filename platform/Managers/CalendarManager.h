#pragma once
// The server event calendar as the game reads it, and the daily login reward. The calendar's items for
// this game come from the platform settings; the claimed days live in the save's "calendarData" (a month
// "MMyyyy" to one character per day, '1' for a claimed day), written only through the player inventory.
// The reward grows with the login streak and the score; today's reward is paid at most once, also across
// restarts. A countdown to the next local midnight tells the bottom bar when the reward is back, and
// alarms broadcast each unfinished calendar item's start and end.
//
// A plain object, one per game scene; the game binds its own subclass. Its timed work runs on the shared
// coroutine manager and reaches it through a guard, so after it is gone that work does nothing. Main
// thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Multicast.h"
#include "engine/Time/DateTime.h"
#include "platform-server/CalendarItem.h"
#include "platform/Managers/ICalendarManager.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Stagehold {
class PlatformSettingsManager;
}
namespace Gatewise {
class CoroutineManager;
}

namespace VerrinGamePlatform::Managers {

class MiscManager;
class PlayerInventory;

class CalendarManager : public ICalendarManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using CalendarItem = Stagehold::CalendarItem;

    static constexpr int MAX_REWARD_STREAK = 10;

    using Inject = eng::Deps<PlayerInventory&, TimeManager&, eng::Optional<Stagehold::PlatformSettingsManager>,
                             eng::Optional<MiscManager>, eng::Optional<Gatewise::CoroutineManager>>;
    void Init(PlayerInventory& playerInventory, TimeManager& timeManager,
              Stagehold::PlatformSettingsManager* platformSettingsManager, MiscManager* miscManager,
              Gatewise::CoroutineManager* coroutineManager);

    CalendarManager();
    virtual ~CalendarManager();
    CalendarManager(const CalendarManager&) = delete;
    CalendarManager& operator=(const CalendarManager&) = delete;

    // Read by nothing in the system; the game gives its own.
    virtual int FACT_COUNT() const { return 37; }

    // Raised with whether today's reward is available.
    eng::Multicast<bool> OnDailyRewardRefreshed;

    // Today from the game clock; the claim record read afresh; the reward's state told; the alarms set
    // once the score reaches "calendarUnlckScr".
    void ManualStart();
    void CleanupManager();
    // The score first reached the calendar's unlock score: the alarms, then the reward's state.
    void CalendarUnlocked();

    // This game's calendar items of a kind ("event", "miniEvent", "weekendBonus", ...), in calendar order.
    std::vector<CalendarItem> GetAllEventsOfType(const std::string& type) const;
    std::vector<CalendarItem> GetAllMiniEvents() const { return GetAllEventsOfType("miniEvent"); }
    // The mini event starting soonest after now (the first listed on a tie); none when none is coming.
    std::optional<CalendarItem> GetNextRunningMiniEvent() const override;

    // The claimed days (1-based days of the year) of a year; none before the start. A saved month whose
    // key or days do not read is logged and skipped, and stays in the save as it is.
    std::optional<std::vector<int>> GetClaimedDaysOfYear(int year);
    bool HasDayRewardClaimed(int year, int dayOfTheYear);
    bool HasDayRewardClaimed(const eng::DateTime& dateTime);
    bool HasTodayRewardClaimed();
    // Days claimed in a row before today (and today, when asked and claimed); at most 10 with the cap.
    int GetLoginStreakDays(bool includingToday, bool useMaxCap);
    // ((score + 100) x multiplier / 25) / 10, rounded half to even, times 10.
    int CalcRewardCoins(int streakDayMultiplier) const;
    int GetTomorrowRewardCoins();
    // Pays today's reward and records the claim; nothing when today is claimed already (logged), so a
    // second claim, also one after a restart, pays nothing. The claim is recorded before the coins are
    // given. Returns the coins paid.
    int ClaimTodayReward();

    // With false (today's reward claimed), counts down to the next local midnight and then raises
    // OnDailyRewardRefreshed(true); at most one countdown runs.
    void HandleRewardRefreshTimerSetUp(bool claimed);
    // Broadcasts each unfinished item's start and end message with its id, at its times.
    void SetAlarmsForUnfinishedEvents();

    const eng::DateTime& Today() const { return _todayDateTime; }

    // The claimed days of a year from a saved claim record, skipping (and telling in `rejected`) each
    // month whose key or day string does not read. Reads outside data: its own fuzz target covers it.
    static std::vector<int> ReadClaimedDays(const std::vector<std::pair<std::string, std::string>>& calendarData,
                                            int year, std::vector<std::string>* rejected = nullptr);

private:
    void ResetTodayDateTime();
    const std::vector<CalendarItem>* Calendar() const;

    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    Stagehold::PlatformSettingsManager* _platformSettingsManager = nullptr;
    MiscManager* _miscManager = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;

    eng::DateTime _todayDateTime;
    std::map<int, std::vector<int>> _calendarRewardDict;
    bool _initialised = false;
    // Each countdown carries the number it was started with; a newer one makes the older stop.
    std::uint64_t _dailyRewardRefreshCountdown = 0;
    std::shared_ptr<CalendarManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
