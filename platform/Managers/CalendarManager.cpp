/*
 * Runs the daily login reward and the start and end messages of calendar events. Claimed days are
 * read anew from the save's month strings at each question, and the streak, the coins and the
 * refresh signal follow from them. ManualStart opens the claims after Init and CleanupManager
 * closes them; in between, today is a cached local date that ResetTodayDateTime moves on. A claim
 * changes the save's data first and signals afterwards, while a countdown signals the next day's
 * reward. Calendar items become delayed broadcasts, one pair per item id.
 */
#include "platform/Managers/CalendarManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Text/NumberParsing.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;

namespace {

constexpr std::int64_t CalendarSecondsPerDay = 86400;

// Whole digits only: a sign, a space or a letter makes the key unreadable.
std::optional<int> CalendarKeyDigits(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return eng::tryParseInt(text);
}

// Once a second of game clock until the end; then the refresh. Ended by the next countdown or the
// clean-up; the guard covers a manager gone meanwhile.
eng::Routine CalendarCountdown(std::weak_ptr<CalendarManager*> guard, std::int64_t end,
                               const Quorrel::Groundwell::Managers::TimeManager* clock) {
    const eng::WaitForSeconds second{1.0f};
    for (;;) {
        co_yield second;
        // Locked after the wait and released before the next one, so the countdown does not hold
        // the guard while suspended. The check also comes before the clock is touched.
        const auto held = guard.lock();
        CalendarManager* manager = held ? *held : nullptr;
        if (manager == nullptr) co_return;
        // Compares with the game clock instead of counting waits, so waits that run long do not
        // add up to a late refresh.
        if (clock->GetCurrentTimestamp() < end) continue;
        manager->OnDailyRewardRefreshed(true);
        co_return;
    }
}

}  // namespace

CalendarManager::CalendarManager() : _guard(std::make_shared<CalendarManager*>(this)) {}

// The countdown holds the guard weakly and reads the manager through it, so a step that runs after
// this finds null and ends.
CalendarManager::~CalendarManager() {
    *_guard = nullptr;
}

// The inventory and the time manager are required and must outlive this object. The settings, misc
// and coroutine managers may be null, and the methods that use them check first.
void CalendarManager::Init(PlayerInventory& playerInventory, TimeManager& timeManager,
                           Stagehold::PlatformSettingsManager* platformSettingsManager,
                           MiscManager* miscManager, Gatewise::CoroutineManager* coroutineManager,
                           ILocalisationProvider* localisationProvider,
                           IServerCommandFactory* serverCommandFactory,
                           BuildConfiguration* buildConfiguration, UI::IDialogManager* dialogs,
                           UI::DialogManager* dialogManager, UI::StaticInterfaceLayer* staticInterfaceLayer) {
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
    _platformSettingsManager = platformSettingsManager;
    _miscManager = miscManager;
    _coroutineManager = coroutineManager;
    _localisationProvider = localisationProvider;
    _serverCommandFactory = serverCommandFactory;
    _buildConfiguration = buildConfiguration;
    _dialogs = dialogs;
    _dialogManager = dialogManager;
    _staticInterfaceLayer = staticInterfaceLayer;
}

void CalendarManager::ResetTodayDateTime() {
    // Today stays at this date until the next call, even past midnight. The streak and the claimed
    // checks measure from it, so code that must see a new day calls this first.
    _todayDateTime = _timeManager->GetCurrentTime().ToLocalTime();
}

void CalendarManager::ManualStart() {
    ResetTodayDateTime();
    _calendarDayDict.clear();
    _calendarRewardDict.clear();
    _todayGridDay.reset();
    // The claims are read before the reward's state is told, so a claimed day never shows the badge.
    _initialised = true;
    // True tells listeners that today's reward is open, false that it is taken.
    // HasDayRewardClaimed answers false before _initialised is set, so asking earlier would report
    // a claimed day as open.
    OnDailyRewardRefreshed(!HasDayRewardClaimed(_todayDateTime));
    // Without a misc manager the threshold is 0, so a player with a score of 0 or more gets the
    // alarms.
    const int unlockScore = _miscManager != nullptr ? _miscManager->GetMiscValue<int>("calendarUnlckScr") : 0;
    if (_playerInventory->GetPlayerScore() >= unlockScore) SetAlarmsForUnfinishedEvents();
}

