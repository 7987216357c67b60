// Gifts sent and kept, the claimed days of the daily calendar reward, news read and claimed, and the
// rating and notification prompts.
#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Time/DateTime.h"
#include "platform/Data/PlayerBucket.h"
#include "platform/Data/UserBucket.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

// Unit for turning second stamps into day numbers. ResetSentBasicGifts also relies on it to move a
// stamp back by exactly one day.
constexpr std::int64_t SecondsPerDay = 86400;

// Gift records are held by value; a record is the one given when all its fields agree.
bool sameGift(const Data::SendGiftItemData& a, const Data::SendGiftItemData& b) {
    // Two references to the same object match at once; otherwise the recipient, the stamp and the
    // opened flag must all agree. Once a held gift's opened flag changes, an older copy of that
    // gift no longer finds it.
    return &a == &b || (a.recipientUserGameID == b.recipientUserGameID && a.timestamp == b.timestamp &&
                        a.giftOpened == b.giftOpened);
}

// Same test for gifts received, over five fields. Two gifts from one sender with equal stamps
// still count as different when their mail ID or gift type differs.
bool sameGift(const Data::ReceivedGiftItemData& a, const Data::ReceivedGiftItemData& b) {
    return &a == &b ||
           (a.RelatedMailID == b.RelatedMailID && a.SenderName == b.SenderName &&
            a.SenderPicUrl == b.SenderPicUrl && a.Timestamp == b.Timestamp && a.GiftType == b.GiftType);
}

// Serves both gift lists, as sameGift is chosen by the record's type. Gives the first match, or
// end() when there is none, so callers must test the result before they use it.
template <class T>
auto findGift(std::vector<T>& list, const T& item) {
    return std::find_if(list.begin(), list.end(), [&](const T& held) { return sameGift(held, item); });
}

// Incremented prompt counters stop at the top instead of wrapping.
// A prompt count one more; a saved count below 0 reads as 0, so the next prompt makes it 1.
std::int32_t increased(const std::optional<std::int32_t>& count) {
    // An unset count and a negative one both give 1, while a saved 4 gives 5.
    if (!count || *count < 0) return 1;
    // Adding 1 to the largest 32-bit value would be signed overflow, which is undefined in C++, so
    // that value is returned unchanged.
    return *count < std::numeric_limits<std::int32_t>::max() ? *count + 1 : *count;
}

}  // namespace

// Every "today" test for sent gifts goes through this number. Stamps 0 to 86399 give day 0 and
// 86400 gives day 1.
std::int64_t PlayerInventory::DayNumber(std::int64_t timestamp) {
    // Whole days of the 64-bit stamp, rounded down also before 1970, so a gift near midnight counts on
    // the day it was sent.
    std::int64_t day = timestamp / SecondsPerDay;
    // Division in C++ rounds toward zero, so a stamp of -1 first gives day 0; its remainder of -1
    // lowers that to day -1. A stamp of -86400 divides evenly and stays at day -1.
    if (timestamp % SecondsPerDay < 0) --day;
    return day;
}

// --- Gifts ---

std::vector<Data::SendGiftItemData>& PlayerInventory::GetSentGifts() {
    // Gives the save's own list, not a copy. Changes made through the reference change the save
    // data, and adding or erasing entries can invalidate references held into it.
    return _saveData->playerBucket.sentGiftList;
}

// Adding an identical gift again changes nothing. A second gift to the same recipient with another
// stamp does go in, and stays there until SyncSentGifts reduces the list to one entry per
// recipient.
void PlayerInventory::AddToSentGifts(const Data::SendGiftItemData& item) {
    auto& list = GetSentGifts();
    if (findGift(list, item) == list.end()) list.push_back(item);
}

void PlayerInventory::RemoveFromSentGifts(const Data::SendGiftItemData& item) {
    auto& list = GetSentGifts();
    // Only the first match is erased, and a gift that isn't held is ignored. The item may itself
    // be an element of this list, because it isn't read again after the erase.
    if (auto found = findGift(list, item); found != list.end()) list.erase(found);
}

void PlayerInventory::ResetSentGiftList() {
    GetSentGifts().clear();
}

