// The video chest: when one may come, the weighted roll and its buff, the delivery as a gift (or into
// the chest already lying in the garden), and downloaded pools that cannot give a reward.
#include "platform/Managers/VideoChestManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/Data/BuffItem.h"
#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Data/VideoChestCategoryPoolItem.h"
#include "platform/Data/VideoChestRewardItem.h"
#include "platform/Managers/BuffManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StartedBuffs.h"
#include "tests/support/VideoChestFixture.h"

namespace {
namespace video_chest_test {

using VerrinGamePlatform::Data::VideoChestCategoryPoolItem;
using VerrinGamePlatform::Data::VideoChestRewardItem;
using VerrinGamePlatform::Managers::VideoChestManager;
using VerrinGamePlatform::Managers::VideoChestRewardCategory;

VideoChestCategoryPoolItem Category(std::string type, int frequency) {
    VideoChestCategoryPoolItem item;
    item.rewardType = std::move(type);
    item.frequency = frequency;
    return item;
}

VideoChestRewardItem Item(std::string id, int quantity, std::string type) {
    VideoChestRewardItem item;
    item.rewardID = std::move(id);
    item.quantity = quantity;
    item.rewardType = std::move(type);
    return item;
}

// The fixture wires one chest manager to a pool with a single reward, three of frogFood_1, so a
// test that does not replace the pool knows the result without scripting the roll. The 2.5 buff
// exists as data but does not act until Buffed() is called.
class VideoChestManagerTest : public test::VideoChestFixture {
protected:
    VideoChestManagerTest() {
        auto buff = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
        buff->id = "B_VIDEO";
        buff->multipliers = "multFyberRewards:2.5";
        // The text was set by hand and not by a loader, so the step that follows loading must also
        // be called by hand before the buff's multipliers can be used.
        buff->OnAfterDeserialize();
        table<VerrinGamePlatform::Data::BuffItem>().items.push_back(buff);
        reference.ManualStart();
        Pools({Category("FrogFood", 1)}, {Item("frogFood_1", 3, "FrogFood")});
        // The chest manager gets the address of the buff manager here, before that one has been
        // started. Tests that never call Buffed() run in this state and get their rewards
        // unmultiplied.
        chests.Init(gifts, *inventory, reference, time, misc, videos, random, entities, &buffs.buffs,
                    &collection);
    }

    // The downloaded dictionaries the start reads.
    void Pools(std::vector<VideoChestCategoryPoolItem> categories, std::vector<VideoChestRewardItem> items) {
        // This changes the dictionaries only. The chest manager keeps its current pool until the
        // next ManualStart, unlike SetUpRewardsPool, which sets the pool directly.
        misc.miscDict->videoChestCategoryPoolItems = std::move(categories);
        misc.miscDict->videoChestRewardItems = std::move(items);
    }
    // The buff manager is started first, as it needs the clock, the reference data and the
    // inventory before a buff can be applied.
    void Buffed() {
        buffs.Start(time, reference, inventory.get(), build);
        buffs.buffs.ApplyBuff("B_VIDEO", 60);
    }
    std::int64_t LastChest() const { return inventory->GetLastVideoChestRefreshTimeStamp(); }

