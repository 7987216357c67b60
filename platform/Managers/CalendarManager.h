#pragma once
// The server event calendar as the game reads it, and the daily login reward. The calendar's items for
// this game come from the platform settings: typed lists for the other managers, a table of the dates
// each item covers, and the six-week month grids the calendar menu draws. The claimed days live in the
// save's "calendarData" (a month "MMyyyy" to one character per day, '1' for a claimed day), written only
// through the player inventory. The reward grows with the login streak and the score; today's reward is
// paid at most once, also across restarts, and a claim also saves hard currency in the beetle bank. A
// countdown to the next local midnight tells the bottom bar when the reward is back; alarms broadcast each
// unfinished calendar item's start and end, one pair per item however often they are set. The menu's
// texts (dates, event names and descriptions) and links (newsletter, notification settings, social pages)
// are here too.
//
// A plain object, one per game scene; the game binds its own subclass. Its timed work runs on the shared
// coroutine manager and reaches it through a guard, so after it is gone that work does nothing. Main
// thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"
#include "engine/Time/DateTime.h"
#include "platform-server/CalendarItem.h"
#include "platform/Managers/CalendarEvent.h"
#include "platform/Managers/CalendarGridDay.h"
#include "platform/Managers/ICalendarManager.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Forgewright {
class BuildConfiguration;
}
namespace Stagehold {
class PlatformSettingsManager;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace Gatewise {
class CoroutineManager;
}
namespace eng {
class SceneObject;
}
namespace VerrinGamePlatform::UI {
class DialogManager;
class IDialogManager;
class StaticInterfaceLayer;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Managers {

class MiscManager;
class PlayerInventory;

class CalendarManager : public ICalendarManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using BuildConfiguration = Quorrel::Forgewright::BuildConfiguration;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using CalendarItem = Stagehold::CalendarItem;
    using GridDays = std::vector<std::shared_ptr<CalendarGridDay>>;
    // The claim's coin flight: where the coins start (a parent and a position) and how many.
    using ClaimAction = std::function<void(eng::Ref<eng::SceneObject>, eng::Vector3, int)>;

    static constexpr const char* EVENT_TIME_FORMAT = "{0:H:mmtt}";
    static constexpr int CLAIM_HC_COUNT = 2;
    static constexpr int MAX_REWARD_STREAK = 10;
    static constexpr int MAX_BEETLE_BANK_SAVINGS = 200;
    static constexpr int GRID_DAYS = 42;
    // The localisation keys of the months, January first.
    static const char* MonthLocaliseKey(int month);

    using Inject =
        eng::Deps<PlayerInventory&, TimeManager&, eng::Optional<Stagehold::PlatformSettingsManager>,
                  eng::Optional<MiscManager>, eng::Optional<Gatewise::CoroutineManager>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<IServerCommandFactory>,
                  eng::Optional<BuildConfiguration>, eng::Optional<UI::IDialogManager>,
                  eng::Optional<UI::DialogManager>, eng::Optional<UI::StaticInterfaceLayer>>;
    void Init(PlayerInventory& playerInventory, TimeManager& timeManager,
              Stagehold::PlatformSettingsManager* platformSettingsManager, MiscManager* miscManager,
              Gatewise::CoroutineManager* coroutineManager,
              ILocalisationProvider* localisationProvider = nullptr,
              IServerCommandFactory* serverCommandFactory = nullptr,
              BuildConfiguration* buildConfiguration = nullptr, UI::IDialogManager* dialogs = nullptr,
              UI::DialogManager* dialogManager = nullptr,
              UI::StaticInterfaceLayer* staticInterfaceLayer = nullptr);

    CalendarManager();
    virtual ~CalendarManager();
    CalendarManager(const CalendarManager&) = delete;
    CalendarManager& operator=(const CalendarManager&) = delete;

    // Read by nothing in the system; the game gives its own.
    virtual int FACT_COUNT() const { return 37; }

