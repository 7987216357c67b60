/*
 * Turns reward minutes and server calendar items into end times in the save, and scales game
 * quantities by the coefficients of the buffs still running. ManualStart must follow Init: it
 * builds the coefficient lookup, without which the multiplier getters answer 1. Whether a buff
 * runs is decided on reading, by comparing its stored end with the clock, so no step has to switch
 * it off. ApplyBuff adds time to a stored end, while calendar items overwrite it; both raise
 * OnBuffChange.
 */
#include "platform/Managers/BuffManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "build-settings/BuildConfiguration.h"
#include "platform-server/CalendarItem.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffBucket.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;

namespace {

constexpr const char* MiniEventPointsMultiplier = "multMiniEventPoints";

}  // namespace

BuffManager::~BuffManager() {
    // Does nothing if ManualStart has not run; otherwise it keeps the bus from calling a destroyed
    // manager.
    Listen(false);
}

void BuffManager::Init(TimeManager& timeManager, Data::Reference& reference,
                       eng::LazyRef<PlayerInventory> playerInventory, BuildConfiguration& buildConfiguration,
                       PlatformSettingsManager& platformSettingsManager) {
    _timeManager = &timeManager;
    _reference = &reference;
    _playerInventory = playerInventory;
    _buildConfiguration = &buildConfiguration;
    _platformSettingsManager = &platformSettingsManager;
}

void BuffManager::ManualStart() {
    InitialiseBuffLookup();
    // Goes before RefreshBuffs, so a bonus whose end the server moved is judged by the new end.
    // With a saved end of 1000, a calendar end of 2000 and now at 1500, the entry becomes 2000 and
    // stays; in the other order it would be erased first.
    RefreshWeekendBonusBuffs();
    RefreshBuffs();
    Listen(true);
}

void BuffManager::Listen(bool listen) {
    // Keeps a second start from subscribing the handlers twice.
    if (listen == _listening) return;
    auto& bus = MessagePost<std::string>::Instance();
    const auto started = eng::bind(this, &BuffManager::OnWeekendBonusStartedHandle);
    const auto ended = eng::bind(this, &BuffManager::OnWeekendBonusEndedHandle);
    if (listen) {
        bus.Listen(MessageIDs::OnWeekendBonusStarted, started);
        bus.Listen(MessageIDs::OnWeekendBonusEnded, ended);
    } else {
        bus.Unlisten(MessageIDs::OnWeekendBonusStarted, started);
        bus.Unlisten(MessageIDs::OnWeekendBonusEnded, ended);
    }
    _listening = listen;
}

void BuffManager::InitialiseBuffLookup() {
    _buffMultiplierLookup.clear();
    for (const auto& buff : _reference->BuffData) {
        if (!buff) continue;
        for (const Data::BuffMultiplier& multiplier : buff->Multipliers) {
            Coefficients& entry = _buffMultiplierLookup[multiplier.multiplierName];
            auto same = std::find_if(entry.begin(), entry.end(),
                                     [&](const auto& coefficient) { return coefficient.first == buff->id; });
            // A buff naming the same multiplier twice replaces its earlier coefficient, so
            // GetBuffMultiplier counts it once: 2 and then 3 give 3, not 6.
            if (same != entry.end()) {
                same->second = multiplier.coefficient;
            } else {
                entry.emplace_back(buff->id, multiplier.coefficient);
            }
        }
    }
}

Data::BuffBucket* BuffManager::Bucket() const {
    PlayerInventory* inventory = _playerInventory.get();
    Data::BuffBucket* bucket = inventory != nullptr ? inventory->BuffBucketData() : nullptr;
    if (bucket == nullptr) CLog::LogError("[BuffManager] The save's buff bucket is not assigned yet");
    return bucket;
}

std::int64_t BuffManager::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

void BuffManager::ApplyBuff(const std::string& buffID, int lastMinutes) {
    if (FindBuff(buffID) == nullptr) {
        CLog::LogError("[BuffManager] No buff record has the id " + buffID + ": the buff of " +
                       std::to_string(lastMinutes) + " minutes is not stored");
        return;
    }
    Data::BuffBucket* bucket = Bucket();
    if (bucket == nullptr) return;
    std::int64_t start = Now();
    // An end still ahead is extended, one already past counts from now. With now at 1000 and 5
    // minutes, an end of 1600 becomes 1900 and an end of 400 becomes 1300.
    if (const auto found = bucket->buffs.find(buffID); found != bucket->buffs.end())
        start = std::max(start, found->second);
    // Widened before the multiplication, so a large minute count cannot overflow int. The end is
    // stored before both notifications, so a listener that asks IsActive gets the new state.
    bucket->buffs[buffID] = start + static_cast<std::int64_t>(lastMinutes) * 60;
    OnBuffChange();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnBuffActivityChanged, buffID);
}

void BuffManager::ActivateBuffDebug(const std::string& buffID, int length) {
    // An unknown id is dropped silently here, before ApplyBuff could log it.
    if (const auto buff = FindBuff(buffID)) ApplyBuff(buff->id, length);
}

bool BuffManager::IsActive(const std::string& buffID) const {
    Data::BuffBucket* bucket = Bucket();
    if (bucket == nullptr) return false;
    const auto found = bucket->buffs.find(buffID);
    // The end is exclusive: a buff ending at 1000 is active at 999 and over at 1000.
    return found != bucket->buffs.end() && Now() < found->second;
}

