/*
 * Turns a weighted random roll into a garden gift. The start reads the limits, builds the pools
 * and connects two video signals; the start itself and both signals lead to the same try, which
 * spawns only when the check passes. A spawn draws a category by running totals, then an item, an
 * amount or a flower id within it, and an empty id or a quantity of 0 is how a roll reports that
 * no chest can be given. The time stamp is written last, and the check measures the next wait from
 * it. Init must come before the start, which fills what the roll reads.
 */
#include "platform/Managers/VideoChestManager.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Text/Format.h"
#include "platform-server/MailAttachment.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Data/VideoChestCategoryPoolItem.h"
#include "platform/Data/VideoChestRewardItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Enumerations/SummonTrait.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/SeededDrawScope.h"

namespace VerrinGamePlatform::Managers {

namespace {

constexpr const char* kVideoChestLog = "[VideoChestManager] ";

// A buffed quantity as a whole number, halves to the even neighbour; 0 when it leaves the 32-bit range.
int VideoChestQuantity(double value) {
    // With the default rounding mode, a reward of 3 at a multiplier of 1.5 is 4.5 and gives 4,
    // while 5 at 1.5 is 7.5 and gives 8.
    const double rounded = std::nearbyint(value);
    // The negated comparison also catches NaN, which fails every ordered comparison. The test has
    // to stand before the cast, because casting a double outside the range of int is undefined
    // behaviour.
    if (!(rounded >= 0.0) || rounded > static_cast<double>(std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(rounded);
}

// "rarity_3_050": the form the flower records are named by.
std::string VideoChestFlowerID(const std::string& trait, int traitIndex, int percentage) {
    // Sixteen bytes hold any 32-bit number with its sign and terminator. The padding gives at
    // least three digits, so 5 becomes 005 and 100 stays 100.
    char percent[16];
    std::snprintf(percent, sizeof percent, "%03d", percentage);
    return trait + "_" + std::to_string(traitIndex) + "_" + percent;
}

}  // namespace

void VideoChestManager::Init(GiftManager& giftManager, PlayerInventory& playerInventory,
                             Data::Reference& reference, TimeManager& timeManager, MiscManager& miscManager,
                             RewardVideoManager& rewardVideoManager, RandomManager& randomManager,
                             EntityManager& entityManager, BuffManager* buffManager,
                             ICollectionManager* collectionManager) {
    // Only addresses are kept, so the managers must outlive this object. The buff and collection
    // managers may be null and are tested where they are used.
    _giftManager = &giftManager;
    _playerInventory = &playerInventory;
    _reference = &reference;
    _miscManager = &miscManager;
    _rewardVideoManager = &rewardVideoManager;
    _randomManager = &randomManager;
    _entityManager = &entityManager;
    _timeManager = &timeManager;
    _buffManager = buffManager;
    _collectionManager = collectionManager;
}

void VideoChestManager::ManualStart() {
    // The values and pools are loaded before the signals are connected, since a signal can lead
    // straight to a spawn that reads them.
    _refreshTime = _miscManager->GetMiscValue<int>("spawnVideoChestRefreshDuration");
    _videoChestFlowerValueMin = _miscManager->GetMiscValue<int>("videoChestFlowerValueMin");
    _videoChestFlowerValueMax = _miscManager->GetMiscValue<int>("videoChestFlowerValueMax");
    SetUpRewardsPool(_reference->GetVideoChestCategoryPoolItems(), _reference->GetVideoChestRewardItems());
    // A new connection replaces the old, so a second start listens once.
    _onVideoAvailable =
        _rewardVideoManager->OnVideoBecomeAvailableAction.connect([this] { TrySpawnVideoChest(); });
    _onManagerInitialised =
        _rewardVideoManager->OnManagerInitialised.connect([this] { TrySpawnVideoChest(); });
    // Covers a video that was already there before the connections were made, for which no signal
    // may follow.
    TrySpawnVideoChest();
}

void VideoChestManager::SetUpRewardsPool(const std::vector<Data::VideoChestCategoryPoolItem>& categoryPool,
                                         const std::vector<Data::VideoChestRewardItem>& rewardItems) {
    // Both pools are emptied first, so a repeated call replaces the old contents instead of adding
    // to their weights.
    _rewardCategoryPool.clear();
    _rewardItemPool.clear();
    // The weights are kept as running totals rather than each category repeated, so a downloaded
    // frequency costs no memory; a draw over the total picks what a draw over the repeats would.
    std::int64_t total = 0;
    // Frequencies 50, 30 and 20 are stored as the totals 50, 80 and 100. DrawCategory relies on
    // these totals rising strictly in list order.
    for (const Data::VideoChestCategoryPoolItem& item : categoryPool) {
        const VideoChestRewardCategory category = GetRewardCategory(item.rewardType);
        if (category == VideoChestRewardCategory::Null)
            eng::logWarning(std::string(kVideoChestLog) + "unknown reward type '" + item.rewardType +
                            "' in the category pool: it gives the fallback flower");
        // Unlike an unknown type, which is only logged and keeps its weight, a frequency below 1
        // is skipped: it would add no width to the totals or make them fall.
        if (item.frequency < 1) {
            eng::logWarning(std::string(kVideoChestLog) + "category '" + item.rewardType +
                            "' with frequency " + std::to_string(item.frequency) + " left out of the pool");
            continue;
        }
        // The sum is 64-bit, so it cannot overflow here. The limit is that of a 32-bit int because
        // DrawCategory casts the last total to int. Skipping one entry does not end the loop, so a
        // later, smaller one may still fit.
        if (total + item.frequency > std::numeric_limits<std::int32_t>::max()) {
            eng::logWarning(std::string(kVideoChestLog) + "category '" + item.rewardType +
                            "' with frequency " + std::to_string(item.frequency) +
                            " would take the pool past its limit; left out");
            continue;
        }
        total += item.frequency;
        _rewardCategoryPool.emplace_back(category, total);
    }
    for (const Data::VideoChestRewardItem& item : rewardItems) {
        const VideoChestRewardCategory category = GetRewardCategory(item.rewardType);
        if (category == VideoChestRewardCategory::Null || item.rewardID.empty() || item.quantity < 1) {
            eng::logWarning(std::string(kVideoChestLog) + "reward '" + item.rewardID + "' of type '" +
                            item.rewardType + "' with quantity " + std::to_string(item.quantity) +
                            " cannot be given; left out of the pool");
            continue;
        }
        // Items are later picked with equal chance, so a reward listed twice is twice as likely
        // within its category.
        _rewardItemPool[category].emplace_back(item.rewardID, item.quantity);
    }
}

// The match is exact and case-sensitive; any other text, the empty one included, gives Null.
VideoChestRewardCategory VideoChestManager::GetRewardCategory(const std::string& rewardType) {
    if (rewardType == "Flower") return VideoChestRewardCategory::Flower;
    if (rewardType == "ExpansionResource") return VideoChestRewardCategory::ExpansionResource;
    if (rewardType == "FrogFood") return VideoChestRewardCategory::FrogFood;
    if (rewardType == "SoftCurrency") return VideoChestRewardCategory::SoftCurrency;
    if (rewardType == "Buff") return VideoChestRewardCategory::Buff;
    return VideoChestRewardCategory::Null;
}

void VideoChestManager::TrySpawnVideoChest() {
    if (CheckShouldSpawnVideoChest()) SpawnVideoChest();
}

bool VideoChestManager::CheckShouldSpawnVideoChest() const {
    // Every condition is read, as each reading may log a missing misc value.
    const bool enabled = _miscManager->GetMiscValue<bool>("enableVideoChests");
    const bool scoreReached = _playerInventory->Score() > _miscManager->GetMiscValue<int>("snailUnlckScr");
    // The wait must be exceeded, not just reached: with a duration of 3600 and a current time of
    // 10000, a stamp of 6400 is still too recent and 6399 passes.
    const std::int64_t last = _playerInventory->GetLastVideoChestRefreshTimeStamp();
    // Written so that no saved stamp can overflow the difference.
    const bool refreshed = last < _timeManager->GetCurrentTimestamp() - _refreshTime;
    const bool videoAvailable = _rewardVideoManager->IsRewardVideoAvailable();
    return enabled && scoreReached && refreshed && videoAvailable;
}

// Does not test the spawn conditions itself, so a direct call places a chest whatever the check
// would say. Callers who want the conditions go through TrySpawnVideoChest.
void VideoChestManager::SpawnVideoChest() {
    Reward reward;
    {
        // The inner block confines the scope to the roll, so it has ended before the gift is
        // written.
        const SeededDrawScope seeded(*_randomManager, SEED_COUNTER, true);
        reward = CalculateVideoChestReward();
    }
    // Leaving here keeps the old time stamp, so a failed roll starts no new wait and the next
    // signal can try again.
    if (reward.first.empty() || reward.second <= 0) {
        eng::logError(eng::format(
            "Video chest reward with itemID: {0} quantity: {1} is invalid - skipping spawning video chest",
            reward.first, reward.second));
        return;
    }
    Stagehold::MailAttachment attachment;
    attachment.itemName = reward.first;
    attachment.itemQuantity = reward.second;
    // The pointer leads into the entity's own data, so the assignment changes the gift itself
    // before its record is updated.
    if (Data::EntityDataItem* existing = TryGetExistingGift()) {
        // The chest in the garden takes the new reward, saved at once.
        existing->attachments = std::vector<Stagehold::MailAttachment>{attachment};
        _playerInventory->UpdateCreatureRecord(*existing);
    } else {
        // The gift type passed here is what TryGetExistingGift looks for later; the two must stay
        // the same or a second chest would be placed beside the first.
        _giftManager->ReceiveGift(MAIL_ID, "", "", _timeManager->GetCurrentTimestamp(),
                                  std::vector<Stagehold::MailAttachment>{attachment}, std::string(GIFT_TYPE));
    }
    // Reached for a new chest and for a replaced reward alike, so both begin a new wait.
    _playerInventory->SetLastVideoChestRefreshTimeStamp(_timeManager->GetCurrentTimestamp());
}

// The result points into a live entity and is not owned by the caller; use it at once rather than
// storing it.
Data::EntityDataItem* VideoChestManager::TryGetExistingGift() const {
    for (Entities::GameEntity* gift : _entityManager->GetEntitiesOfTypeList(
             Constants::VerrinConstants::entityTypes().at("TYPE_GIFT"), false))
        if (gift != nullptr && gift->data.giftType == GIFT_TYPE) return &gift->data;
    return nullptr;
}

float VideoChestManager::RewardMultiplier() const {
    const float buff = _buffManager != nullptr ? _buffManager->GetMultiplierFyberRewards() : 1.0f;
    // A buff can only raise a reward: 0.5 gives 1, and so does NaN, because its comparison is
    // false.
    return buff > 1.0f ? buff : 1.0f;
}

std::optional<VideoChestRewardCategory> VideoChestManager::DrawCategory() {
    if (_rewardCategoryPool.empty()) return std::nullopt;
    // The upper end is exclusive, as the indexing by range elsewhere also requires. With totals
    // 50, 80 and 100 the draw is 0 to 99: 49 picks the first category, 50 the second and 80 the
    // third.
    const int draw = eng::Rng::shared().range(0, static_cast<int>(_rewardCategoryPool.back().second));
    for (const auto& [category, runningTotal] : _rewardCategoryPool)
        if (draw < runningTotal) return category;
    return _rewardCategoryPool.back().first;
}

// The category is drawn before anything within it. Because the draws are seeded, adding, removing
// or reordering one changes which reward a given counter value yields.
VideoChestManager::Reward VideoChestManager::CalculateVideoChestReward() {
    const double multiplier = RewardMultiplier();
    const std::optional<VideoChestRewardCategory> category = DrawCategory();
    if (!category) {
        eng::logError(std::string(kVideoChestLog) + "the category pool is empty: no video chest");
        return {};
    }
    switch (*category) {
        case VideoChestRewardCategory::Flower:
            // The base quantity is one flower, so the multiplier alone decides it: 1 gives 1 and
            // 1.5 gives 2.
            return {GenerateUsefulRandomFlowerID(_videoChestFlowerValueMin, _videoChestFlowerValueMax),
                    VideoChestQuantity(multiplier)};
        case VideoChestRewardCategory::ExpansionResource:
        case VideoChestRewardCategory::FrogFood:
        case VideoChestRewardCategory::Buff: {
            const auto items = _rewardItemPool.find(*category);
            // The category and item lists are built independently, so a category with weight may
            // have no items. Testing this first keeps the index below from reading an empty list.
            if (items == _rewardItemPool.end() || items->second.empty()) {
                eng::logError(std::string(kVideoChestLog) + "category " +
                              std::to_string(static_cast<int>(*category)) +
                              " has no rewards: no video chest");
                return {};
            }
            const Reward& picked =
                items->second[eng::Rng::shared().range(0, static_cast<int>(items->second.size()))];
            return {picked.first, VideoChestQuantity(multiplier * picked.second)};
        }
        case VideoChestRewardCategory::SoftCurrency: {
            // The roll reads the player's score and the flower tables only where it was given them.
            const double score = _playerInventory != nullptr ? _playerInventory->Score() : 0;
            const double factor = eng::Rng::shared().range(0.9f, 1.1f);
            // With a score of 1000, a multiplier of 2 and a factor of 0.95 the amount is 950. A
            // score of 1 without a buff floors to 0, which SpawnVideoChest turns away.
            const double amount = std::floor(factor * (multiplier * (score * 0.5)));
            return {
                std::string(Constants::VerrinConstants::SC),
                amount >= 0.0 && amount <= std::numeric_limits<int>::max() ? static_cast<int>(amount) : 0};
        }
        // An unknown category leaves the switch for the fallback flower, whose quantity stays 1
        // whatever the buff.
        case VideoChestRewardCategory::Null:
            break;
    }
    return {FALLBACK_FLOWER, 1};
}

std::string VideoChestManager::GenerateUsefulRandomFlowerID(int valueMin, int valueMax) {
    std::vector<std::string> candidates;
    if (_reference == nullptr) return FALLBACK_FLOWER;
    auto add = [&candidates](std::vector<std::string> more) {
        candidates.insert(candidates.end(), more.begin(), more.end());
    };
    // Rarity, size and set flowers share one list with equal chances, so a trait with more tiers
    // inside the limits comes up more often.
    const auto& traits = Constants::VerrinConstants::summonTrait();
    for (const auto& row : _reference->GetSummoningDataItemsOfType(traits.at("RARITY")))
        if (row) add(GetFlowerCandidates(traits.at("RARITY"), row->index, row->value, valueMin, valueMax));
    for (const auto& row : _reference->GetSummoningDataItemsOfType(traits.at("SIZE")))
        if (row) add(GetFlowerCandidates(traits.at("SIZE"), row->index, row->value, valueMin, valueMax));
    for (const auto& set : _reference->GetAllSets())
        if (set && IsSetEligibleForVideoChestFlower(set->setID))
            add(GetFlowerCandidates(traits.at("SET"), set->traitIndex, set->value, valueMin, valueMax,
                                    set->setID));
    // Tested before the draw, since an empty list has no valid index.
    if (candidates.empty()) return FALLBACK_FLOWER;
    return candidates[eng::Rng::shared().range(0, static_cast<int>(candidates.size()))];
}

std::vector<std::string> VideoChestManager::GetFlowerCandidates(const std::string& trait, int traitIndex,
                                                                int baseValue, int valueMin, int valueMax,
                                                                const std::string& setID) const {
    std::vector<std::string> candidates;
    const bool isSet = trait == Constants::VerrinConstants::summonTrait().at("SET");
    // Each tier is worth its percentage of the base value. With a base of 200 and limits of 50 to
    // 150, tiers 25 and 75 are kept and 100, worth 200, is dropped.
    for (const int percentage : _reference->GetAllFlowerPercentTiers()) {
        // In whole numbers first, so a tier lying exactly on a bound is within it.
        const double value = static_cast<double>(percentage) * baseValue / 100.0;
        if (value < valueMin || value > valueMax) continue;
        if (!isSet) {
            candidates.push_back(VideoChestFlowerID(trait, traitIndex, percentage));
            continue;
        }
        try {
            candidates.push_back(
                _reference->BuildFlowerID(Enumerations::SummonTrait::Set, setID, percentage));
        } catch (const std::exception& error) {
            eng::logWarning(std::string(kVideoChestLog) + "no flower of set '" + setID +
                            "': " + error.what());
            // The first id that cannot be built ends the work on this set, so one warning is
            // logged rather than one per tier; ids already collected are still returned.
            return candidates;
        }
    }
    return candidates;
}

bool VideoChestManager::IsSetEligibleForVideoChestFlower(const std::string& setID) const {
    if (_collectionManager == nullptr) return false;
    // All three conditions must hold, and a set already perfected is left out. The reference must
    // be set here; GenerateUsefulRandomFlowerID tests it before coming this way.
    return _collectionManager->IsSetAvailable(setID) && !_collectionManager->IsSetPerfected(setID) &&
           _reference->GetIsNormalSet(setID);
}

}  // namespace VerrinGamePlatform::Managers
