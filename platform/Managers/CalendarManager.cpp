#include "platform/Managers/CalendarManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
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

constexpr std::int64_t SecondsPerDay = 86400;

// Whole digits only: a sign, a space or a letter makes the key unreadable.
std::optional<int> Digits(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return eng::tryParseInt(text);
}

// Once a second of game clock until the end; then the refresh, unless a newer countdown took over.
eng::Routine Countdown(std::weak_ptr<CalendarManager*> guard, std::uint64_t number, std::int64_t end,
                       const Quorrel::Groundwell::Managers::TimeManager* clock,
                       std::function<std::uint64_t(CalendarManager&)> current) {
    const eng::WaitForSeconds second{1.0f};
    for (;;) {
        co_yield second;
        const auto held = guard.lock();
        CalendarManager* manager = held ? *held : nullptr;
        if (manager == nullptr || current(*manager) != number) co_return;
        if (clock->GetCurrentTimestamp() < end) continue;
        manager->OnDailyRewardRefreshed(true);
        co_return;
    }
}

}  // namespace

CalendarManager::CalendarManager() : _guard(std::make_shared<CalendarManager*>(this)) {}

CalendarManager::~CalendarManager() {
    *_guard = nullptr;
}

void CalendarManager::Init(PlayerInventory& playerInventory, TimeManager& timeManager,
                           Stagehold::PlatformSettingsManager* platformSettingsManager, MiscManager* miscManager,
                           Gatewise::CoroutineManager* coroutineManager) {
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
    _platformSettingsManager = platformSettingsManager;
    _miscManager = miscManager;
    _coroutineManager = coroutineManager;
}

void CalendarManager::ResetTodayDateTime() {
    _todayDateTime = _timeManager->GetCurrentTime().ToLocalTime();
}

void CalendarManager::ManualStart() {
    ResetTodayDateTime();
    _calendarRewardDict.clear();
    // Not initialised yet, so the lookup tells an unclaimed day, as the bottom bar expects at the start.
    OnDailyRewardRefreshed(!HasDayRewardClaimed(_todayDateTime));
    const int unlockScore = _miscManager != nullptr ? _miscManager->GetMiscValue<int>("calendarUnlckScr") : 0;
    if (_playerInventory->GetPlayerScore() >= unlockScore) SetAlarmsForUnfinishedEvents();
    _initialised = true;
}

void CalendarManager::CleanupManager() {
    OnDailyRewardRefreshed.clear();
    ++_dailyRewardRefreshCountdown;
    _initialised = false;
}

void CalendarManager::CalendarUnlocked() {
    SetAlarmsForUnfinishedEvents();
    OnDailyRewardRefreshed(!HasDayRewardClaimed(_todayDateTime));
}

const std::vector<CalendarManager::CalendarItem>* CalendarManager::Calendar() const {
    return _platformSettingsManager != nullptr ? _platformSettingsManager->GetCalendarForGame(VerrinConstants::GAME_TYPE)
                                               : nullptr;
}

