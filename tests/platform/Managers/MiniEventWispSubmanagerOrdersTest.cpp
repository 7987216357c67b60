// The customer orders of a Customer wisp event: the first orders dealt from what the player holds, the
// order-item bag and its seeded draws, serving (ownership and cooldown), refunds, completions and
// re-rolls across kills, prepared orders, and the saved order data read as outside input.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "engine/Signals/Connection.h"
#include "tests/support/CustomerOrdersFixture.h"

namespace {

using MiniEventCustomerOrder = VerrinGamePlatform::Data::MiniEventCustomerOrder;

// Adds two counts read straight from the saved order data, so a test sees what a start, a draw or
// a restart left there and not what the rules would answer.
class CustomerOrdersTest : public test::CustomerOrdersFixture {
protected:
    // Every tier asked for by the saved orders and left in the bag, counted per tier.
    std::map<int, int> DealtAndLeft() {
        // Dealing moves an item out of the bag and into an order, so counting both places gives a
        // total that dealing itself cannot change. An item lost or invented on the way shows up as
        // a wrong count.
        std::map<int, int> tiers;
        for (const auto& order : orderData().CurrentCustomerOrders)
            for (int tier = 0; tier < 5; ++tier) tiers[tier] += (*order.RequiredOrderItemList)[tier];
        for (int tier : orderData().OrderItemPool) ++tiers[tier];
        // The loop over the orders creates a map entry for each of the five tiers, even at zero,
        // and map equality would compare those too. Without them an expected map names just the
        // tiers that are present.
        std::erase_if(tiers, [](const auto& entry) { return entry.second == 0; });
        return tiers;
    }
    int Asked(int slot) {
        const auto& list =
            *orderData().CurrentCustomerOrders.at(static_cast<std::size_t>(slot)).RequiredOrderItemList;
        // Sums over the tiers, so an order for two commons and one rare gives 3. An order that
        // asks for nothing gives 0.
        int sum = 0;
        for (int n : list) sum += n;
        return sum;
    }
};

// ---- Start and first orders ----

TEST_F(CustomerOrdersTest, TheStartTopsTheSavedOrdersUpToThreeAndKeepsTheSavedOnes) {
    // Both ends matter: with 0 saved the start deals three orders, with 3 saved it deals none.
    for (int saved = 0; saved <= 3; ++saved) {
        SCOPED_TRACE(saved);
        // The saved bucket and the calendar are both emptied, so each round begins with a new
        // event rather than on top of the previous round's.
        bucket().Clear();
        settings.Data->settings->platformSettings->Glissom->calendar.clear();
        StartCustomerEvent();
        orderData().CurrentCustomerOrders.clear();
        // The amount asked for marks the slot: slot 2 asks for three of tier 4. A saved order that
        // was replaced or moved to another slot would show a different number.
        for (int slot = 0; slot < saved; ++slot) SetOrder(slot, Order({0, 0, 0, 0, slot + 1}));
        RestartGame();
        ASSERT_EQ(orderData().CurrentCustomerOrders.size(), 3u);
        for (int slot = 0; slot < saved; ++slot)
            EXPECT_EQ((*orderData().CurrentCustomerOrders[slot].RequiredOrderItemList)[4], slot + 1);
        // A dealt order asks for two or three items in total, however they spread over the tiers.
        for (int slot = saved; slot < 3; ++slot) EXPECT_TRUE(Asked(slot) == 2 || Asked(slot) == 3);
        // Dealing an order gives the player nothing; the items still have to be earned.
        EXPECT_EQ(Owned(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    }
}

TEST_F(CustomerOrdersTest, TheFirstOpeningDealsFromWhatIsHeldAndTheWispsInTheGardenOnce) {
    StartCustomerEvent();
    inventory->CompleteTutorial("WISP_TUT_ORDERS");
    SetOwned({5, 0, 0, 0, 0});
    bucket().wispData.WispsInForest = {0, 0, 2, 0, 0};
    // The start has already dealt three orders. The exact total below therefore also shows that
    // nothing from that earlier deal is left in the orders or in the bag.
    orders->CheckMenuFirstOpenOfEvent();
    // Five commons and two rare wisps (two items each) make the bag; what was dealt left it.
    EXPECT_EQ(DealtAndLeft(), (std::map<int, int>{{0, 5}, {2, 4}}));
    // Taken together, the first orders have to be worth at least the first milestone, so a player
    // who serves what was dealt can reach it.
    int worth = 0;
    for (const auto& order : orderData().CurrentCustomerOrders)
        worth += orders->CalculatePointsForOrder(order);
    EXPECT_GE(worth, manager->GetFirstMileStonePoints());
    EXPECT_TRUE(orderData().MenuOpened);

    // A copy, taken before the second call. A reference would compare the orders with themselves.
    const auto dealt = orderData().CurrentCustomerOrders;
    orders->CheckMenuFirstOpenOfEvent();
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(orderData().CurrentCustomerOrders[slot].RequiredOrderItemList,
                  dealt[slot].RequiredOrderItemList)
            << "a second opening leaves the orders";
}

TEST_F(CustomerOrdersTest, AFirstItemWorthTheMilestoneLeavesTheOtherOrdersEmptyAndUnservable) {
    StartCustomerEvent();
    SetOwned({0, 0, 0, 0, 1});  // 16 points, the first milestone 10
    orders->CheckMenuFirstOpenOfEvent();
    EXPECT_EQ(*orderData().CurrentCustomerOrders[0].RequiredOrderItemList,
              (std::vector<std::int32_t>{0, 0, 0, 0, 1}));
    EXPECT_EQ(Asked(1), 0);
    EXPECT_EQ(Asked(2), 0);
    // The player does hold a tier 4 item, so the refusal comes from the order, which asks for
    // nothing. The item must then stay with the player.
    EXPECT_FALSE(orders->TryAddOrderItemToCustomerOrder(4, 1));
    EXPECT_EQ(Owned()[4], 1);
}

TEST_F(CustomerOrdersTest, OrderDrawsRepeatForThePlayerAndLeaveTheSharedGeneratorAsTheyFoundIt) {
    StartCustomerEvent();
    eng::Rng& shared = eng::Rng::shared();
    // A known seed and a copy of the state make one stray draw from the shared generator visible.
    shared.seed(77);
    const auto kept = shared.state();
    // Taken before the draw, so that the restart below takes the saved counter and the bag back to
    // where the first order was drawn.
    const std::string before = save.ToJson();
    const MiniEventCustomerOrder first = orders->GenerateCustomerOrderData();
    EXPECT_EQ(shared.state(), kept) << "the seeded draws handed the generator back";
    (void)orders->GetRandomOrderItemFromPool();
    EXPECT_EQ(shared.state(), kept);

    RestartGame(before);
    // A different seed from the first run: were the order drawn from the shared generator, the two
    // results would no longer be tied together.
    shared.seed(12345);
    EXPECT_EQ(orders->GenerateCustomerOrderData().RequiredOrderItemList, first.RequiredOrderItemList)
        << "the same player, counter and bag draw the same order";
}

TEST_F(CustomerOrdersTest, AnEmptyOrderItemPoolRowRefusesTheDrawLoggedWithoutLooping) {
    // The row is emptied before the event starts, so the deal at the start already meets it. Three
    // orders still appear, asking for nothing, and the list keeps its full length.
    test::SetWispRow(reference, "OrderItemPool", {0, 0, 0, 0, 0});
    StartCustomerEvent();
    ASSERT_EQ(orderData().CurrentCustomerOrders.size(), 3u);
    EXPECT_EQ(Asked(0), 0);
    // Tier 0 is a valid item, so "no item" has to be -1 and cannot be 0.
    EXPECT_EQ(orders->GetRandomOrderItemFromPool(), -1);
    EXPECT_EQ(orders->GetNextOrderItemFromPool(), -1);
    EXPECT_TRUE(capture.contains("\"OrderItemPool\" row holds no item"));
    orders->CheckMenuFirstOpenOfEvent();  // nothing owned, nothing to refill from
    EXPECT_EQ(Asked(0) + Asked(1) + Asked(2), 0);
}

// ---- Serving, refunds, completion ----

TEST_F(CustomerOrdersTest, ADoubleDropDeliversOneItem) {
    StartCustomerEvent();
    // One item against an order for two: after the first drop the order still has room, so the
    // second drop can fail only because nothing is owned.
    SetOwned({1, 0, 0, 0, 0});
    SetOrder(0, Order({2, 0, 0, 0, 0}));
    int spent = 0;
    const eng::Connection told = orders->OnOrderItemsRefreshed.connect([&spent] { ++spent; });
    EXPECT_TRUE(orders->TryAddOrderItemToCustomerOrder(0, 0));
    EXPECT_FALSE(orders->TryAddOrderItemToCustomerOrder(0, 0)) << "the one item is spent";
    EXPECT_EQ(Owned()[0], 0);
    EXPECT_EQ(Served(0)[0], 1);
    // The refused second drop raises no signal.
    EXPECT_EQ(spent, 1);
}

TEST_F(CustomerOrdersTest, ADeliveryNeedsAnOwnedItemAServableOrderAndATierStillAskedFor) {
    // Every refused row differs from the first row in one condition, so each refusal has a single
    // cause.
    struct Case {
        const char* what;
        int owned;
        std::vector<std::int32_t> served;
        std::int64_t timeStamp;
        int tier;
        int slot;
        bool delivered;
    };
    const Case cases[] = {
        {"owned and asked", 1, {0, 0, 0, 0, 0}, 0, 0, 0, true},
        {"none owned", 0, {0, 0, 0, 0, 0}, 0, 0, 0, false},
        {"cooling down", 1, {0, 0, 0, 0, 0}, T0 + 100, 0, 0, false},
        {"all of the tier served", 1, {1, 0, 0, 0, 0}, 0, 0, 0, false},
        {"a tier not asked for", 1, {0, 0, 0, 0, 0}, 0, 1, 0, false},
        {"a slot beyond the orders", 1, {0, 0, 0, 0, 0}, 0, 0, 5, false},
        {"a tier beyond the five", 1, {0, 0, 0, 0, 0}, 0, 7, 0, false},
    };
    StartCustomerEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tiers 0 and 1 are owned alike. The row that drops a tier 1 item is thus refused because
        // the order does not ask for it, not because it is missing.
        SetOwned({c.owned, c.owned, 0, 0, 0});
        // The order also asks for one tier 4 item that is never served. It keeps the accepted
        // delivery from completing the order and having slot 0 replaced.
        SetOrder(0, Order({1, 0, 0, 0, 1}, c.served, c.timeStamp));
        // Copied before the call, since a refusal must leave the served counts as they were as
        // well as the owned ones.
        const auto before = orderData().CurrentCustomerOrders;
        EXPECT_EQ(orders->TryAddOrderItemToCustomerOrder(c.tier, c.slot), c.delivered);
        if (c.delivered) continue;
        EXPECT_EQ(Owned(), (std::vector<std::int32_t>{c.owned, c.owned, 0, 0, 0}));
        EXPECT_EQ(orderData().CurrentCustomerOrders[0].CompletedItemsByIndexList,
                  before[0].CompletedItemsByIndexList);
    }
}

TEST_F(CustomerOrdersTest, ARefundOfAnUnservedItemChangesNothing) {
    StartCustomerEvent();
    SetOwned({0, 0, 0, 0, 0});
    // Two commons and one rare asked for, one common served. Tier 2 is then asked for but
    // unserved, tier 3 not asked for, and tier 0 has exactly one item to give back.
    SetOrder(1, Order({2, 0, 1, 0, 0}, {1, 0, 0, 0, 0}));
    // Both signals feed this one counter: the three refused refunds leave it at 0, and the one
    // that works brings it to 2.
    int told = 0;
    const eng::Connection items = orders->OnOrderItemsRefreshed.connect([&told] { ++told; });
    const eng::Connection order = orders->OnOrderRefreshed.connect([&told](int) { ++told; });
    orders->RefundOrderItem(1, 2);  // asked for, not served
    orders->RefundOrderItem(1, 3);  // not asked for
    orders->RefundOrderItem(7, 0);  // no such order
    EXPECT_EQ(Owned(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Served(1), (std::vector<std::int32_t>{1, 0, 0, 0, 0}));
    EXPECT_EQ(told, 0);

    orders->RefundOrderItem(1, 0);
    orders->RefundOrderItem(1, 0);  // the second tap finds nothing served
    EXPECT_EQ(Owned()[0], 1);
    EXPECT_EQ(Served(1)[0], 0);
    EXPECT_EQ(told, 2);
}

TEST_F(CustomerOrdersTest, ACompletedOrderPaysItsPointsOnceAndIsReplacedWithoutCooldown) {
    test::SetWispRow(reference, "OrderItemValue", {5, 10, 20, 40, 80});
    StartCustomerEvent();
    SetOwned({2, 0, 0, 1, 0});
    SetOrder(2, Order({2, 0, 0, 1, 0}));
    // Two items of tier 0 at 5 and one of tier 3 at 40 make 50.
    EXPECT_EQ(orders->CalculatePointsForOrder(orderData().CurrentCustomerOrders[2]), 50);
    std::vector<std::string> told;
    const eng::Connection refreshed = orders->OnOrderRefreshed.connect(
        [&told](int slot) { told.push_back("refreshed " + std::to_string(slot)); });
    const eng::Connection completed = orders->OnOrderCompleted.connect(
        [&told](int slot) { told.push_back("completed " + std::to_string(slot)); });
    ASSERT_TRUE(orders->TryAddOrderItemToCustomerOrder(0, 2));
    ASSERT_TRUE(orders->TryAddOrderItemToCustomerOrder(3, 2));
    EXPECT_EQ(Points(), 0) << "paid only when every item is served";
    // Two of the three items are served here and one common is still owned, so this text holds the
    // last moment before the payment.
    const std::string beforeTheLast = save.ToJson();
    ASSERT_TRUE(orders->TryAddOrderItemToCustomerOrder(0, 2));
    EXPECT_EQ(Points(), 50);
    // The completing delivery tells its refresh first and the completion after it, so a listener
    // sees the slot refreshed before it hears that the order is done.
    EXPECT_EQ(told, (std::vector<std::string>{"refreshed 2", "refreshed 2", "refreshed 2", "completed 2"}));
    const auto& replaced = orderData().CurrentCustomerOrders[2];
    // A time stamp of 0 means servable at once. A re-roll, by contrast, sets one in the future.
    EXPECT_EQ(replaced.TimeStamp, 0);
    EXPECT_EQ(*replaced.CompletedItemsByIndexList, (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(Asked(2) == 2 || Asked(2) == 3);
    EXPECT_EQ(Owned(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));

    // Killed before the frame's save: the last item is still owned and the order open; serving it pays once.
    RestartGame(beforeTheLast);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Owned()[0], 1);
    ASSERT_TRUE(orders->TryAddOrderItemToCustomerOrder(0, 2));
    EXPECT_EQ(Points(), 50);
}

TEST_F(CustomerOrdersTest, SpendingAnItemTellsTheSlotsAndGainingOneDoesNot) {
    StartCustomerEvent();
    int told = 0;
    const eng::Connection items = orders->OnOrderItemsRefreshed.connect([&told] { ++told; });
    // A gain of two raises no signal; the loss of one below does, and leaves 0 + 2 - 1 = 1.
    orders->ModifyOrderItemData(1, 2);
    EXPECT_EQ(told, 0);
    orders->ModifyOrderItemData(1, -1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Owned()[1], 1);
}

// ---- Re-roll ----

TEST_F(CustomerOrdersTest, AReRollCutByAKillRefundsOnce) {
    StartCustomerEvent();
    SetOwned({0, 0, 0, 0, 0});
    // Items of two different tiers are served, so the refund has to go through the whole list and
    // not stop at the first tier it finds.
    SetOrder(0, Order({2, 0, 1, 0, 0}, {1, 0, 1, 0, 0}));
    const std::string beforeTheReRoll = save.ToJson();
    int told = 0;
    const eng::Connection items = orders->OnOrderItemsRefreshed.connect([&told] { ++told; });
    orders->ReRollOrder(0);
    EXPECT_EQ(Owned(), (std::vector<std::int32_t>{1, 0, 1, 0, 0}));
    EXPECT_EQ(Served(0), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(orderData().CurrentCustomerOrders[0].TimeStamp, T0 + 7200);
    // Two items came back but the signal is raised once, for the refund as a whole.
    EXPECT_EQ(told, 1);
    const std::string afterTheReRoll = save.ToJson();

    // Killed before the frame's save: nothing came back and the old order still holds its items.
    RestartGame(beforeTheReRoll);
    EXPECT_EQ(Owned(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Served(0), (std::vector<std::int32_t>{1, 0, 1, 0, 0}));
    EXPECT_EQ(orderData().CurrentCustomerOrders[0].TimeStamp, 0);

    // Killed after it: refunded once, and the new order has nothing to give back.
    RestartGame(afterTheReRoll);
    // The new order has nothing served, so another re-roll must leave the owned items at the one
    // common and one rare already refunded.
    orders->ReRollOrder(0);
    EXPECT_EQ(Owned(), (std::vector<std::int32_t>{1, 0, 1, 0, 0}));
    // The clock is set to the stamp itself, with no second past it, and the lapse must still bring
    // the stamp back to 0.
    time.SetEpoch(T0 + 7200);
    orders->OnCustomerOrderCooldownLapsed(0);
    EXPECT_EQ(orderData().CurrentCustomerOrders[0].TimeStamp, 0);
}

// ---- Prepared orders and questions ----

TEST_F(CustomerOrdersTest, PreparedOrdersFillTheSlotsFromTheFrontAndTheRestWait) {
    StartCustomerEvent();
    SetOwned({0, 0, 0, 0, 0});
    // One common is already served here, and the prepared orders are about to push this order out.
    SetOrder(1, Order({2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}));
    // Each prepared order asks for n items of tier 1, so the number tells which one landed in a
    // slot. Three go into the slots in the order they were added and the fourth waits.
    for (int n = 1; n <= 4; ++n) orders->AddCustomCustomerOrderToPool(Order({0, n, 0, 0, 0}));
    orders->ForceAddAllCustomOrdersToOrderList();
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ((*orderData().CurrentCustomerOrders[slot].RequiredOrderItemList)[1], slot + 1);
    EXPECT_EQ(Owned()[0], 1) << "the pushed-out order's served item came back";
    ASSERT_EQ(orders->CustomOrderPool().size(), 1u);
    // The one that waited goes to the front slot again, where it replaces the first prepared
    // order.
    orders->ForceAddAllCustomOrdersToOrderList();
    EXPECT_EQ((*orderData().CurrentCustomerOrders[0].RequiredOrderItemList)[1], 4);
    EXPECT_TRUE(orders->CustomOrderPool().empty());
}

TEST_F(CustomerOrdersTest, AnOrderCanBeCompletedWhenHeldAndServedItemsCoverIt) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> owned;
        std::vector<std::int32_t> served;
        std::int64_t timeStamp;
        bool can;
    };
    // In the second row the order for {2, 1} is covered by one common held, one common served and
    // one tier 1 item served. In the third a common is missing, since one held and none served do
    // not make two.
    const Case cases[] = {
        {"all held", {2, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, true},
        {"held and served", {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, 0, true},
        {"one missing", {1, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, false},
        {"cooling down", {2, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, T0 + 5, false},
    };
    StartCustomerEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOwned(c.owned);
        // The orders dealt at the start have to go: one of them might be completable with the same
        // items and answer true for the order under test.
        orderData().CurrentCustomerOrders.clear();
        SetOrder(0, Order({2, 1, 0, 0, 0}, c.served, c.timeStamp));
        EXPECT_EQ(orders->CanPlayerCompleteAnyOrder(), c.can);
    }
    // Ten items at 1 point each meet the milestone of 10 exactly, and that is enough; nine are
    // not.
    SetOwned({10, 0, 0, 0, 0});  // 10 points
    EXPECT_TRUE(orders->CheckOrderItemPointsTotalForFirstMilestone());
    SetOwned({9, 0, 0, 0, 0});
    EXPECT_FALSE(orders->CheckOrderItemPointsTotalForFirstMilestone());
}

// ---- Bad saved data ----

TEST_F(CustomerOrdersTest, SavedOrderDataIsMendedAtTheStartWithNothingLost) {
    StartCustomerEvent();
    // The reference is used again after the restart, which is possible because the saved data
    // outlives the game objects that are rebuilt around it.
    auto& data = orderData();
    // The negative count is read as 0 and the largest 32-bit value is cut to the bound, so adding
    // refunded items cannot overflow it.
    data.OwnedOrderItemsList = {1, -4, 0, 0, 2147483647};
    // Tiers 9 and -1 do not exist and are dropped; 0 and 4 stay in their order.
    data.OrderItemPool = {0, 9, -1, 4};
    data.CurrentCustomerOrders.clear();
    // Three commons served against one asked for: one stays served and two go back to the player.
    // The negative time stamp is read as 0.
    SetOrder(0, Order({1, 2}, {3, 1, 0, 0, 0, 0, 0}, -5));  // short, long, served beyond the order
    SetOrder(1, Order({0, -2, 1, 9, 0}, {0, 0, 0, 6, 0}));  // more than an order asks, two served beyond
    SetOrder(2, Order({1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}));
    SetOrder(3, Order({0, 0, 2, 0, 0}, {0, 0, 2, 0, 0}));  // past the three cards, two served
    SetOrder(4, Order({1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}));
    RestartGame();
    ASSERT_EQ(data.CurrentCustomerOrders.size(), 3u);
    for (const auto& order : data.CurrentCustomerOrders) {
        ASSERT_EQ(order.RequiredOrderItemList->size(), 5u);
        ASSERT_EQ(order.CompletedItemsByIndexList->size(), 5u);
        for (int tier = 0; tier < 5; ++tier) {
            EXPECT_GE((*order.RequiredOrderItemList)[tier], 0);
            // The rule that serving and refunding rely on: no tier has more items served than it
            // asks for, and no count is negative.
            EXPECT_LE((*order.CompletedItemsByIndexList)[tier], (*order.RequiredOrderItemList)[tier]);
        }
    }
    EXPECT_EQ(Served(0), (std::vector<std::int32_t>{1, 1, 0, 0, 0}));
    EXPECT_EQ(data.CurrentCustomerOrders[0].TimeStamp, 0);
    EXPECT_EQ((*data.CurrentCustomerOrders[1].RequiredOrderItemList)[3], 4);
    // 1 owned + 2 served beyond order 0 + 1 from order 4; the rare two from order 3; the epic two served
    // beyond order 1's four; the legendary count read as the bound.
    EXPECT_EQ(Owned(),
              (std::vector<std::int32_t>{4, 0, 2, 2, MiniEventWispSubmanager::MAX_OWNED_ORDER_ITEMS}));
    EXPECT_EQ(data.OrderItemPool, (std::vector<std::int32_t>{0, 4}));
    EXPECT_TRUE(capture.contains("Saved order data"));
    // Data that had to be mended does not stop the rules from running.
    EXPECT_TRUE(orders->Active);
}

}  // namespace
