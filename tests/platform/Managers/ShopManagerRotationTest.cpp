/*
 * Checks when a shop row moves on to its next pack and when daily purchase counts start afresh.
 * Each test fills the tables and the saved records first, then builds the shop from them and opens
 * it at a chosen time on the fake clock. The saved first showing and purchase count of a pack
 * steer the outcome, and opening the shop writes to those same records. Building again stands for
 * a restart: it drops what the shop holds in memory but keeps the save.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "tests/support/ShopCatalogueFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::ShopViewItemTypes;

// A decoration row of three weekly packs (A, B, C) and a daily deal row.
class ShopRotationTest : public test::ShopCatalogueFixture {
protected:
    static constexpr const char* A = "O_BASIC_009";
    static constexpr const char* B = "O_BASIC_010";
    static constexpr const char* C = "O_243";
    static constexpr const char* Daily = "O_DAILYDEAL_001";

    ShopRotationTest() {
        // With limits of one, a single purchase sells a pack out, for good here and for the day in
        // the daily deal below.
        for (const char* pack : {A, B, C}) addPack(pack).maxBuys = 1;
        addPack(Daily).dailyMaxBuys = 1;
        addRow(1, "ordered", {A, B, C});
        addRow(2, "ordered", {Daily});
    }
    // A pack seen `daysAgo` days before now and bought `bought` times (its limit is one).
    void seen(const std::string& pack, std::int64_t daysAgo, int bought = 0) {
        auto& record = saved(pack);
        // The time is in seconds: 8 days ago is 8 * 86400 = 691200 before kStart, which is past
        // the week of 604800.
        record.firstShownTimestamp = kStart - daysAgo * kDay;
        record.numPurchased = bought;
    }
    // The saved first showing; 0 without a saved record.
    std::int64_t shownAt(const std::string& pack) const {
        // A find leaves the saved records as they are, so asking about a pack that was never shown
        // does not create one.
        const auto found = save.shopBucket.itemDataDict.find(pack);
        return found != save.shopBucket.itemDataDict.end() ? found->second.firstShownTimestamp : 0;
    }
};

TEST_F(ShopRotationTest, TheWeeklyRowMovesOnWhenItsPacksWeekIsOver) {
    // Days before now that each pack was first shown (none: never) and whether it is sold out.
    struct Pack {
        // Minus one marks a pack with no saved record; 0 would mean it was first shown right now.
        std::int64_t daysAgo = -1;
        bool soldOut = false;
    };
    // A week is over at exactly seven days: A seen 6 days ago stays, while B seen 7 days ago is
    // offered with a new first showing. B seen 3 days ago is still in its week, so the row moves
    // to it and its old time is kept.
    const struct {
        const char* what;
        Pack a, b, c;
        const char* active;
        const char* stampedNow;  // the pack whose first showing is now; none
    } cases[] = {
        {"B never shown", {8}, {}, {}, B, B},
        {"B and C sold out: A stays", {8}, {10, true}, {9, true}, A, A},
        {"B's week still runs", {8}, {3}, {}, B, nullptr},
        {"B was shown before A", {8}, {20}, {}, B, B},
        {"A's week still runs", {6}, {}, {}, A, nullptr},
        {"A sold out, B and C seen after A", {8, true}, {7}, {7}, B, B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one save, so records left by the previous case would change this one.
        save.shopBucket.itemDataDict.clear();
        const Pack packs[] = {c.a, c.b, c.c};
        const char* names[] = {A, B, C};
        for (int i = 0; i < 3; ++i) {
            if (packs[i].daysAgo >= 0) seen(names[i], packs[i].daysAgo, packs[i].soldOut ? 1 : 0);
        }
        build();
        // Building alone leaves the row on A even where A is overdue or sold out. The move
        // asserted further down therefore comes from opening the shop.
        ASSERT_EQ(activeOf(1), A);
        std::vector<std::int64_t> before;
        for (const char* name : names) before.push_back(shownAt(name));
        ASSERT_NO_FATAL_FAILURE(openShop());
        EXPECT_EQ(activeOf(1), c.active);
        for (int i = 0; i < 3; ++i) {
            const bool stamped = c.stampedNow != nullptr && std::string(c.stampedNow) == names[i];
            // Packs other than the stamped one must keep their time, and one never shown must
            // still read 0.
            EXPECT_EQ(shownAt(names[i]), stamped ? kStart : before[i]) << names[i];
        }
    }
}

TEST_F(ShopRotationTest, ARowWhosePacksAreAllSoldOutIsLeftAloneUntilTheGameRestarts) {
    seen(A, 8, 1);
    seen(B, 9, 1);
    seen(C, 10, 1);
    build();
    ASSERT_NO_FATAL_FAILURE(openShop());
    EXPECT_EQ(activeOf(1), A);
    // B becomes buyable again (its purchase counts were reset by hand), yet the row stays exhausted.
    saved(B).numPurchased = 0;
    // Clearing the log makes sure the message found below comes from the second opening.
    log.clear();
    ASSERT_NO_FATAL_FAILURE(openShop());
    EXPECT_EQ(activeOf(1), A);
    EXPECT_TRUE(log.contains("are exhausted"));
    build();  // a restart
    ASSERT_NO_FATAL_FAILURE(openShop());
    EXPECT_EQ(activeOf(1), B);
}

TEST_F(ShopRotationTest, ARandomRowDrawsAnotherValidPackAndTheOldOnesCountsGo) {
    addPack("O_BASIC_001");
    addPack("O_BASIC_002");
    addPack("O_BASIC_003");
    addPack("O_BASIC_004").active = false;
    addRow(3, "random", {"O_BASIC_001", "O_BASIC_002", "O_BASIC_003", "O_BASIC_004"});
    saved("O_BASIC_001").firstShownTimestamp = kStart - kDay;
    saved("O_BASIC_001").numPurchased = 3;
    build();
    ASSERT_EQ(activeOf(3), "O_BASIC_001");
    // The candidates are O_BASIC_002 and O_BASIC_003 (O_BASIC_004 is not valid): the second is drawn.
    eng::Rng::shared().queueInt(1);
    ASSERT_NO_FATAL_FAILURE(openShop());
    EXPECT_EQ(activeOf(3), "O_BASIC_003");
    // The scripted number was used up, so the pack was really drawn through the shared generator.
    EXPECT_EQ(eng::Rng::shared().scriptedIntsLeft(), 0u);
    // The replaced pack loses its saved record with its three purchases, so it would start from
    // zero if it were drawn again.
    EXPECT_FALSE(isSaved("O_BASIC_001"));
    EXPECT_EQ(shop->GetShopViewItemDetail("O_BASIC_001"), nullptr);
    EXPECT_EQ(shownAt("O_BASIC_003"), kStart);  // its cycle starts at this showing
}

TEST_F(ShopRotationTest, ARandomRowWithNoOtherValidPackKeepsItsPack) {
    addPack("O_BASIC_001");
    addPack("O_BASIC_002").active = false;
    addRow(3, "random", {"O_BASIC_001", "O_BASIC_002"});
    saved("O_BASIC_001").firstShownTimestamp = kStart - 2 * kDay;
    saved("O_BASIC_001").numPurchased = 1;
    build();
    ASSERT_NO_FATAL_FAILURE(openShop());
    EXPECT_EQ(activeOf(3), "O_BASIC_001");
    EXPECT_EQ(saved("O_BASIC_001").numPurchased, 1);
    // A pack that stays because nothing can replace it keeps its old first showing and its count;
    // no new cycle begins.
    EXPECT_EQ(saved("O_BASIC_001").firstShownTimestamp, kStart - 2 * kDay);
}

TEST_F(ShopRotationTest, TheDailyRefreshIsDueADayAfterTheDailyDealWasFirstShown) {
    // Seconds after the daily deal's first showing; the badge before the opening; whether it refreshes.
    const struct {
        std::int64_t after;
        bool badge;
        bool refreshed;
    } cases[] = {
        {kDay - 1, false, false}, {kDay, false, true}, {kDay + 1, true, true}, {30 * kDay, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        save.shopBucket.itemDataDict.clear();
        // The previous case moved the clock forward, so it goes back to the start before the packs
        // are first shown.
        at(0);
        build();
        ASSERT_NO_FATAL_FAILURE(openShop());  // every pack is seen now
        ASSERT_EQ(shownAt(Daily), kStart);
        shop->GetShopViewItemDetail(Daily)->OnPurchased(kStart + 10);
        shop->GetShopViewItemDetail(A)->OnPurchased(kStart + 10);
        saved("O_DAILYDEAL_007").numPurchased = 1;  // a deal no row offers any more
        at(c.after);
        // The time left may be zero or negative. At exactly one day it is 0, which refreshes but
        // does not badge yet; one second later it is -1 and does both.
        EXPECT_EQ(shop->GetDailyItemsRefreshTimeLeft(), kDay - c.after);
        EXPECT_EQ(shop->IsThereAnyUnviewedPacks(), c.badge);
        // The passing of the day alone does not reset the count: the deal stays sold out until the
        // shop is opened.
        EXPECT_EQ(shop->GetShopViewItemDetail(Daily)->IsSoldOut(), true);
        // The opening is done in its two halves here, because the refresh clears the first showing
        // to 0 and the second half stamps it again. The 0 can be seen only in between.
        const auto before = shop->OnPreShopPanelViewed();
        ASSERT_TRUE(before.isCompletedSuccessfully());
        EXPECT_EQ(saved(Daily).numPurchasedToday, c.refreshed ? 0 : 1);
        EXPECT_EQ(saved(A).numPurchasedToday, c.refreshed ? 0 : 1);
        EXPECT_EQ(saved(A).numPurchased, 1);  // all-time counts stay
        EXPECT_EQ(saved(Daily).firstShownTimestamp, c.refreshed ? 0 : kStart);
        EXPECT_EQ(isSaved("O_DAILYDEAL_007"), !c.refreshed);
        shop->OnPostShopPanelViewed();
        // The next showing starts the deal's new day.
        EXPECT_EQ(saved(Daily).firstShownTimestamp, c.refreshed ? kStart + c.after : kStart);
        EXPECT_FALSE(shop->IsThereAnyUnviewedPacks());
    }
}

TEST_F(ShopRotationTest, APackSeenForTheFirstTimeLogsOneImpressionAndClearsTheBadge) {
    analytics.ApplyCollectionPolicy(true, true, false, false, false);
    build();
    const auto impressions = [&] {
        // Each impression becomes "key=value" from the event's first data pair; events without
        // data are passed over.
        std::vector<std::string> packs;
        for (const auto& event : analytics.PendingEvents()) {
            if (event.Name.ends_with("PackImpression") && event.Data && !event.Data->empty())
                packs.push_back(event.Data->front().Key + "=" + event.Data->front().Value);
        }
        return packs;
    };
    EXPECT_TRUE(shop->IsThereAnyUnviewedPacks());
    ASSERT_NO_FATAL_FAILURE(openShop());
    // Only the packs on offer are logged, one for each row. B and C wait in the first row and give
    // no impression.
    EXPECT_EQ(impressions(),
              (std::vector<std::string>{"ShopPackID=" + std::string(A), "ShopPackID=" + std::string(Daily)}));
    EXPECT_FALSE(shop->IsThereAnyUnviewedPacks());
    at(60);
    ASSERT_NO_FATAL_FAILURE(openShop());
    EXPECT_EQ(impressions().size(), 2u);
    EXPECT_EQ(shownAt(A), kStart);
}

TEST_F(ShopRotationTest, LifespansAndTimeLeft) {
    EXPECT_EQ(ShopManager::GetTimeSpan(ShopViewItemTypes::Decor), 604800);
    EXPECT_EQ(ShopManager::GetTimeSpan(ShopViewItemTypes::DailyDeal), 86400);
    EXPECT_EQ(ShopManager::GetTimeSpan(ShopViewItemTypes::HardCoin), 0);
    seen(A, 2);
    build();
    const auto record = shop->GetShopViewItemDetail(A);
    ASSERT_NE(record, nullptr);
    // Shown two days ago, A has 7 - 2 = 5 days left. Moving the clock those 5 days ahead brings it
    // to the exact end of its week, which already counts as out of date.
    EXPECT_EQ(shop->GetWeeklyDealTimeLeft(*record), 5 * kDay);
    EXPECT_FALSE(shop->IsShopIndexOutDateByShopItem(*record));
    at(5 * kDay);
    EXPECT_TRUE(shop->IsShopIndexOutDateByShopItem(*record));
    // No daily deal row: nothing is due and nothing badges for it.
    reference.ShopListData.pop_back();
    build();
    // The clock still stands five days on, yet with no daily deal a full day is reported, so no
    // refresh falls due.
    EXPECT_EQ(shop->GetDailyItemsRefreshTimeLeft(), kDay);
}

}  // namespace