    // Raised with whether today's reward is available.
    eng::Multicast<bool> OnDailyRewardRefreshed;

    // Today from the game clock; the claim record read afresh and then the reward's state told; the alarms
    // set once the score reaches "calendarUnlckScr".
    void ManualStart();
    // Drops the listeners and the claim action, ends the countdown; lookups read unclaimed until the next
    // start. The alarms already set still fire.
    void CleanupManager();
    // The score first reached the calendar's unlock score: the alarms, then the reward's state.
    void CalendarUnlocked();
    // Today again from the game clock (the menu does it at each refresh).
    void ResetTodayDateTime();

    // This game's calendar items of a kind ("event", "miniEvent", "weekendBonus", ...), in calendar order.
    std::vector<CalendarItem> GetAllEventsOfType(const std::string& type) const;
    std::vector<CalendarItem> GetAllCalendarEvents() const { return GetAllEventsOfType("event"); }
    std::vector<CalendarItem> GetAllWeekendBonuses() const { return GetAllEventsOfType("weekendBonus"); }
    std::vector<CalendarItem> GetAllMiniEvents() const { return GetAllEventsOfType("miniEvent"); }
    // The mini event starting soonest after now (the first listed on a tie); none when none is coming.
    std::optional<CalendarItem> GetNextRunningMiniEvent() const override;

    // The event of a local date (the time of day is ignored); none when no item covers it. The table is
    // built at the first call and kept: every item but the theming ones, a later item winning a shared
    // date; an item whose times are no unsigned 32-bit seconds is skipped, logged.
    std::shared_ptr<const CalendarEvent> GetEventOfDate(const eng::DateTime& date);
    // The 42 dates (at noon) of a month's grid, from the Monday on or before the 1st.
    static std::vector<eng::DateTime> GetDateTimeListInMonth(int year, int month);
    // A month's 42 cells with their events, today's mark and claims.
    GridDays GetGridDayListInMonth(int year, int month);
    // The grid of today's month plus the offset, built afresh and kept by its month number.
    GridDays GetGridDayListByMonthOffset(int monthOffset);
    // Today's cell of the last grid built that holds today; none before.
    const std::shared_ptr<CalendarGridDay>& TodayGridDay() const { return _todayGridDay; }
    std::string GetMonthNameByMonthOffset(int monthOffset);

    // The claimed days (1-based days of the year) of a year; none before the start. A saved month whose
    // key does not read is logged and skipped, and stays in the save as it is.
    std::optional<std::vector<int>> GetClaimedDaysOfYear(int year);
    bool HasDayRewardClaimed(int year, int dayOfTheYear);
    bool HasDayRewardClaimed(const eng::DateTime& dateTime);
    bool HasTodayRewardClaimed();
    // Days claimed in a row before today (and today, when asked and claimed); at most 10 with the cap.
    int GetLoginStreakDays(bool includingToday, bool useMaxCap);
    // "{0} {1}": the streak with today, uncapped, and the localised "DAY" or "DAYS".
    std::string GetLoginStreakDaysString();
    // ((score + 100) x multiplier / 25) / 10, rounded half to even, times 10.
    int CalcRewardCoins(int streakDayMultiplier) const;
    int GetTomorrowRewardCoins();
    void SetupActions(ClaimAction onRewardClaimedAction) {
        _onTodayRewardClaimed = std::move(onRewardClaimedAction);
    }
    // Pays today's reward in SC, records the day and saves CLAIM_HC_COUNT HC in the beetle bank (up to
    // its cap), all before anything is told, so a save made by any listener holds all three or none.
    // Nothing when today is claimed already (logged), also after a restart, or before the start. Then
    // the claim action, today's cell and the refresh (false). Returns the coins paid.
    int ClaimTodayReward(eng::Ref<eng::SceneObject> claimParent = {}, eng::Vector3 claimPos = {});
    // The savings before the last claim saved into them (the menu counts its label up from there).
    int BeetleBankSavingsBeforeClaim() const { return _savingsBeforeClaim; }
    int GetBeetleBankSavings() const;
    std::string GetBettleBankSavingString() const { return std::to_string(GetBeetleBankSavings()); }
    void OpenBeetleBank();