    // Declared before the chest manager, which keeps a pointer into it. Members are destroyed in
    // reverse order, so the pointer's target outlives its user.
    test::StartedBuffs buffs;
    VideoChestManager chests;
};

TEST_F(VideoChestManagerTest, ABuffOfTwoAndAHalfRoundsEachRewardToTheEvenNeighbour) {
    Buffed();
    struct Case {
        const char* type;
        int quantity;
        VideoChestManager::Reward expected;
    };
    // A half goes to the even neighbour: 2.5 becomes 2 and 7.5 becomes 8, where ordinary rounding
    // would give 3 and 8. The 5 of the Buff case is exact and shows that the multiplier covers
    // that type too.
    const Case cases[] = {
        {"FrogFood", 1, {"frogFood_1", 2}},  // 2.5
        {"FrogFood", 3, {"frogFood_1", 8}},  // 7.5
        {"Buff", 2, {"frogFood_1", 5}},
        {"Flower", 0, {"rarity_1_100", 2}},  // no flower in range: the fallback, 2.5 times
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.quantity));
        // The 0 of the flower case is raised to 1, because an item with no quantity is left out of
        // the pool and the category would then have no rewards.
        chests.SetUpRewardsPool({Category(c.type, 1)},
                                {Item("frogFood_1", c.quantity > 0 ? c.quantity : 1, c.type)});
        EXPECT_EQ(chests.CalculateVideoChestReward(), c.expected);
    }
}

TEST_F(VideoChestManagerTest, ACategoryComesAsOftenAsItsFrequencyAndSoftCurrencyFollowsTheScore) {
    chests.SetUpRewardsPool({Category("FrogFood", 3), Category("Buff", 1)},
                            {Item("frogFood_1", 1, "FrogFood"), Item("B_VIDEO", 30, "Buff")});
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[chests.CalculateVideoChestReward().first];
    // Weights 3 and 1 give about 3000 and 1000 of the 4000 draws. The draws are not scripted, so
    // the ratio has room from 2.6 to 3.4.
    EXPECT_NEAR(static_cast<double>(seen["frogFood_1"]) / seen["B_VIDEO"], 3.0, 0.4);

    save.playerBucket.Inventory.score = 1000;
    // Soft currency needs no reward item: its amount is worked out from the score, so an empty
    // item list is valid for this category. At a score of 1000 it must lie within 50 of half the
    // score.
    chests.SetUpRewardsPool({Category("SoftCurrency", 1)}, {});
    for (int i = 0; i < 200; ++i) {
        const auto [item, amount] = chests.CalculateVideoChestReward();
        EXPECT_EQ(item, "SC");
        EXPECT_GE(amount, 450);
        EXPECT_LE(amount, 550);
    }
}

