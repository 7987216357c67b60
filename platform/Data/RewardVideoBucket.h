/*
 * Keeps a player's rewarded-video progress, mostly in optional fields so that a value never set
 * differs from a stored zero. The fields are saved and loaded through describe, under keys spelled
 * like the members. Clear brings the bucket to a starting state that differs from a newly built
 * one in two fields.
 */
#pragma once
// "rewardVideoData": rewarded videos, prize wheel and ad tokens; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/PlayerWheelReward.h"

namespace VerrinGamePlatform::Data {

class RewardVideoBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    // Empty until something sets or loads it, like the other optionals here, so test it before
    // reading the value.
    std::optional<std::int64_t> dayLastVideoWatched;
    std::optional<std::int64_t> hurryCharges;
    std::optional<std::int64_t> totalVideosWatched;
    std::optional<std::int64_t> lastVideoMenuCloseTimestamp;
    std::optional<std::int64_t> lastVideoWatchedTimestamp;
    std::optional<std::int64_t> numberOfVideosWatchedToday;
    std::optional<std::int64_t> lastChargeTimestamp;
    std::optional<std::int64_t> lastChestTimestamp;
    // A plain vector has no unset state: "no rewards" and "never set" look the same.
    std::vector<PlayerWheelReward> playerWheelRewards;
    std::optional<std::int64_t> lastPoolRefreshTimestamp;
    std::optional<std::int64_t> lastVideoHurryTimestamp;
    std::optional<bool> rewardClaimable;
    std::optional<std::int64_t> lastHurryChargePoolRefresh;
    std::optional<std::int64_t> lastMiniEventPrimaryHurryTimestamp;
    std::optional<std::int64_t> lastMiniEventSecondaryHurryTimestamp;
    // Held in 32 bits, unlike the 64-bit numbers above, and its JSON key keeps the capital A.
    std::optional<std::int32_t> AdTokenQuantity;

    void Clear() override {
        *this = RewardVideoBucket{};
        // These two lines must follow the assignment, which empties every optional. The fields
        // then hold false and 0 instead of null, so OmitNulls still writes them after a Clear,
        // while a newly built bucket leaves them out.
        rewardClaimable = false;
        AdTokenQuantity = 0;
    }

    template <class = void>
    static void describe(eng::json::Members<RewardVideoBucket>& m) {
        using R = RewardVideoBucket;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("dayLastVideoWatched", &R::dayLastVideoWatched)
            .member("hurryCharges", &R::hurryCharges)
            .member("totalVideosWatched", &R::totalVideosWatched)
            .member("lastVideoMenuCloseTimestamp", &R::lastVideoMenuCloseTimestamp)
            .member("lastVideoWatchedTimestamp", &R::lastVideoWatchedTimestamp)
            .member("numberOfVideosWatchedToday", &R::numberOfVideosWatchedToday)
            .member("lastChargeTimestamp", &R::lastChargeTimestamp)
            .member("lastChestTimestamp", &R::lastChestTimestamp)
            .member("playerWheelRewards", &R::playerWheelRewards, eng::json::MemberFlags::ReplaceOnRead)
            .member("lastPoolRefreshTimestamp", &R::lastPoolRefreshTimestamp)
            .member("lastVideoHurryTimestamp", &R::lastVideoHurryTimestamp)
            .member("rewardClaimable", &R::rewardClaimable)
            .member("lastHurryChargePoolRefresh", &R::lastHurryChargePoolRefresh)
            .member("lastMiniEventPrimaryHurryTimestamp", &R::lastMiniEventPrimaryHurryTimestamp)
            .member("lastMiniEventSecondaryHurryTimestamp", &R::lastMiniEventSecondaryHurryTimestamp)
            .member("AdTokenQuantity", &R::AdTokenQuantity);
    }
};

}  // namespace VerrinGamePlatform::Data
