// Shop pack records, the queued and active pop-up offers, rewarded-video stamps, charges and counters
// with the prize wheel, and leaderboard scores and counters.
#include <limits>
#include <memory>
#include <string>

#include "Groundwell/Core/TimeManager.h"
#include "extensions/Extensions/MathExtensions.h"
#include "platform/Data/LeaderboardBucket.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopOfferBucket.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

// Overflow needs both numbers on the same side of zero, so the sign of b alone tells which end was
// passed: 2147483000 + 1000 gives the largest 32-bit value, and -2147483000 - 1000 gives the
// smallest.
std::int32_t addSaturated32(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    return sum;
}

}  // namespace

// --- Shop and offers ---

Data::ShopBucketItemDatum& PlayerInventory::GetOrCreateShopItem(const std::string& packName) {
    // The result refers to the record inside the dictionary, so edits through it change the stored
    // data. It must not be used after DeleteShopItem has removed the same pack.
    auto& items = ShopBucketData()->itemDataDict;
    auto found = items.find(packName);
    if (found != items.end()) return found->second;
    Data::ShopBucketItemDatum item;
    // The record repeats its own key, so code that holds only the record still knows which pack it
    // belongs to.
    item.packName = packName;
    return items.emplace(packName, std::move(item)).first->second;
}

void PlayerInventory::DeleteShopItem(const std::string& packName) {
    ShopBucketData()->itemDataDict.erase(packName);
}

// The names are the dictionary's keys, copied out, so a caller may delete shop items while going
// through the list.
std::vector<std::string> PlayerInventory::GetListOfShopItemsInData() const {
    std::vector<std::string> names;
    for (const auto& [name, item] : ShopBucketData()->itemDataDict) names.push_back(name);
    return names;
}

// Null means either that there is no offer bucket or that no offer is active; a caller can't tell
// the two apart. Otherwise the caller shares the stored object and sees later changes made to it.
std::shared_ptr<Data::ShopOfferData> PlayerInventory::GetActiveShopOffer() const {
    return ShopOfferBucketData() ? ShopOfferBucketData()->activeShopOffer : nullptr;
}

std::shared_ptr<Data::ShopOfferData> PlayerInventory::GetQueuedShopOffer() const {
    return ShopOfferBucketData() ? ShopOfferBucketData()->queuedShopOffer : nullptr;
}

// A new object is built and then swapped in, so a pointer handed out earlier by GetActiveShopOffer
// keeps showing the previous offer. Without an offer bucket the call does nothing.
void PlayerInventory::SetActiveShopOffer(const Data::ShopOfferData& shopOffer) {
    if (!ShopOfferBucketData()) return;
    auto active = std::make_shared<Data::ShopOfferData>();
    active->id = shopOffer.id;
    active->packID = shopOffer.packID;
    active->duration = shopOffer.duration;
    active->viewed = shopOffer.viewed;
    // The start is stamped at the moment of activation; a start time already in the passed offer
    // is not carried over.
    active->startTime = _timeManager->GetCurrentTimestamp();
    // The key is built from the pack: packID "starter" gives "DISPLAY_starter", and an offer with
    // no packID gives just "DISPLAY_".
    active->displayKey = "DISPLAY_" + shopOffer.packID.value_or(std::string());
    ShopOfferBucketData()->activeShopOffer = std::move(active);
}

// Unlike the active offer, the queued one is the caller's own object, not a copy, so later changes
// by the caller show up here. Passing null empties the queue.
void PlayerInventory::SetQueuedShopOffer(std::shared_ptr<Data::ShopOfferData> shopOffer) {
    if (ShopOfferBucketData()) ShopOfferBucketData()->queuedShopOffer = std::move(shopOffer);
}

void PlayerInventory::ResetActiveShopOffer() {
    if (!ShopOfferBucketData() || !ShopOfferBucketData()->activeShopOffer) return;
    // Clear works on the shared object before the bucket lets go of it, so code still holding the
    // pointer sees the cleared offer too. The order matters: after reset the bucket has no object
    // left to clear.
    ShopOfferBucketData()->activeShopOffer->Clear();
    ShopOfferBucketData()->activeShopOffer.reset();
}

