#pragma once
// Places a video chest in the garden: a gift of the kind "FyberGift" whose one reward the player unlocks
// by watching a rewarded video. A chest may come when the misc flag "enableVideoChests" is set, the
// saved score is above "snailUnlckScr", more than "spawnVideoChestRefreshDuration" seconds passed since
// the last chest and a video is there; it is tried at the start, whenever a video becomes available and
// when the video manager has initialised. Its reward is rolled, seeded by the save's counter
// "VideoChestGenerateReward", from weighted categories (the downloaded misc dictionaries' pool items)
// and the rewards of the chosen category; a chest already lying in the garden gets the new reward in
// place of its old one rather than a second chest beside it.
//
// The pools are downloaded: a pool with no category, or a category with no usable reward, gives no
// chest (logged) and leaves the last chest's time as it was; a reward without an item or with a
// quantity below 1, a frequency below 1 or one that would take the weights past 32 bits, and an
// unknown reward kind are logged and left out. A reward whose buffed quantity leaves the 32-bit range
// gives no chest.
//
// A plain object, one per game scene; no composition root of this game binds it, and the game's
// start-up does not start it. Its subscriptions to the video manager are scoped connections. Main
// thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::Data {
class EntityDataItem;
class Reference;
class VideoChestCategoryPoolItem;
class VideoChestRewardItem;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Managers {

class BuffManager;
class EntityManager;
class GiftManager;
class ICollectionManager;
class MiscManager;
class PlayerInventory;
class RandomManager;
class RewardVideoManager;

enum class VideoChestRewardCategory : std::int32_t {
    Flower = 0,
    ExpansionResource = 1,
    FrogFood = 2,
    SoftCurrency = 3,
    Buff = 4,
    Null = 5,
};

class VideoChestManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    // A reward: the item id and its quantity.
    using Reward = std::pair<std::string, int>;

    static constexpr const char* GIFT_TYPE = "FyberGift";
    static constexpr const char* SEED_COUNTER = "VideoChestGenerateReward";
    static constexpr const char* FALLBACK_FLOWER = "rarity_1_100";
    static constexpr std::int32_t MAIL_ID = 999;

    // Without a buff manager no reward is buffed; without the collection rules no set flower is offered.
    using Inject = eng::Deps<GiftManager&, PlayerInventory&, Data::Reference&, TimeManager&, MiscManager&,
                             RewardVideoManager&, RandomManager&, EntityManager&, eng::Optional<BuffManager>,
                             eng::Optional<ICollectionManager>>;
    void Init(GiftManager& giftManager, PlayerInventory& playerInventory, Data::Reference& reference,
              TimeManager& timeManager, MiscManager& miscManager, RewardVideoManager& rewardVideoManager,
              RandomManager& randomManager, EntityManager& entityManager, BuffManager* buffManager = nullptr,
              ICollectionManager* collectionManager = nullptr);

    // Reads the misc values, builds the pools, listens to the video manager and tries a chest at once.
    void ManualStart();
    void TrySpawnVideoChest();
    bool CheckShouldSpawnVideoChest() const;
    void SpawnVideoChest();
    // The reward drawn from the pools; an empty item when the pools cannot give one (logged).
    Reward CalculateVideoChestReward();
    std::string GenerateUsefulRandomFlowerID(int valueMin, int valueMax);
    // The flower ids of one trait whose tiers' values lie within min and max; trait "set" names the
    // set by setID.
    std::vector<std::string> GetFlowerCandidates(const std::string& trait, int traitIndex, int baseValue,
                                                 int valueMin, int valueMax,
                                                 const std::string& setID = {}) const;
    bool IsSetEligibleForVideoChestFlower(const std::string& setID) const;
    // The saved record of the first video chest gift in the garden, or null.
    Data::EntityDataItem* TryGetExistingGift() const;
    static VideoChestRewardCategory GetRewardCategory(const std::string& rewardType);

    // Builds the pools from these lists (the start does so from the downloaded misc dictionaries).
    void SetUpRewardsPool(const std::vector<Data::VideoChestCategoryPoolItem>& categoryPool,
                          const std::vector<Data::VideoChestRewardItem>& rewardItems);

    // The weighted categories: each with the running total of the weights up to and including it.
    const std::vector<std::pair<VideoChestRewardCategory, std::int64_t>>& RewardCategoryPool() const {
        return _rewardCategoryPool;
    }
    const std::map<VideoChestRewardCategory, std::vector<Reward>>& RewardItemPool() const {
        return _rewardItemPool;
    }
    int RefreshTime() const { return _refreshTime; }

private:
    float RewardMultiplier() const;
    std::optional<VideoChestRewardCategory> DrawCategory();

    GiftManager* _giftManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Data::Reference* _reference = nullptr;
    MiscManager* _miscManager = nullptr;
    RewardVideoManager* _rewardVideoManager = nullptr;
    RandomManager* _randomManager = nullptr;
    EntityManager* _entityManager = nullptr;
    TimeManager* _timeManager = nullptr;
    BuffManager* _buffManager = nullptr;
    ICollectionManager* _collectionManager = nullptr;

    int _refreshTime = 0;
    int _videoChestFlowerValueMin = 0;
    int _videoChestFlowerValueMax = 0;
    std::vector<std::pair<VideoChestRewardCategory, std::int64_t>> _rewardCategoryPool;
    std::map<VideoChestRewardCategory, std::vector<Reward>> _rewardItemPool;
    eng::Connection _onVideoAvailable;
    eng::Connection _onManagerInitialised;
};

}  // namespace VerrinGamePlatform::Managers