// Rebuilds the list in its old order, with at most one entry per recipient. Opened gifts from any
// day but today are dropped, while unopened gifts are kept whatever their age.
void PlayerInventory::SyncSentGifts() {
    const std::int64_t today = DayNumber(_timeManager->GetCurrentTimestamp());
    std::set<std::optional<std::string>> seen;
    std::vector<Data::SendGiftItemData> result;
    for (const auto& gift : GetSentGifts()) {
        // insert reports false when the recipient was already met, so the entry earlier in the
        // list wins. Entries with no recipient ID compare equal and count as one recipient.
        if (!seen.insert(gift.recipientUserGameID).second) {
            eng::logInfo("deleting duplicate gift recipient entry");
            continue;
        }
        if (gift.giftOpened && DayNumber(gift.timestamp) != today) continue;
        result.push_back(gift);
    }
    // The result replaces the list only after the loop, since the loop is still walking the old
    // one.
    GetSentGifts() = std::move(result);
}

// Makes today's gifts look like yesterday's, so they no longer count in GetSentGiftsNumberToday.
// The first sync removes duplicates and old opened gifts before any stamp is changed.
void PlayerInventory::ResetSentBasicGifts() {
    SyncSentGifts();
    const std::int64_t today = DayNumber(_timeManager->GetCurrentTimestamp());
    // A gift stamped 86500 on day 1 becomes 100 on day 0. Its time of day is kept and only the day
    // changes.
    for (auto& gift : GetSentGifts())
        if (DayNumber(gift.timestamp) == today) gift.timestamp -= SecondsPerDay;
    // The second sync now drops the opened gifts just moved back. Unopened ones survive it with
    // their earlier stamp.
    SyncSentGifts();
}

// Counts opened and unopened gifts alike, straight from the list and without syncing it first, so
// duplicate recipients still held are counted too.
int PlayerInventory::GetSentGiftsNumberToday() {
    const std::int64_t today = DayNumber(_timeManager->GetCurrentTimestamp());
    const auto& sent = GetSentGifts();
    return static_cast<int>(std::count_if(
        sent.begin(), sent.end(), [today](const auto& gift) { return DayNumber(gift.timestamp) == today; }));
}

// Returns a copy, empty when the save has no list. Changes to it reach the save only through
// SetPendingGifts.
std::vector<Data::PendingGiftItemData> PlayerInventory::GetPendingGifts() const {
    const auto& pending = _saveData->playerBucket.pendingGifts;
    return pending ? *pending : std::vector<Data::PendingGiftItemData>{};
}

void PlayerInventory::SetPendingGifts(std::vector<Data::PendingGiftItemData> gifts) {
    auto& pending = _saveData->playerBucket.pendingGifts;
    // An empty list is stored as unset, the same form RemovePendingGift leaves after taking the
    // last gift.
    if (gifts.empty()) {
        pending.reset();
        return;
    }
    pending = std::move(gifts);
}

void PlayerInventory::AddPendingGift(const Data::PendingGiftItemData& gift) {
    auto& pending = _saveData->playerBucket.pendingGifts;
    // The list must exist before the append, as it is unset while no gift is pending. Keys aren't
    // compared here, so gifts with equal keys can be held side by side.
    if (!pending) pending.emplace();
    pending->push_back(gift);
}

void PlayerInventory::RemovePendingGift(const std::string& key) {
    auto& pending = _saveData->playerBucket.pendingGifts;
    if (!pending) return;
    // Removes every gift with this key, not just the first.
    std::erase_if(*pending, [&](const Data::PendingGiftItemData& gift) { return gift.key == key; });
    if (pending->empty()) pending.reset();
}

std::vector<Data::ReceivedGiftItemData>& PlayerInventory::GetStoredGifts() {
    return _saveData->playerBucket.storedGifts;
}

const std::vector<Data::ReceivedGiftItemData>& PlayerInventory::GetStoredGifts() const {
    return _saveData->playerBucket.storedGifts;
}

// Works like AddToSentGifts: a gift that agrees in all compared fields is stored once.
void PlayerInventory::AddToStoredGifts(const Data::ReceivedGiftItemData& item) {
    auto& list = GetStoredGifts();
    if (findGift(list, item) == list.end()) list.push_back(item);
}

void PlayerInventory::RemoveFromStoredGifts(const Data::ReceivedGiftItemData& item) {
    auto& list = GetStoredGifts();
    if (auto found = findGift(list, item); found != list.end()) list.erase(found);
}

// --- Calendar ---

