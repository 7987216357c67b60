// The saved reward-video bucket as the rewarded videos read it at their start: any bytes run without a
// crash or an overflow; the hurry pool answers between 0 and its size, the wheel holds six rewards that
// give nothing below zero, a roll lands on an active wedge, the claim grants at most once and the
// renewal countdown stays within a day.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "platform/Managers/RewardVideoManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    fuzz::MiniEventInventory player(fuzz::miniEventServices(engine).audio);
    player.UseSaveWallet();
    player.time.set_Epoch(1'800'000'000);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)eng::json::fromJsonOverwrite(text, player.save.rewardVideoBucket);

    using VerrinGamePlatform::Managers::RewardVideoManager;
    RewardVideoManager videos;
    videos.Init(player.inventory, player.misc, nullptr, &player.time);
    videos.ManualStart();
    const std::int64_t charges = videos.CalculateVideoHurryCharges();
    FUZZ_CHECK(charges >= 0 && charges <= videos.MaxVideoHurryCharges());
    FUZZ_CHECK(player.save.rewardVideoBucket.playerWheelRewards.size() >= 6u);
    for (const auto& reward : videos.CurrentRewards()) FUZZ_CHECK(reward.quantity >= 0);
    const int wedge = videos.PrizeRoll();
    FUZZ_CHECK(wedge >= 0 && wedge < RewardVideoManager::NUM_WHEEL_REWARDS && videos.IsRewardActive(wedge));
    const bool claimable = videos.CheckClaimState();
    FUZZ_CHECK(videos.ClaimWheelReward(wedge) == claimable);
    FUZZ_CHECK(!videos.ClaimWheelReward(wedge));
    const int left = videos.GetRewardRefreshSecondsLeft();
    FUZZ_CHECK(left > 0 && left <= 86400);
    (void)videos.MiniEventCanUsePrimaryVideoHurryCheck();
    (void)videos.MiniEventCanUseSecondaryVideoHurryCheck();
    (void)videos.HasItBeenADaySinceUserWatchedVideo();
    videos.CleanupManager();
    return 0;
}