TEST_F(VideoChestManagerTest, AChestComesOnlyWhenEveryConditionHolds) {
    // This first start already gives a chest and sets the refresh time, so each case below sets
    // its own time before it asks.
    chests.ManualStart();
    ASSERT_EQ(received.size(), 1u) << "the start tried at once";
    struct Case {
        const char* what;
        const char* enabled;
        int score;               // the unlock score is 10, strictly above
        std::int64_t sinceLast;  // the refresh is 600 s, strictly more
        bool video;
        bool chest;
    };
    // Each refused case breaks one condition and keeps the others, so a failure points to the
    // check that is wrong. The first case passes both bounds by one, with 11 over 10 and 601 over
    // 600.
    const Case cases[] = {
        {"all hold", "true", 11, 601, true, true},
        {"switched off", "false", 100, 601, true, false},
        {"score at the unlock", "true", 10, 601, true, false},
        {"refreshed just now", "true", 100, 600, true, false},
        {"no video", "true", 100, 601, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setMisc({{"snailUnlckScr", "10"}, {"enableVideoChests", c.enabled}});
        save.playerBucket.Inventory.score = c.score;
        // The time is set relative to the clock, so exactly sinceLast seconds have passed when the
        // check runs.
        inventory->SetLastVideoChestRefreshTimeStamp(time.GetCurrentTimestamp() - c.sinceLast);
        service.setReady("unit", c.video);
        EXPECT_EQ(chests.CheckShouldSpawnVideoChest(), c.chest);
    }
}

TEST_F(VideoChestManagerTest, TheChestIsAFyberGiftAndARepeatedVideoReadyInsideTheRefreshAddsNone) {
    chests.ManualStart();
    // The second start finds the refresh time the first one has just written, so it adds no gift.
    chests.ManualStart();
    ASSERT_EQ(received.size(), 1u);
    const auto& gift = received.front();
    EXPECT_EQ(gift.RelatedMailID, 999);
    EXPECT_EQ(gift.GiftType, std::optional<std::string>("FyberGift"));
    EXPECT_EQ(gift.Timestamp, kStart);
    ASSERT_TRUE(gift.Attachments && gift.Attachments->size() == 1u);
    EXPECT_EQ(gift.Attachments->front().itemName, "frogFood_1");
    EXPECT_EQ(gift.Attachments->front().itemQuantity, 3);
    // The refresh counts from the moment the chest was delivered, so this time must be written
    // along with the gift.
    EXPECT_EQ(LastChest(), kStart);

    // The ads library tells of a ready video again and again, late or repeated: no chest until the
    // refresh has passed, then one, however often it is told.
    VideoReady(true);
    VideoReady(true);
    EXPECT_EQ(received.size(), 1u);
    // One second past the refresh of 600 s. The first call below gives the chest and moves the
    // refresh time forward, which is what stops the second.
    time.set_Epoch(kStart + 601);
    VideoReady(true);
    VideoReady(true);
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(VideoChestManagerTest, ASecondChestReplacesTheFirstsContentsInTheGardenAndTheSave) {
    // Another kind of gift is placed first, so a search that takes the first gift in the garden,
    // whatever its type, would change the wrong one.
    auto& other = GiftInGarden("EmailChest", "HC_5");
    auto& chest = GiftInGarden("FyberGift", "SC_10");
    chests.ManualStart();
    // Nothing goes out as a new gift, because the reward is put into the chest already there. The
    // refresh time still moves, as it does for a delivery.
    EXPECT_TRUE(received.empty()) << "no second chest beside the first";
    ASSERT_TRUE(chest.data.attachments && chest.data.attachments->size() == 1u);
    EXPECT_EQ(chest.data.attachments->front().itemName, "frogFood_1");
    EXPECT_EQ(chest.data.attachments->front().itemQuantity, 3);
    EXPECT_EQ(other.data.attachments->front().itemName, "HC_5") << "another kind of gift is left alone";
    bool saved = false;
    // The record is matched by GUID, because the save holds its own copy of the attachments beside
    // the one in the garden. If no record matches, the flag stays false and the test fails as
    // well.
    for (const auto& record : inventory->GetCreatures())
        if (record.GUID == chest.data.GUID) saved = record.attachments->front().itemName == "frogFood_1";
    EXPECT_TRUE(saved) << "the saved record holds the new contents";
    EXPECT_EQ(LastChest(), kStart);
}

// The mended gap: a pool with no category, or a category without rewards, gave nothing defined. Now
// no chest comes, the reason is logged and the refresh time stays, so the next good pool gives one.
TEST_F(VideoChestManagerTest, APoolThatCannotGiveARewardGivesNoChestLoggedAndKeepsTheRefresh) {
    struct Case {
        const char* what;
        std::vector<VideoChestCategoryPoolItem> categories;
        std::vector<VideoChestRewardItem> items;
        const char* logged;
    };
    // Entries are sorted out before the check for emptiness, so frequencies of 0 and -5 end in the
    // same message as a list with no category. The last case drops its items for three different
    // reasons: no id, no quantity, and a type that is not the category's.
    const Case cases[] = {
        {"empty pool", {}, {Item("frogFood_1", 3, "FrogFood")}, "the category pool is empty"},
        {"no items", {Category("Buff", 1)}, {Item("frogFood_1", 3, "FrogFood")}, "has no rewards"},
        {"only zero frequencies",
         {Category("FrogFood", 0), Category("FrogFood", -5)},
         {Item("frogFood_1", 3, "FrogFood")},
         "the category pool is empty"},
        {"only unusable items",
         {Category("FrogFood", 1)},
         {Item("", 3, "FrogFood"), Item("frogFood_1", 0, "FrogFood"), Item("frogFood_1", 3, "Candy")},
         "has no rewards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so a message logged by an earlier one cannot satisfy the
        // checks.
        test::LogCapture log;
        Pools(c.categories, c.items);
        chests.ManualStart();
        EXPECT_TRUE(received.empty());
        // The time is still 0 as no chest was given. Had it been written, the good pool after the
        // loop would have to wait for the refresh to pass.
        EXPECT_EQ(LastChest(), 0);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(log.contains("is invalid - skipping spawning video chest"));
    }
    Pools({Category("FrogFood", 1)}, {Item("frogFood_1", 3, "FrogFood")});
    chests.ManualStart();
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(VideoChestManagerTest, DownloadedWeightsAndQuantitiesBeyondTheirRangeAreLeftOut) {
    test::LogCapture log;
    const int most = std::numeric_limits<int>::max();
    // The first weight fills the 32-bit range by itself. Adding the second would make 4294967294,
    // above the limit of 2147483647, so that category is dropped and the first is kept.
    chests.SetUpRewardsPool({Category("FrogFood", most), Category("Buff", most), Category("Candy", 1)},
                            {Item("frogFood_1", most, "FrogFood")});
    ASSERT_EQ(chests.RewardCategoryPool().size(), 1u) << "the second would pass 32 bits; Candy is its own";
    EXPECT_TRUE(log.contains("past its limit"));
    EXPECT_TRUE(log.contains("unknown reward type 'Candy'"));
    // Without the buff the largest int is still a valid quantity and comes through unchanged.
    EXPECT_EQ(chests.CalculateVideoChestReward(), (VideoChestManager::Reward{"frogFood_1", most}));
    Buffed();
    // 2.5 × 2147483647 is about 5.37 billion, which no int can hold. The result is 0 instead of a
    // wrapped or negative number.
    EXPECT_EQ(chests.CalculateVideoChestReward().second, 0) << "2.5 times the most is no quantity";
}

TEST_F(VideoChestManagerTest, AUsefulFlowerLiesWithinTheValuesOfItsTiersBoundsIncluded) {
    // The tiers are the percentages a flower can have, and the candidates are built from these
    // rows.
    for (int tier : {10, 20, 50, 100}) {
        auto row = std::make_shared<VerrinGamePlatform::Data::FlowerPercentItem>();
        row->teir = tier;
        table<VerrinGamePlatform::Data::FlowerPercentItem>().items.push_back(row);
    }
    auto rarity = std::make_shared<VerrinGamePlatform::Data::SummoningDataItem>();
    rarity->id = "rarity_3";
    rarity->traitID = "Rare";
    rarity->traitType = "rarity";
    rarity->index = 3;
    rarity->value = 30;  // tiers worth 3, 6, 15 and 30
    table<VerrinGamePlatform::Data::SummoningDataItem>().items.push_back(rarity);
    // The rows were added after the constructor's start, so the reference data has to be started
    // again to take them in.
    reference.ManualStart();
    // A tier's worth is its percentage of the value: 10 % of 30 is 3 and 50 % is 15. Both lie
    // exactly on the bounds and count, while the full flower, worth 30, is left out.
    EXPECT_EQ(chests.GetFlowerCandidates("rarity", 3, 30, 3, 15),
              (std::vector<std::string>{"rarity_3_010", "rarity_3_020", "rarity_3_050"}));
    // With both bounds at 30 only the full flower fits, so the random pick has a single candidate
    // and needs no script.
    EXPECT_EQ(chests.GenerateUsefulRandomFlowerID(30, 30), "rarity_3_100");
    // The best flower is worth 30, just below the range. The answer is then the fixed fallback and
    // not the nearest candidate, the same id that the flower case of the buff test receives.
    EXPECT_EQ(chests.GenerateUsefulRandomFlowerID(31, 40), "rarity_1_100") << "none in range";
}

}  // namespace video_chest_test
}  // namespace