float BuffManager::GetBuffMultiplier(const std::string& multiplierID) const {
    const auto entry = _buffMultiplierLookup.find(multiplierID);
    if (entry == _buffMultiplierLookup.end()) return 1.0f;
    float product = 1.0f;
    // Running buffs of 1.5 and 2 give 3; an ended buff beside them leaves the product alone.
    for (const auto& [buffID, coefficient] : entry->second)
        if (IsActive(buffID)) product *= coefficient;
    return product;
}

std::shared_ptr<Data::BuffItem> BuffManager::FindBuff(const std::string& buffID) const {
    const auto& buffs = _reference->BuffData;
    const auto found =
        std::find_if(buffs.begin(), buffs.end(), [&](const auto& buff) { return buff && buff->id == buffID; });
    return found != buffs.end() ? *found : nullptr;
}

std::shared_ptr<Data::BuffItem> BuffManager::GetBuffDetail(const std::string& buffID) const {
    if (auto buff = FindBuff(buffID)) return buff;
    return IBuffManager::GetBuffDetail(buffID);
}

void BuffManager::RefreshBuffs() {
    Data::BuffBucket* bucket = Bucket();
    if (bucket == nullptr) return;
    const std::int64_t now = Now();
    std::vector<std::string> expired;
    // Ids are gathered first, because erasing inside this loop would invalidate the iterator it
    // stands on.
    for (const auto& [buffID, end] : bucket->buffs)
        if (end < now) expired.push_back(buffID);
    for (const std::string& buffID : expired) bucket->buffs.erase(buffID);
}

void BuffManager::RefreshWeekendBonusBuffs() {
    Data::BuffBucket* bucket = Bucket();
    if (bucket == nullptr) return;
    // Taken first: the loop removes and sets entries.
    std::vector<std::string> bonuses;
    std::vector<std::string> groups;
    for (const auto& [buffID, end] : bucket->buffs)
        if (_reference->GetCategoryForItem(buffID, groups) == Enumerations::SheetItemCategories::WeekendBonus)
            bonuses.push_back(buffID);
    // An entry the calendar does not list is dropped. One that is listed but not running keeps its
    // saved end, which RefreshBuffs then judges.
    for (const std::string& wbID : bonuses)
        if (!ApplyWeekendBonusCalendar(wbID)) bucket->buffs.erase(wbID);
}

void BuffManager::OnWeekendBonusStartedHandle(std::string wbID) {
    ApplyWeekendBonusCalendar(wbID);
}

bool BuffManager::ApplyWeekendBonusCalendar(const std::string& wbID) {
    const auto items = _platformSettingsManager->GetEventCalendarItemsForID(Constants::VerrinConstants::GAME_TYPE, wbID);
    // No list and an empty list both count as not in the calendar, which makes
    // RefreshWeekendBonusBuffs erase the entry.
    if (!items || items->empty()) return false;
    for (const Stagehold::CalendarItem& item : *items) ApplyWeekendBonusItem(item);
    return true;
}

void BuffManager::ApplyWeekendBonusItem(const Stagehold::CalendarItem& item) {
    // A minBuild of 0 or less sets no limit; with 120, build 119 is refused and 120 passes.
    if (item.minBuild > 0 && _buildConfiguration->BuildNumber() < item.minBuild) return;
    const std::int64_t now = Now();
    if (item.startTime < now && now < item.endTime) ApplyWeekendBonusBuff(item.id, item.endTime);
}

void BuffManager::OnWeekendBonusEndedHandle(std::string) {
    // The entry stays until the next start-up removes it.
    OnBuffChange();
}

void BuffManager::ApplyWeekendBonusBuff(const std::string& wbID, std::int64_t endTimestamp) {
    CLog::Log("ApplyWeekendBonusBuff");
    Data::BuffBucket* bucket = Bucket();
    if (bucket == nullptr) return;
    // Keeps a repeated start message from raising OnBuffChange when the end has not moved.
    if (const auto found = bucket->buffs.find(wbID); found != bucket->buffs.end() && found->second == endTimestamp)
        return;
    CLog::LogFormat("Weekend bonus {0} : {1}", wbID, endTimestamp);
    bucket->buffs[wbID] = endTimestamp;
    OnBuffChange();
}

float BuffManager::GetMultiplierMiniEventPoints(const std::string& eventBuffID) const {
    const auto entry = _buffMultiplierLookup.find(MiniEventPointsMultiplier);
    if (entry == _buffMultiplierLookup.end()) return 1.0f;
    // Takes this one buff's coefficient, not the product, so a running wisp buff does not scale
    // garden points.
    for (const auto& [buffID, coefficient] : entry->second)
        if (buffID == eventBuffID) return IsActive(buffID) ? coefficient : 1.0f;
    return 1.0f;
}

int BuffManager::GetGardenEventBuffPoints(int points) const {
    // With a coefficient of 1.5, 5 points become 7.5, rounded up to 8, so the extra is 3.
    const float multiplied = GetMultiplierGardenMiniEventPoints() * static_cast<float>(points);
    return static_cast<int>(std::ceil(multiplied)) - points;
}

}  // namespace VerrinGamePlatform::Managers