void CalendarManager::CleanupManager() {
    // Listeners go first, so nothing is told during the clean-up. Once _initialised is false,
    // ClaimTodayReward pays nothing until ManualStart runs again.
    OnDailyRewardRefreshed.clear();
    _onTodayRewardClaimed = nullptr;
    if (_coroutineManager != nullptr && _dailyRewardRefreshCountdown.valid())
        _coroutineManager->EndCoroutine(_dailyRewardRefreshCountdown);
    _dailyRewardRefreshCountdown = {};
    _initialised = false;
}

void CalendarManager::CalendarUnlocked() {
    // May follow an earlier run of the same method: items whose alarm pair is already set with the
    // same times are left alone.
    SetAlarmsForUnfinishedEvents();
    OnDailyRewardRefreshed(!HasDayRewardClaimed(_todayDateTime));
}

const std::vector<CalendarManager::CalendarItem>* CalendarManager::Calendar() const {
    // Null means that there is no calendar to read, and callers test for it before looping.
    return _platformSettingsManager != nullptr ? _platformSettingsManager->GetCalendarForGame(VerrinConstants::GAME_TYPE)
                                               : nullptr;
}

std::vector<CalendarManager::CalendarItem> CalendarManager::GetAllEventsOfType(const std::string& type) const {
    std::vector<CalendarItem> items;
    const std::vector<CalendarItem>* calendar = Calendar();
    if (calendar == nullptr) return items;
    for (const CalendarItem& item : *calendar) {
        bool take = false;
        // The isMiniEvent number outranks the type text: an item of type "event" with isMiniEvent
        // 2 is listed under "miniEvent" and not under "event". A type name not handled here yields
        // an empty list.
        if (type == "event")
            take = item.type == "event" && item.isMiniEvent < 1;
        else if (type == "miniEvent")
            take = item.type == "miniEvent" || item.isMiniEvent > 0;
        else if (type == "weekendBonus" || type == "creatureTheming" || type == "environmentTheming")
            take = item.type == type;
        if (take) items.push_back(item);
    }
    return items;
}

std::optional<CalendarManager::CalendarItem> CalendarManager::GetNextRunningMiniEvent() const {
    const std::int64_t now = _timeManager->GetCurrentTimestamp();
    std::optional<CalendarItem> next;
    // Picks the earliest mini event still to start; one already running is passed over. Of two
    // with the same start, the first in the list wins, because the comparison is strict.
    for (const CalendarItem& item : GetAllMiniEvents())
        if (item.startTime > now && (!next || item.startTime < next->startTime)) next = item;
    return next;
}

std::vector<int> CalendarManager::ReadClaimedDays(
    const std::vector<std::pair<std::string, std::string>>& calendarData, int year,
    std::vector<std::string>* rejected, std::vector<std::string>* damaged) {
    std::vector<int> days;
    // A key is two digits of month and four of year, and the value has one character per day. Key
    // "032024" with a '1' at index 4 is 5 March 2024, day 31 + 29 + 5 = 65 of the year.
    for (const auto& [key, value] : calendarData) {
        const std::optional<int> month =
            key.size() == 6 ? CalendarKeyDigits(std::string_view(key).substr(0, 2)) : std::nullopt;
        const std::optional<int> keyYear =
            key.size() == 6 ? CalendarKeyDigits(std::string_view(key).substr(2, 4)) : std::nullopt;
        // Checked before the year filter, so an unreadable key such as "132024" is reported
        // whichever year is asked for.
        if (!(month && *month >= 1 && *month <= 12 && keyYear && *keyYear >= 1)) {
            if (rejected != nullptr) rejected->push_back(key);
            continue;
        }
        if (*keyYear != year) continue;
        // A string of the wrong length or with stray characters still tells its claimed days: reading
        // them unclaimed would open those days, today among them, to a second claim.
        const auto length = static_cast<std::size_t>(eng::DateTime::DaysInMonth(year, *month));
        const bool clean = value.size() == length && std::all_of(value.begin(), value.end(),
                                                                 [](char c) { return c == '0' || c == '1'; });
        if (!clean && damaged != nullptr) damaged->push_back(key);
        // Stops at the month's last day, so a '1' at index 30 of an April string does not ask for
        // 31 April. A short string is read as far as it goes.
        const std::size_t read = std::min(value.size(), length);
        for (std::size_t p = 0; p < read; ++p)
            if (value[p] == '1') {
                const int day = eng::DateTime(year, *month, static_cast<int>(p) + 1).DayOfYear();
                // A month listed twice in the input still gives each day once.
                if (std::find(days.begin(), days.end(), day) == days.end()) days.push_back(day);
            }
    }
    return days;
}