void PlayerInventory::ResetQueuedShopOffer() {
    if (!ShopOfferBucketData() || !ShopOfferBucketData()->queuedShopOffer) return;
    ShopOfferBucketData()->queuedShopOffer->Clear();
    ShopOfferBucketData()->queuedShopOffer.reset();
}

// An end time of 0 stands for no bucket as well as for no offer having ended yet.
std::int64_t PlayerInventory::GetLastShopOfferEndTime() const {
    if (!ShopOfferBucketData()) return 0;
    return ShopOfferBucketData()->lastShopOfferEndTime.value_or(0);
}

void PlayerInventory::SetLastShopOfferEndTime(std::int64_t timeStamp) {
    ShopOfferBucketData()->lastShopOfferEndTime = timeStamp;
}

// --- Rewarded videos ---

#define GLISSOM_VIDEO_STAMP(Getter, Setter, field)         \
    std::int64_t PlayerInventory::Getter() const {         \
        return RewardVideoData()->field.value_or(0);       \
    }                                                      \
    void PlayerInventory::Setter(std::int64_t timestamp) { \
        RewardVideoData()->field = timestamp;              \
    }

// Each use of the macro makes one getter and one setter over a single optional field of the reward
// video bucket. A stamp that was never set reads as 0, so callers see the same answer for an unset
// stamp and for one set to 0.
GLISSOM_VIDEO_STAMP(GetLastVideoHurryTimestamp, SetLastVideoHurryTimestamp, lastVideoHurryTimestamp)
GLISSOM_VIDEO_STAMP(GetLastVideoHurryChargePoolRefreshTimeStamp, SetLastVideoHurryChargePoolRefreshTimeStamp,
                    lastHurryChargePoolRefresh)
GLISSOM_VIDEO_STAMP(GetLastMiniEventPrimaryHurryTimestamp, SetLastMiniEventPrimaryHurryTimestamp,
                    lastMiniEventPrimaryHurryTimestamp)
GLISSOM_VIDEO_STAMP(GetLastMiniEventSecondaryHurryTimestamp, SetLastMiniEventSecondaryHurryTimestamp,
                    lastMiniEventSecondaryHurryTimestamp)
GLISSOM_VIDEO_STAMP(GetLastVideoRewardRefreshTimeStamp, SetLastVideoRewardRefreshTimeStamp,
                    lastPoolRefreshTimestamp)
GLISSOM_VIDEO_STAMP(GetLastVideoChestRefreshTimeStamp, SetLastVideoChestRefreshTimeStamp, lastChestTimestamp)
GLISSOM_VIDEO_STAMP(GetVideoRewardLastWatchedTimeStamp, SetVideoRewardLastWatchedTimeStamp,
                    lastVideoWatchedTimestamp)
GLISSOM_VIDEO_STAMP(GetLastVideoMenuCloseTimeStamp, SetLastVideoMenuCloseTimeStamp,
                    lastVideoMenuCloseTimestamp)

#undef GLISSOM_VIDEO_STAMP

std::int64_t PlayerInventory::GetVideoHurryCharges() const {
    return RewardVideoData()->hurryCharges.value_or(0);
}

// An unset count is taken as 0, so the first call stores the charges themselves. Both directions
// go through the saturating add, which keeps a large change from wrapping round.
void PlayerInventory::IncrementVideoHurryCharges(std::int64_t charges) {
    RewardVideoData()->hurryCharges = Quorrel::Extensions::MathExtensions::SaturatedAdd(RewardVideoData()->hurryCharges.value_or(0), charges);
}

void PlayerInventory::DecrementVideoHurryCharges(std::int64_t charges) {
    // The smallest 64-bit value has no positive counterpart, and negating it would be undefined
    // behaviour. The largest value takes its place, one short of the exact amount. Any other
    // amount is just negated: 3 becomes -3.
    const std::int64_t negated = charges == std::numeric_limits<std::int64_t>::min()
                                     ? std::numeric_limits<std::int64_t>::max()
                                     : -charges;
    RewardVideoData()->hurryCharges = Quorrel::Extensions::MathExtensions::SaturatedAdd(RewardVideoData()->hurryCharges.value_or(0), negated);
}