std::vector<CalendarManager::CalendarItem> CalendarManager::GetAllEventsOfType(const std::string& type) const {
    std::vector<CalendarItem> items;
    const std::vector<CalendarItem>* calendar = Calendar();
    if (calendar == nullptr) return items;
    for (const CalendarItem& item : *calendar) {
        bool take = false;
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
    for (const CalendarItem& item : GetAllMiniEvents())
        if (item.startTime > now && (!next || item.startTime < next->startTime)) next = item;
    return next;
}

std::vector<int> CalendarManager::ReadClaimedDays(
    const std::vector<std::pair<std::string, std::string>>& calendarData, int year,
    std::vector<std::string>* rejected) {
    std::vector<int> days;
    for (const auto& [key, value] : calendarData) {
        const std::optional<int> month = key.size() == 6 ? Digits(std::string_view(key).substr(0, 2)) : std::nullopt;
        const std::optional<int> keyYear = key.size() == 6 ? Digits(std::string_view(key).substr(2, 4)) : std::nullopt;
        const bool monthReads = month && *month >= 1 && *month <= 12 && keyYear && *keyYear >= 1;
        const bool daysRead =
            monthReads && value.size() <= static_cast<std::size_t>(eng::DateTime::DaysInMonth(*keyYear, *month)) &&
            std::all_of(value.begin(), value.end(), [](char c) { return c == '0' || c == '1'; });
        if (!daysRead) {
            if (rejected != nullptr) rejected->push_back(key);
            continue;
        }
        if (*keyYear != year) continue;
        for (std::size_t p = 0; p < value.size(); ++p)
            if (value[p] == '1') {
                const int day = eng::DateTime(year, *month, static_cast<int>(p) + 1).DayOfYear();
                if (std::find(days.begin(), days.end(), day) == days.end()) days.push_back(day);
            }
    }
    return days;
}

std::optional<std::vector<int>> CalendarManager::GetClaimedDaysOfYear(int year) {
    if (!_initialised) return std::nullopt;
    Data::UserBucket* bucket = _playerInventory->UserBucketData();
    std::vector<std::pair<std::string, std::string>> entries;
    if (bucket != nullptr)
        for (const auto& [key, value] : bucket->calendarData) entries.emplace_back(key, value);
    std::vector<std::string> rejected;
    std::vector<int> days = ReadClaimedDays(entries, year, &rejected);
    for (const std::string& key : rejected)
        eng::logError("[CalendarManager] The saved claims of month \"" + key +
                      "\" do not read; they are skipped and kept in the save");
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
    int count = includingToday && HasDayRewardClaimed(_todayDateTime) ? 1 : 0;
    for (int k = 1;; ++k) {
        if (!HasDayRewardClaimed(_todayDateTime.AddDays(-k))) break;
        ++count;
        if (useMaxCap && k >= MAX_REWARD_STREAK) break;
    }
    return useMaxCap ? std::min(count, MAX_REWARD_STREAK) : count;
}

int CalendarManager::CalcRewardCoins(int streakDayMultiplier) const {
    const std::int64_t score = _playerInventory->ScoreIfCapped();
    const std::int64_t q = ((score + 100) * streakDayMultiplier) / 25;
    const float v = static_cast<float>(q) / 10.0f;
    return static_cast<int>(std::nearbyint(v)) * 10;
}

int CalendarManager::GetTomorrowRewardCoins() {
    return CalcRewardCoins(std::min(GetLoginStreakDays(false, true) + 2, MAX_REWARD_STREAK + 1));
}

int CalendarManager::ClaimTodayReward() {
    if (!_initialised) {
        eng::logError("[CalendarManager] The calendar has not started; no reward is claimed");
        return 0;
    }
    ResetTodayDateTime();
    if (HasTodayRewardClaimed()) {
        eng::logWarning("[CalendarManager] Today's reward was claimed already; nothing is paid");
        return 0;
    }
    const int coins = CalcRewardCoins(GetLoginStreakDays(false, true) + 1);
    OnDailyRewardRefreshed(false);
    // Recorded first: both go with the same save, and a claim never stays open once paid.
    _playerInventory->ModifyCalendarRewardClaimData(_todayDateTime);
    _playerInventory->ModifySC(coins, "", false);
    _calendarRewardDict[_todayDateTime.Year()].push_back(_todayDateTime.DayOfYear());
    return coins;
}

void CalendarManager::HandleRewardRefreshTimerSetUp(bool claimed) {
    if (claimed) return;
    const std::uint64_t number = ++_dailyRewardRefreshCountdown;
    ResetTodayDateTime();
    if (_coroutineManager == nullptr) {
        eng::logWarning("[CalendarManager] No coroutine manager: the reward's midnight countdown does not run");
        return;
    }
    const auto timeOfDay = static_cast<std::int64_t>(_todayDateTime.TimeOfDay().TotalSeconds());
    const std::int64_t end = _timeManager->GetCurrentTimestamp() + (SecondsPerDay - timeOfDay);
    _coroutineManager->RunCoroutine(Countdown(_guard, number, end, _timeManager,
                                              [](CalendarManager& m) { return m._dailyRewardRefreshCountdown; }));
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
        const auto startDelay = static_cast<std::int32_t>(item.startTime - now);
        const auto endDelay = static_cast<std::int32_t>(item.endTime - now);
        const std::string id = item.id;
        _coroutineManager->RunActionAfterDelay(
            [started, id] { MessagePost<std::string>::Instance().Broadcast(started, id); },
            static_cast<float>(std::max(0, startDelay)), true);
        _coroutineManager->RunActionAfterDelay(
            [ended, id] { MessagePost<std::string>::Instance().Broadcast(ended, id); },
            static_cast<float>(std::max(0, endDelay)), true);
        eng::logInfo("SetAlarmsForUnfinishedEvents: sent event " + id + " start message after " +
                     std::to_string(startDelay) + "s");
        eng::logInfo("SetAlarmsForUnfinishedEvents: sent event " + id + " end message after " +
                     std::to_string(endDelay) + "s");
    }
}

}  // namespace VerrinGamePlatform::Managers