std::optional<std::vector<int>> CalendarManager::GetClaimedDaysOfYear(int year) {
    // No value means that the calendar has not started, which differs from an empty list: started,
    // but nothing claimed in that year.
    if (!_initialised) return std::nullopt;
    Data::UserBucket* bucket = _playerInventory->UserBucketData();
    std::vector<std::pair<std::string, std::string>> entries;
    if (bucket != nullptr)
        for (const auto& [key, value] : bucket->calendarData) entries.emplace_back(key, value);
    std::vector<std::string> rejected;
    std::vector<std::string> damaged;
    std::vector<int> days = ReadClaimedDays(entries, year, &rejected, &damaged);
    // The set remembers keys already logged. The streak loop calls this once per day it looks
    // back, and would otherwise repeat the same message each time.
    for (const std::string& key : rejected)
        if (_reportedMonths.insert(key).second)
            eng::logError("[CalendarManager] The saved claims of month \"" + key +
                          "\" do not read; they are skipped and kept in the save");
    for (const std::string& key : damaged)
        if (_reportedMonths.insert(key).second)
            eng::logWarning("[CalendarManager] The saved claims of month \"" + key +
                            "\" are not one '0' or '1' a day; their '1's are read and the text kept");
    // Replaces the year's list with what the save holds, so a day that ClaimTodayReward appended
    // is not doubled.
    _calendarRewardDict[year] = days;
    return days;
}

bool CalendarManager::HasDayRewardClaimed(int year, int dayOfTheYear) {
    const std::optional<std::vector<int>> days = GetClaimedDaysOfYear(year);
    if (!days || days->empty()) return false;
    return std::find(days->begin(), days->end(), dayOfTheYear) != days->end();
}

bool CalendarManager::HasDayRewardClaimed(const eng::DateTime& dateTime) {
    return HasDayRewardClaimed(dateTime.Year(), dateTime.DayOfYear());
}

bool CalendarManager::HasTodayRewardClaimed() {
    if (!_initialised) return false;
    return HasDayRewardClaimed(_todayDateTime);
}

int CalendarManager::GetLoginStreakDays(bool includingToday, bool useMaxCap) {
    // An unclaimed today adds nothing but does not break the streak, because the loop starts from
    // yesterday. With the two days before today claimed, the answer is 2, or 3 once today is
    // claimed and included.
    int count = includingToday && HasDayRewardClaimed(_todayDateTime) ? 1 : 0;
    for (int k = 1;; ++k) {
        // Each step is a full date, so on 1 January the look-back goes on with 31 December of the
        // year before.
        if (!HasDayRewardClaimed(_todayDateTime.AddDays(-k))) break;
        ++count;
        if (useMaxCap && k >= MAX_REWARD_STREAK) break;
    }
    // The loop alone can count MAX_REWARD_STREAK days, and today on top would make one more; the
    // cap removes it.
    return useMaxCap ? std::min(count, MAX_REWARD_STREAK) : count;
}

std::string CalendarManager::GetLoginStreakDaysString() {
    const int days = GetLoginStreakDays(true, false);
    // Both 0 and 1 take the singular text.
    return std::to_string(days) + " " + Localised(days < 2 ? "DAY" : "DAYS");
}