void PlayerInventory::ModifyCalendarRewardClaimData(const eng::DateTime& claimedDay) {
    // The key is a two-digit month followed by a year of at least four digits, so March 2024 is
    // "032024". Saved claims are found by this text, so its form must stay the same.
    const int month = claimedDay.Month();
    const int year = claimedDay.Year();
    std::string key = (month < 10 ? "0" : "") + std::to_string(month);
    const std::string yearText = std::to_string(year);
    key += std::string(yearText.size() < 4 ? 4 - yearText.size() : 0, '0') + yearText;

    // Each character of the stored text stands for one day of the month. The length needs the year
    // as well as the month, because February has 28 or 29 days.
    const auto days = static_cast<std::size_t>(eng::DateTime::DaysInMonth(year, month));
    auto& calendar = UserBucketData()->calendarData;
    // A month with no claims yet starts as all '0', and a known month is copied so that its
    // earlier claims are kept.
    std::string claimed = calendar.count(key) ? calendar[key] : std::string(days, '0');
    // A stored text cut short (a damaged save) is filled up to the month's length first.
    if (claimed.size() < days) claimed.append(days - claimed.size(), '0');
    // Days count from 1 and characters from 0, so day 5 sets character 4. Claiming the same day
    // again leaves the text as it was.
    claimed[static_cast<std::size_t>(claimedDay.Day() - 1)] = '1';
    calendar[key] = std::move(claimed);
}

// --- News ---

std::optional<std::string> PlayerInventory::GetLastReadNewsItemID() const {
    return _saveData->playerBucket.newsData.lastNewsItemRead;
}

void PlayerInventory::SetLastReadNewsItemID(const std::optional<std::string>& newsItemID) {
    _saveData->playerBucket.newsData.lastNewsItemRead = newsItemID;
}

std::optional<std::string> PlayerInventory::GetSecondLastReadNewsItemID() const {
    return _saveData->playerBucket.newsData.SecondLastNewsItemRead;
}

void PlayerInventory::SetSecondLastReadNewsItemID(const std::optional<std::string>& newsItemID) {
    _saveData->playerBucket.newsData.SecondLastNewsItemRead = newsItemID;
}

std::vector<std::string> PlayerInventory::GetClaimedNewsRewards() const {
    // An unset list reads as empty, so callers needn't tell "no list" from "nothing claimed".
    return _saveData->playerBucket.newsData.claimedRewardIDs.value_or(std::vector<std::string>{});
}

void PlayerInventory::AddClaimedNewsReward(const std::string& newsItemID) {
    auto& list = _saveData->playerBucket.newsData.claimedRewardIDs;
    if (!list) list.emplace();
    // IDs are appended in the order of the claims and aren't checked for repeats.
    list->push_back(newsItemID);
}

// --- Prompts ---

void PlayerInventory::IncreaseTotalRatingPrompts() {
    auto& attributes = _saveData->playerBucket.attributes;
    attributes.totalRatingPrompts = increased(attributes.totalRatingPrompts);
}

std::int32_t PlayerInventory::GetTotalRatingPrompts() const {
    // Negative saved counts read as 0, in line with increased(), which takes the next prompt after
    // such a count to 1.
    return std::max(0, _saveData->playerBucket.attributes.totalRatingPrompts.value_or(0));
}

void PlayerInventory::UpdateLastRatingPromptTimestamp() {
    _saveData->playerBucket.attributes.lastRatingPromptTimestamp = _timeManager->GetCurrentTimestamp();
}

std::int64_t PlayerInventory::GetLastRatingPromptTimestamp() const {
    // Reads 0 when no rating prompt has been stamped yet, so callers must take 0 as "not yet" and
    // not as a real time.
    return _saveData->playerBucket.attributes.lastRatingPromptTimestamp.value_or(0);
}

void PlayerInventory::SetAppRated(bool appRated) {
    _saveData->playerBucket.attributes.appRated = appRated;
}

bool PlayerInventory::GetAppRated() const {
    return _saveData->playerBucket.attributes.appRated.value_or(false);
}

void PlayerInventory::IncreaseTotalNotificationPrompts() {
    auto& attributes = _saveData->playerBucket.attributes;
    attributes.totalNotificationPrompts = increased(attributes.totalNotificationPrompts);
}

std::int32_t PlayerInventory::GetTotalNotificationPrompts() const {
    return std::max(0, _saveData->playerBucket.attributes.totalNotificationPrompts.value_or(0));
}

void PlayerInventory::UpdateLastNotificationPromptTimestamp() {
    _saveData->playerBucket.attributes.lastNotificationPromptTimestamp = _timeManager->GetCurrentTimestamp();
}

std::int64_t PlayerInventory::GetLastNotificationPromptTimestamp() const {
    return _saveData->playerBucket.attributes.lastNotificationPromptTimestamp.value_or(0);
}

void PlayerInventory::SetNotificationPromptShown(bool notificationDialogShown) {
    _saveData->playerBucket.attributes.notificationDialogShown = notificationDialogShown;
}

bool PlayerInventory::GetNotificationPromptShown() const {
    return _saveData->playerBucket.attributes.notificationDialogShown.value_or(false);
}

}  // namespace VerrinGamePlatform::Managers
