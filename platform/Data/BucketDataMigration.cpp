/*
 * Moves an older mini-event bucket's data into the current bucket's records, then drops the older
 * bucket's attributes. One pass takes the persistent inventory first and then, if an event is
 * active, its identity and times, garden spots, seeds and milestones. Seed names are turned into
 * numbers and reward details into strings on the way, and a reward with no string form in the
 * current scheme raises a flag on the migration object. Spots, seeds and milestones are appended,
 * so entries already in the target's lists stay ahead of the new ones.
 */
#include "platform/Data/BucketDataMigration.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/Data/MiniEventBucket.h"
#include "platform/Data/MiniEventTarsuBucket.h"

namespace VerrinGamePlatform::Data {

namespace {

bool hasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// The milestone's reward as the current path names it.
void appendRewardStrings(const MiniEventBucket::RewardDetails& details, std::vector<std::string>& into,
                         bool& rewardInvalid) {
    // A species wins over the id: a speciesID of "fern" gives "egg_fern", and a decoration id
    // beside it is then ignored.
    if (hasText(details.speciesID)) {
        into.push_back("egg_" + *details.speciesID);
    } else if (hasText(details.id) && details.id->find("DECOR") != std::string::npos) {
        const std::string& id = *details.id;
        if (id.find("NEWFORM") != std::string::npos) {
            // The flag is only raised here, never lowered, so one such milestone marks the whole
            // migration; the raw id is still kept in the list.
            rewardInvalid = true;
            into.push_back(id);
        } else if (const auto first = id.find('_'); first != std::string::npos) {
            // Takes the part between the first two underscores, or all after the first if there is
            // no second: "DECOR_fountain_2" has them at 5 and 14 and gives "fountain". An id
            // without an underscore adds nothing.
            const auto second = id.find('_', first + 1);
            into.push_back(
                id.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
        }
    }
    for (const auto& [key, content] : details.contents) {
        std::string item = content.id.value_or(std::string());
        // The count is written only from 2 upwards: "coin" with quantity 3 becomes "coin_3", with
        // quantity 1 it stays "coin".
        if (content.quantity >= 2) item += "_" + std::to_string(content.quantity);
        into.push_back(std::move(item));
    }
}

}  // namespace

std::int32_t BucketDataMigration::GetSeedTypeInteger(std::string_view rarityName) {
    if (rarityName == "seedCommon") return 0;
    if (rarityName == "seedUncommon") return 1;
    if (rarityName == "seedRare") return 2;
    if (rarityName == "seedEpic") return 3;
    if (rarityName == "seedLegendary") return 4;
    return -1;
}

void BucketDataMigration::MigrateAndCleanMiniEventBucket(std::shared_ptr<MiniEventBucket>& old,
                                                         MiniEventTarsuBucket& current) {
    if (!old || !old->attributes) return;
    auto& attributes = *old->attributes;
    if (attributes.persistentInventory) current.persistentInventory = *attributes.persistentInventory;
    if (const auto& active = attributes.activeMiniEvent) {
        // Without an id no event record is made, but the inventory and milestones below are still
        // converted.
        if (hasText(active->id)) {
            auto event = std::make_shared<MiniEventData>();
            event->id = active->id;
            event->startTime = active->startTime;
            event->endTime = active->endTime;
            event->narrativeVariant = active->narrativeVariant;
            event->uiVariant = active->uiVariant;
            event->flowerVariant = active->flowerVariant;
            current.activeMiniEvent = std::move(event);
            current.seedData.freePackClaimStamp = active->freePackClaimStamp;
        }
        if (const auto& inventory = active->inventory) {
            current.rewardData.playerPoints = inventory->playerXP;
            for (int spot = 1; spot <= 5; ++spot) {
                // Added before the lookup, so each of the five spots gets an entry and list index
                // 0 stands for spot "1"; a spot that is missing or unreadable keeps the entry's
                // defaults.
                MiniEventPlantSpotData& planted = current.gardenData.plantSpotList.emplace_back();
                const auto found = inventory->growSpots.find(std::to_string(spot));
                if (found == inventory->growSpots.end()) continue;
                const std::string stampText = found->second.plantTimeStamp.value_or(std::string());
                std::int64_t stamp = 0;
                const auto [end, error] =
                    std::from_chars(stampText.data(), stampText.data() + stampText.size(), stamp);
                // The whole text must be a number: "1700" is read, while "1700x" stops early at
                // the x and is refused.
                const bool stampRead =
                    !stampText.empty() && error == std::errc() && end == stampText.data() + stampText.size();
                const std::int32_t seedType = GetSeedTypeInteger(found->second.seedType.value_or(""));
                if (!stampRead || seedType < 0) continue;
                planted.plantTimeStamp = stamp;
                planted.seedType = seedType;
            }
            if (const auto& seeds = inventory->seeds) {
                // Same order as the numbers of GetSeedTypeInteger, so in a list that starts empty
                // the seedRare count lands at index 2.
                current.seedData.ownedSeedNum.insert(current.seedData.ownedSeedNum.end(),
                                                     {seeds->seedCommon, seeds->seedUncommon, seeds->seedRare,
                                                      seeds->seedEpic, seeds->seedLegendary});
            }
        }
        const std::size_t milestones = active->milestoneData.size();
        for (std::size_t n = 1; n <= milestones; ++n) {
            // Looking keys up by number gives milestone order 1, 2, 3 whatever order the map holds
            // them in.
            const auto found = active->milestoneData.find(std::to_string(n));
            if (found == active->milestoneData.end()) continue;
            const MiniEventBucket::MileStone& milestone = found->second;
            current.rewardData.rewardClaimCounts.push_back(milestone.claimState == "CLAIMED" ? 1 : 0);
            if (!current.rewardData.rewardContents) current.rewardData.rewardContents.emplace();
            // Added even when the milestone has no reward details, so each claim count pushed here
            // has its reward list beside it.
            std::vector<std::string>& rewards = current.rewardData.rewardContents->emplace_back();
            if (milestone.rewardDetails)
                appendRewardStrings(*milestone.rewardDetails, rewards, FinalMiniEventRewardInvalid);
        }
        current.harvestData.dataMigratedDuringEvent = true;
    }
    // Must come last, since the references above point into these attributes. A second call then
    // returns at the first check and appends nothing twice.
    old->attributes.reset();
}

}  // namespace VerrinGamePlatform::Data