int CalendarManager::CalcRewardCoins(int streakDayMultiplier) const {
    const std::int64_t score = _playerInventory->ScoreIfCapped();
    // Works in 64 bits, so a high score times the multiplier does not overflow int. Score 1000
    // with multiplier 3 gives 1100 * 3 / 25 = 132, then 13.2, rounded to 13, so 130 coins.
    const std::int64_t q = ((score + 100) * streakDayMultiplier) / 25;
    const float v = static_cast<float>(q) / 10.0f;
    // Rounds to a multiple of ten. In the default rounding mode a half goes to the even side: 125
    // becomes 12.5, then 12, and pays 120, while 135 pays 140.
    return static_cast<int>(std::nearbyint(v)) * 10;
}

int CalendarManager::GetTomorrowRewardCoins() {
    // Counts today as claimed, so the multiplier is one above today's: after a streak of 3, today
    // pays with 4 and tomorrow with 5. The limit equals the highest multiplier ClaimTodayReward
    // can reach.
    return CalcRewardCoins(std::min(GetLoginStreakDays(false, true) + 2, MAX_REWARD_STREAK + 1));
}

int CalendarManager::GetBeetleBankSavings() const {
    // A negative saved amount (a damaged save) reads as an empty bank.
    return std::max(0, _playerInventory->GetBeetleBankSaving());
}

int CalendarManager::ClaimTodayReward(eng::Ref<eng::SceneObject> claimParent, eng::Vector3 claimPos) {
    if (!_initialised) {
        eng::logError("[CalendarManager] The calendar has not started; no reward is claimed");
        return 0;
    }
    // Moves the date on before the claimed check, so a claim made after midnight is checked and
    // recorded for the new day.
    ResetTodayDateTime();
    if (HasTodayRewardClaimed()) {
        eng::logWarning("[CalendarManager] Today's reward was claimed already; nothing is paid");
        return 0;
    }
    // The first day of a streak has multiplier 1, because the count leaves today out.
    const int coins = CalcRewardCoins(GetLoginStreakDays(false, true) + 1);
    // The record, the bank and the coins change before anything is told: a listener that saves (or a
    // kill after this frame) finds all three or none.
    _playerInventory->ModifyCalendarRewardClaimData(_todayDateTime);
    _calendarRewardDict[_todayDateTime.Year()].push_back(_todayDateTime.DayOfYear());
    const std::int32_t saved = _playerInventory->GetBeetleBankSaving();
    _savingsBeforeClaim = std::max(0, saved);
    // Tops the bank up only as far as its maximum. If the bank already holds more than that, the
    // difference is negative and the outer max makes it 0, so a claim does not take savings away.
    const int added = std::max(0, std::min(CLAIM_HC_COUNT, MAX_BEETLE_BANK_SAVINGS - _savingsBeforeClaim));
    // The argument is a difference, and it also repairs a negative amount: with -20 saved and 5 to
    // add, the change is 0 + 5 + 20 = 25, which leaves 5. A full bank needs no call.
    if (saved < 0 || added > 0) _playerInventory->ModifyBeetleBankSaving(_savingsBeforeClaim + added - saved);
    _playerInventory->ModifySC(coins, "", false);
    eng::logInfo("[CalendarManager] Today's reward claimed: " + std::to_string(coins) + " SC, " +
                 std::to_string(added) + " HC saved in the beetle bank");
    if (_todayGridDay != nullptr) _todayGridDay->IsRewardClaimed = true;
    if (_onTodayRewardClaimed) _onTodayRewardClaimed(claimParent, claimPos, coins);
    OnDailyRewardRefreshed(false);
    return coins;
}

void CalendarManager::HandleRewardRefreshTimerSetUp(bool claimed) {
    // A true argument leaves a running countdown as it is; false replaces it with a new one.
    if (claimed) return;
    // The old countdown ends first, otherwise two of them would each signal a refresh.
    if (_coroutineManager != nullptr && _dailyRewardRefreshCountdown.valid())
        _coroutineManager->EndCoroutine(_dailyRewardRefreshCountdown);
    _dailyRewardRefreshCountdown = {};
    ResetTodayDateTime();
    if (_coroutineManager == nullptr) {
        eng::logWarning("[CalendarManager] No coroutine manager: the reward's midnight countdown does not run");
        return;
    }
    // Seconds since local midnight: at 18:30:00 this is 66600, which leaves 86400 - 66600 = 19800
    // seconds to add to the clock's timestamp.
    const auto timeOfDay = static_cast<std::int64_t>(_todayDateTime.TimeOfDay().TotalSeconds());
    const std::int64_t end = _timeManager->GetCurrentTimestamp() + (CalendarSecondsPerDay - timeOfDay);
    _dailyRewardRefreshCountdown =
        _coroutineManager->RunCoroutine(CalendarCountdown(_guard, end, _timeManager));
}