// The lifetime total and the count for today are separate fields. This call leaves today's count
// alone, so a video that should show in both needs both increments.
void PlayerInventory::IncrementTotalRewardVideosWatched(int increment) {
    RewardVideoData()->totalVideosWatched =
        Quorrel::Extensions::MathExtensions::SaturatedAdd(RewardVideoData()->totalVideosWatched.value_or(0), increment);
}

std::int64_t PlayerInventory::GetTotalRewardVideosWatched() const {
    return RewardVideoData()->totalVideosWatched.value_or(0);
}

void PlayerInventory::IncrementRewardVideosWatchedToday(int increment) {
    RewardVideoData()->numberOfVideosWatchedToday =
        Quorrel::Extensions::MathExtensions::SaturatedAdd(RewardVideoData()->numberOfVideosWatchedToday.value_or(0), increment);
}

void PlayerInventory::ResetRewardVideosWatchedToday() {
    // The field goes back to unset rather than to 0; the next increment reads unset as 0 and
    // starts afresh. The lifetime total is not touched.
    RewardVideoData()->numberOfVideosWatchedToday.reset();
}

bool PlayerInventory::GetWheelRewardClaimStatus() const {
    return RewardVideoData()->rewardClaimable.value_or(false);
}

void PlayerInventory::SetWheelRewardClaimStatus(bool status) {
    RewardVideoData()->rewardClaimable = status;
}

// This does not fill the list first, as the setters do. An index past the current size throws
// std::out_of_range, and so does a negative one, since the cast turns it into a huge number. The
// reference can go stale once the list is resized.
Data::PlayerWheelReward& PlayerInventory::GetWheelRewardByIndex(int index) {
    return RewardVideoData()->playerWheelRewards.at(static_cast<std::size_t>(index));
}

void PlayerInventory::PopulateEmptyRewardList() {
    // Held by value, so the existing entries keep their place and missing ones come in empty.
    RewardVideoData()->playerWheelRewards.resize(WheelRewardCount);
}

// Filling the list first lets any slot from 0 to WheelRewardCount - 1 be written, even when no
// reward was stored before. An index outside that range still throws, after the list has been
// resized.
void PlayerInventory::SetWheelRewardByIndex(const Data::PlayerWheelReward& wheelReward, int index) {
    PopulateEmptyRewardList();
    RewardVideoData()->playerWheelRewards.at(static_cast<std::size_t>(index)) = wheelReward;
}

// Only the flag changes and the rest of the reward stays readable. On a list not yet filled, the
// slot is created empty first and then marked.
void PlayerInventory::SetWheelRewardInActive(int index) {
    PopulateEmptyRewardList();
    RewardVideoData()->playerWheelRewards.at(static_cast<std::size_t>(index)).isActive = false;
}

bool PlayerInventory::AreWheelRewardsNull() const {
    // Entries are held by value and are never none; a list not yet filled to the wheel's size has
    // slots with no reward.
    return RewardVideoData()->playerWheelRewards.size() < WheelRewardCount;
}

// --- Leaderboards ---

void PlayerInventory::IncrementLeaderboardScore(const std::string& id, int score) {
    auto& scores = LeaderboardBucket()->ScoreDictionary;
    auto found = scores.find(id);
    // The first score for an id is stored as it is; later ones are added and stop at the 32-bit
    // ends.
    if (found == scores.end())
        scores[id] = score;
    else
        found->second = addSaturated32(found->second, score);
}

std::int32_t PlayerInventory::GetLeaderboardScore(const std::string& id) {
    // Indexing adds an entry of 0 for an id not seen before, which is why the method is not const.
    // A later increment finds that 0 and adds to it, with the same result as a first score.
    return LeaderboardBucket()->ScoreDictionary[id];
}

void PlayerInventory::ResetLeaderboardScore(const std::string& id) {
    // The id stays in the dictionary with a score of 0; it is not removed.
    LeaderboardBucket()->ScoreDictionary[id] = 0;
}

// The counter is replaced, not added to. It lives in its own dictionary, so resetting a score
// leaves the counter of the same id as it was.
void PlayerInventory::SetLeaderboardCounter(const std::string& id, int counter) {
    LeaderboardBucket()->CounterDictionary[id] = counter;
}

std::int32_t PlayerInventory::GetLeaderboardCounter(const std::string& id) {
    return LeaderboardBucket()->CounterDictionary[id];
}

}  // namespace VerrinGamePlatform::Managers