    // With false (today's reward claimed), counts down to the next local midnight and then raises
    // OnDailyRewardRefreshed(true); at most one countdown runs.
    void HandleRewardRefreshTimerSetUp(bool claimed);
    // Broadcasts each unfinished item's start and end message with its id, at its times. One pair per
    // item id: a repeated set-up keeps the pairs it set before, or replaces those whose times changed
    // (without a start already sent).
    void SetAlarmsForUnfinishedEvents();
    std::size_t AlarmCount() const { return _alarms.size(); }

    // The menu's texts: the localised full date, a day's ordinal suffix, a selected day's time, name and
    // description.
    std::string GetCalendarDateString(const eng::DateTime& dateTime);
    static std::string GetDaySuffix(int day, const std::string& langCode);
    std::string GetEventTimeString(const CalendarGridDay& gridDay) const;
    std::optional<std::string> GetEventName(const CalendarGridDay& gridDay);
    std::string GetEventDesc(const CalendarGridDay& gridDay);

    // The newsletter: the sign-up page in the web view, or an address from the prompt dialog, sent only
    // when it reads as one; the answer's dialog says how it went.
    void OpenSubscriptionWebview();
    void BindPromptEmail();
    void SubscribeEmail(const std::string& address);
    void OpenNotificationSettings();
    void OpenFacebookPage();
    void OpenTiktokPage();
    void OpenInstagramPage();

    const eng::DateTime& Today() const { return _todayDateTime; }

    // The claimed days of a year from a saved claim record, skipping (and telling in `rejected`) each
    // month whose key does not read; a day string's '1's count up to the month's length, anything else
    // reads unclaimed, and a string of the wrong length or with other characters is told in `damaged`.
    // Reads outside data: its own fuzz target covers it.
    static std::vector<int> ReadClaimedDays(
        const std::vector<std::pair<std::string, std::string>>& calendarData, int year,
        std::vector<std::string>* rejected = nullptr, std::vector<std::string>* damaged = nullptr);

private:
    const std::vector<CalendarItem>* Calendar() const;
    void BuildEventTable();
    std::string Localised(const std::string& key) const;
    void ShowBasicDialog(const std::string& text);
    void OpenLink(const std::string& url);

    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    Stagehold::PlatformSettingsManager* _platformSettingsManager = nullptr;
    MiscManager* _miscManager = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
    BuildConfiguration* _buildConfiguration = nullptr;
    // The basic dialogs through the interface, the address prompt through the catalogue's manager.
    UI::IDialogManager* _dialogs = nullptr;
    UI::DialogManager* _dialogManager = nullptr;
    UI::StaticInterfaceLayer* _staticInterfaceLayer = nullptr;

    eng::DateTime _todayDateTime;
    std::shared_ptr<CalendarGridDay> _todayGridDay;
    std::map<int, GridDays> _calendarDayDict;
    // Days since the calendar's first day to the event of that date; built once.
    std::map<std::int64_t, std::shared_ptr<const CalendarEvent>> _eventItemDict;
    bool _eventTableBuilt = false;
    std::map<int, std::vector<int>> _calendarRewardDict;
    // The saved months already logged as broken: each is told once, not at every lookup.
    std::set<std::string> _reportedMonths;
    bool _initialised = false;
    ClaimAction _onTodayRewardClaimed;
    int _savingsBeforeClaim = 0;
    // The one running countdown; a newer one ends it.
    eng::RoutineHandle _dailyRewardRefreshCountdown;
    // Each item id's start and end alarms, with the times they were set for.
    struct Alarm {
        eng::RoutineHandle start;
        eng::RoutineHandle end;
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
        bool startSent = false;
    };
    std::map<std::string, std::shared_ptr<Alarm>> _alarms;
    std::shared_ptr<CalendarManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
