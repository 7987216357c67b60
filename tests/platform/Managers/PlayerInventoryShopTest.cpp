/*
 * Checks the shop side of the player inventory: pack records, the active and the queued offer,
 * reward video counters, the wheel and the leaderboards. Values go in through `inventory` and are
 * read back from it or from the buckets of `save`. Several tests tell an unset value from 0, or a
 * copy from a shared record, because callers get different results from the two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Data/PlayerWheelReward.h"
#include "platform/Data/ShopOfferData.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Data::PlayerWheelReward;
using VerrinGamePlatform::Data::ShopOfferData;

class PlayerInventoryShopTest : public test::PlayerInventoryRecordsFixture {};

TEST_F(PlayerInventoryShopTest, ShopItemsAreMadeOncePerPack) {
    auto& first = inventory.GetOrCreateShopItem("pack1");
    first.numPurchased = 2;
    auto& again = inventory.GetOrCreateShopItem("pack1");
    // Equal addresses show that both calls hand out the one stored record, so the 2 written
    // through the first reference is not lost on a copy.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.packName, "pack1");
    inventory.GetOrCreateShopItem("pack2");
    EXPECT_EQ(inventory.GetListOfShopItemsInData(), (std::vector<std::string>{"pack1", "pack2"}));
    inventory.DeleteShopItem("pack1");
    EXPECT_EQ(inventory.GetListOfShopItemsInData(), (std::vector<std::string>{"pack2"}));
}

TEST_F(PlayerInventoryShopTest, TheActiveOfferIsANewRecordStartedNowWhileTheQueuedOneIsTheCallers) {
    // The clock is set before the offer is made active, because the start time is taken from it.
    // The 5 in the caller's offer must not survive.
    timeManager.SetEpoch(1700000000);
    ShopOfferData offer;
    offer.id = "o1";
    offer.packID = "P";
    offer.duration = 3600;
    offer.startTime = 5;
    inventory.SetActiveShopOffer(offer);
    // Changing the caller's offer afterwards shows that the active one is separate: its pack must
    // still read P.
    offer.packID = "changed";
    auto active = inventory.GetActiveShopOffer();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->packID, "P");
    // The caller set no display key. It is made from the pack id, so P gives DISPLAY_P.
    EXPECT_EQ(active->displayKey, "DISPLAY_P");
    EXPECT_EQ(active->startTime, 1700000000);
    EXPECT_EQ(active->duration, 3600);

    auto queued = std::make_shared<ShopOfferData>(offer);
    inventory.SetQueuedShopOffer(queued);
    // Comparing the pointers tests identity: the queued offer is the caller's own object, so later
    // changes to it are shared.
    EXPECT_EQ(inventory.GetQueuedShopOffer(), queued);

    inventory.ResetActiveShopOffer();
    inventory.ResetQueuedShopOffer();
    EXPECT_FALSE(inventory.GetActiveShopOffer());
    EXPECT_FALSE(inventory.GetQueuedShopOffer());
    EXPECT_FALSE(queued->id.has_value());  // the record was cleared on its way out

    EXPECT_EQ(inventory.GetLastShopOfferEndTime(), 0);
    inventory.SetLastShopOfferEndTime(1700003600);
    EXPECT_EQ(inventory.GetLastShopOfferEndTime(), 1700003600);
}

TEST_F(PlayerInventoryShopTest, OffersWithoutTheirBucketDoNothing) {
    // Without the bucket the setters and the reset have nowhere to write and must simply return.
    // The getters then give null, and the end time reads 0.
    inventory.SetShopOfferBucketData(nullptr);
    inventory.SetActiveShopOffer(ShopOfferData{});
    inventory.SetQueuedShopOffer(std::make_shared<ShopOfferData>());
    inventory.ResetActiveShopOffer();
    EXPECT_FALSE(inventory.GetActiveShopOffer());
    EXPECT_FALSE(inventory.GetQueuedShopOffer());
    EXPECT_EQ(inventory.GetLastShopOfferEndTime(), 0);
}

TEST_F(PlayerInventoryShopTest, VideoCountersCountFromUnsetAsZero) {
    auto& videos = save.rewardVideoBucket;
    inventory.DecrementVideoHurryCharges(3);
    EXPECT_EQ(inventory.GetVideoHurryCharges(), -3);  // no lower bound
    inventory.IncrementVideoHurryCharges(5);
    // Counting on from the negative value, -3 + 5 gives 2.
    EXPECT_EQ(videos.hurryCharges, 2);

    inventory.IncrementRewardVideosWatchedToday(2);
    inventory.ResetRewardVideosWatchedToday();
    EXPECT_FALSE(videos.numberOfVideosWatchedToday.has_value());  // unset, not 0
    inventory.IncrementRewardVideosWatchedToday(1);
    EXPECT_EQ(videos.numberOfVideosWatchedToday, 1);
    inventory.IncrementTotalRewardVideosWatched(4);
    EXPECT_EQ(inventory.GetTotalRewardVideosWatched(), 4);

    EXPECT_EQ(inventory.GetLastVideoChestRefreshTimeStamp(), 0);
    inventory.SetLastVideoChestRefreshTimeStamp(11);
    inventory.SetLastVideoHurryChargePoolRefreshTimeStamp(12);
    inventory.SetLastMiniEventSecondaryHurryTimestamp(13);
    // The three times differ, so a setter that wrote into a neighbour's field would be noticed.
    EXPECT_EQ(videos.lastChestTimestamp, 11);
    EXPECT_EQ(videos.lastHurryChargePoolRefresh, 12);
    EXPECT_EQ(videos.lastMiniEventSecondaryHurryTimestamp, 13);
}

TEST_F(PlayerInventoryShopTest, TheWheelHoldsExactlySixRewards) {
    auto& wheel = save.rewardVideoBucket.playerWheelRewards;
    EXPECT_TRUE(inventory.AreWheelRewardsNull());
    PlayerWheelReward reward;
    reward.item = "HC_5";
    // Setting one place of an empty wheel first fills it up to six. Place 0 therefore exists below
    // but holds no item.
    inventory.SetWheelRewardByIndex(reward, 2);
    ASSERT_EQ(wheel.size(), 6u);
    EXPECT_EQ(wheel[2].item, "HC_5");
    EXPECT_FALSE(wheel[0].item.has_value());
    // One filled place is enough for the wheel to count as set.
    EXPECT_FALSE(inventory.AreWheelRewardsNull());
    inventory.SetWheelRewardInActive(2);
    EXPECT_EQ(inventory.GetWheelRewardByIndex(2).isActive, false);

    wheel.resize(8);
    wheel[7].item = "cut";
    // Despite its name the call also shortens a list that is too long: places 6 and 7 go, and the
    // reward in place 2 is kept.
    inventory.PopulateEmptyRewardList();
    EXPECT_EQ(wheel.size(), 6u);
    EXPECT_EQ(wheel[2].item, "HC_5");
    // Valid places run from 0 to 5, and one past the end throws instead of adding a place.
    EXPECT_THROW(inventory.GetWheelRewardByIndex(6), std::out_of_range);
}

TEST_F(PlayerInventoryShopTest, LeaderboardReadsStoreNewIdsAtZero) {
    EXPECT_EQ(inventory.GetLeaderboardScore("weekly"), 0);
    // The getter above is not a pure read: asking for an unknown id adds it to the save.
    EXPECT_EQ(save.leaderboardBucket.ScoreDictionary.count("weekly"), 1u);
    inventory.IncrementLeaderboardScore("new", 7);
    inventory.IncrementLeaderboardScore("new", 3);
    EXPECT_EQ(inventory.GetLeaderboardScore("new"), 10);
    inventory.ResetLeaderboardScore("new");
    EXPECT_EQ(inventory.GetLeaderboardScore("new"), 0);
    EXPECT_EQ(inventory.GetLeaderboardCounter("c"), 0);
    inventory.SetLeaderboardCounter("c", 4);
    EXPECT_EQ(inventory.GetLeaderboardCounter("c"), 4);
}

}  // namespace