void CalendarManager::SetAlarmsForUnfinishedEvents() {
    const std::vector<CalendarItem>* calendar = Calendar();
    if (calendar == nullptr) {
        eng::logInfo("<color=red> couldn't load calendar data </color>");
        return;
    }
    if (_coroutineManager == nullptr) return;
    const std::int64_t now = _timeManager->GetCurrentTimestamp();
    for (const CalendarItem& item : *calendar) {
        // Finished items are skipped, so an end that has passed is not announced on a later run.
        if (now >= item.endTime) continue;
        MessageIDs started = MessageIDs::Null;
        MessageIDs ended = MessageIDs::Null;
        if (item.type == "event") {
            started = MessageIDs::OnEventStarted;
            ended = MessageIDs::OnEventEnded;
        } else if (item.type == "miniEvent") {
            started = MessageIDs::OnMiniEventStarted;
            ended = MessageIDs::OnMiniEventEnded;
        } else if (item.type == "weekendBonus") {
            started = MessageIDs::OnWeekendBonusStarted;
            ended = MessageIDs::OnWeekendBonusEnded;
        }
        // Negative for an item already running; the delay is then raised to 0, so its start is
        // sent without waiting. The log line below shows the negative number.
        const auto startDelay = static_cast<std::int32_t>(item.startTime - now);
        const auto endDelay = static_cast<std::int32_t>(item.endTime - now);
        const std::string id = item.id;
        // One pair per item id. A repeat with the same times keeps the pair; with new times it replaces
        // it, leaving out a message already sent, so no listener hears a start or an end twice.
        std::shared_ptr<Alarm>& alarm = _alarms[id];
        // The lookup creates a null entry for a new id, and the reference lets the code below fill
        // it in place.
        if (alarm != nullptr) {
            if (alarm->startTime == item.startTime && alarm->endTime == item.endTime) continue;
            _coroutineManager->EndCoroutine(alarm->start);
            _coroutineManager->EndCoroutine(alarm->end);
        } else {
            alarm = std::make_shared<Alarm>();
        }
        alarm->startTime = item.startTime;
        alarm->endTime = item.endTime;
        // The alarm keeps the handle of the delayed action, so the action refers back to it weakly
        // and does not keep it alive.
        const std::weak_ptr<Alarm> sent = alarm;
        alarm->start = {};
        // The flag survives a change of times: if a running bonus has its end moved from 1000 to
        // 2000, just the end message is scheduled again.
        if (!alarm->startSent)
            alarm->start = _coroutineManager->RunActionAfterDelay(
                [started, id, sent] {
                    // Set before the broadcast, so a listener that causes the alarms to be set
                    // again finds the start already sent.
                    if (const auto held = sent.lock()) held->startSent = true;
                    MessagePost<std::string>::Instance().Broadcast(started, id);
                },
                static_cast<float>(std::max(0, startDelay)), true);
        // Needs no sent flag, because an item past its end does not get this far.
        alarm->end = _coroutineManager->RunActionAfterDelay(
            [ended, id] { MessagePost<std::string>::Instance().Broadcast(ended, id); },
            static_cast<float>(std::max(0, endDelay)), true);
        eng::logInfo("SetAlarmsForUnfinishedEvents: sent event " + id + " start message after " +
                     std::to_string(startDelay) + "s");
        eng::logInfo("SetAlarmsForUnfinishedEvents: sent event " + id + " end message after " +
                     std::to_string(endDelay) + "s");
    }
}

}  // namespace VerrinGamePlatform::Managers
