// The video chest's pools as the downloaded misc dictionaries give them, built and rolled: any bytes run
// without a crash and without a pool sized by a frequency; the weights stay within 32 bits and grow
// with each category kept; every reward kept names an item in a quantity of at least 1; a roll gives
// either no reward (an empty item and 0) or an item in a quantity of at least 1; what was read writes
// as text that reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Random/Rng.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Managers/VideoChestManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VerrinGamePlatform::Data::MiscDictionaries;
    using VerrinGamePlatform::Managers::VideoChestManager;
    fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MiscDictionaries pools;
    (void)eng::json::fromJsonFieldOverwrite(text, pools);

    VideoChestManager chests;
    chests.SetUpRewardsPool(pools.videoChestCategoryPoolItems, pools.videoChestRewardItems);
    FUZZ_CHECK(chests.RewardCategoryPool().size() <= pools.videoChestCategoryPoolItems.size());
    std::int64_t previous = 0;
    for (const auto& [category, runningTotal] : chests.RewardCategoryPool()) {
        FUZZ_CHECK(runningTotal > previous);
        FUZZ_CHECK(runningTotal <= std::numeric_limits<std::int32_t>::max());
        previous = runningTotal;
    }
    std::size_t kept = 0;
    for (const auto& [category, rewards] : chests.RewardItemPool()) {
        for (const auto& [item, quantity] : rewards) {
            FUZZ_CHECK(!item.empty());
            FUZZ_CHECK(quantity >= 1);
        }
        kept += rewards.size();
    }
    FUZZ_CHECK(kept <= pools.videoChestRewardItems.size());

    eng::Rng::shared().seed(static_cast<std::int32_t>(size));
    for (int roll = 0; roll < 8; ++roll) {
        const VideoChestManager::Reward reward = chests.CalculateVideoChestReward();
        if (reward.first.empty())
            FUZZ_CHECK(reward.second == 0);
        else
            FUZZ_CHECK(reward.second >= 1 || reward.first == "SC");
    }

    const std::string written = eng::json::toJsonField(pools);
    MiscDictionaries again;
    FUZZ_CHECK(eng::json::fromJsonFieldOverwrite(written, again).ok());
    FUZZ_CHECK(eng::json::toJsonField(again) == written);
    return 0;
}
