/*
 * Collects the tuning lists into a single database record, each list holding rows of its own small
 * type by value. describe binds the integer id and the lists to their JSON names;
 * OnAfterDeserialize then turns the id into the text that ID() returns. That step has to follow
 * the reading of id, since the text is a stored copy and does not follow the number by itself.
 */
#pragma once
// The tuning lists of the misc values; its id is the integer `id` as decimal text. Only the first
// record of its table is used.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/EntitySpawnItem.h"
#include "platform/Data/HCSCConversionItem.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Data/LayEggRarityCost.h"
#include "platform/Data/NectarRarityMultiplier.h"
#include "platform/Data/PediaImageTier.h"
#include "platform/Data/PremFrogRollTier.h"
#include "platform/Data/RewardItemTier.h"
#include "platform/Data/RewardStageItem.h"
#include "platform/Data/SCPerMinItem.h"
#include "platform/Data/ScoreMilestoneGift.h"
#include "platform/Data/VideoChestCategoryPoolItem.h"
#include "platform/Data/VideoChestRewardItem.h"
#include "platform/Data/WispCaptureGoalRewards.h"

namespace VerrinGamePlatform::Data {

class MiscDictionaries : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    int id = 0;
    // This list and those below start empty, so code that takes the first or last row must check
    // for one first.
    std::vector<HurryTierItem> hurryTiers;
    std::vector<HCSCConversionItem> hcscConversion;
    std::vector<SCPerMinItem> scPerMin;
    std::vector<PremFrogRollTier> premFrogRollTiers;
    // Shares its row type with beeflyRewards, so a change to RewardItemTier affects both lists.
    std::vector<RewardItemTier> basicGiftTiers;
    std::vector<RewardStageItem> beeflyStageDetails;
    std::vector<RewardItemTier> beeflyRewards;
    std::vector<CustomItemValue> customItemValues;
    std::vector<EntitySpawnItem> dailyEntitySpawnPool;
    std::vector<PediaImageTier> pediaImageTiers;
    std::vector<NectarRarityMultiplier> nectarRarityMultipliers;
    std::vector<LayEggRarityCost> layEggRarityCost;
    std::vector<WispCaptureGoalRewards> wispCaptureGoalRewards;
    std::vector<ScoreMilestoneGift> scoreMilestoneGifts;
    std::vector<VideoChestRewardItem> videoChestRewardItems;
    std::vector<VideoChestCategoryPoolItem> videoChestCategoryPoolItems;

    // The id as decimal text.
    const std::string& ID() const override { return _idText; }

    // Overwrites the stored text with the number's decimal form: id 3 gives "3" and id -1 gives
    // "-1". References handed out earlier by ID() refer to the same string object and see the new
    // text.
    void OnAfterDeserialize() { _idText = std::to_string(id); }

    template <class = void>
    static void describe(eng::json::Members<MiscDictionaries>& m) {
        // A list needs its own entry here to be bound; declaring the field is not enough. The
        // quoted names are the keys of the data, so a C++ field can be renamed freely while its
        // string stays as it is.
        m.member("id", &MiscDictionaries::id)
            .member("hurryTiers", &MiscDictionaries::hurryTiers)
            .member("hcscConversion", &MiscDictionaries::hcscConversion)
            .member("scPerMin", &MiscDictionaries::scPerMin)
            .member("premFrogRollTiers", &MiscDictionaries::premFrogRollTiers)
            .member("basicGiftTiers", &MiscDictionaries::basicGiftTiers)
            .member("beeflyStageDetails", &MiscDictionaries::beeflyStageDetails)
            .member("beeflyRewards", &MiscDictionaries::beeflyRewards)
            .member("customItemValues", &MiscDictionaries::customItemValues)
            .member("dailyEntitySpawnPool", &MiscDictionaries::dailyEntitySpawnPool)
            .member("pediaImageTiers", &MiscDictionaries::pediaImageTiers)
            .member("nectarRarityMultipliers", &MiscDictionaries::nectarRarityMultipliers)
            .member("layEggRarityCost", &MiscDictionaries::layEggRarityCost)
            .member("wispCaptureGoalRewards", &MiscDictionaries::wispCaptureGoalRewards)
            .member("scoreMilestoneGifts", &MiscDictionaries::scoreMilestoneGifts)
            .member("videoChestRewardItems", &MiscDictionaries::videoChestRewardItems)
            .member("videoChestCategoryPoolItems", &MiscDictionaries::videoChestCategoryPoolItems);
    }

private:
    // Starts as "0" to agree with the default id, so ID() is already right for a record that has
    // not been read.
    std::string _idText = "0";
};

}  // namespace VerrinGamePlatform::Data
