/*
 * Exercises the inventory's mini event methods against the fixture's save: medals, persistent
 * items, lists addressed by index, and the life of an event from calendar entry to reset. Checks
 * go through the getters and also straight to miniEventTarsuBucket, so both the answer and the
 * stored value are covered. Where a change should be announced, a recorder is created before the
 * call and its messages are compared afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Text/ArgumentOutOfRangeException.h"
#include "platform-server/CalendarItem.h"
#include "platform/Data/MiniEventCustomerOrder.h"
#include "platform/Enumerations/MiniEventMedalType.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace {

using VerrinGamePlatform::Data::DialogueType;
using VerrinGamePlatform::Data::MiniEventCustomerOrder;
using VerrinGamePlatform::Data::MiniEventType;
using VerrinGamePlatform::Enumerations::MiniEventMedalType;
using VerrinGamePlatform::Managers::MessageIDs;

class PlayerInventoryMiniEventTest : public test::PlayerInventoryRecordsFixture {};

TEST_F(PlayerInventoryMiniEventTest, MedalsOnlyEverGrow) {
    struct Step {
        MiniEventMedalType medal;
        int quantity;
        std::int32_t after;
    };
    // The steps share one save, so order matters: gold reaches 2, and the -3 that follows is
    // ignored rather than taken off or clamped to 0. A quantity of 0 is accepted and bronze then
    // reads 0.
    const Step steps[] = {{MiniEventMedalType::Gold, 2, 2},
                          {MiniEventMedalType::Gold, -3, 2},
                          {MiniEventMedalType::Bronze, 0, 0},
                          {MiniEventMedalType::Platinum, 1, 1},
                          {MiniEventMedalType::Silver, 5, 5}};
    for (const auto& s : steps) {
        inventory.MiniEventModifyMedalsCount(s.medal, s.quantity);
        EXPECT_EQ(inventory.MiniEventGetMedalsCount(s.medal), s.after) << static_cast<int>(s.medal);
    }
    EXPECT_EQ(save.miniEventTarsuBucket.persistentInventory.GoldMedals, 2);
    // A medal type without a counter throws on both paths: None when modifying, and a value
    // outside the named ones when reading.
    EXPECT_THROW(inventory.MiniEventModifyMedalsCount(MiniEventMedalType::None, 1),
                 eng::ArgumentOutOfRangeException);
    EXPECT_THROW(inventory.MiniEventGetMedalsCount(static_cast<MiniEventMedalType>(9)),
                 eng::ArgumentOutOfRangeException);
}

TEST_F(PlayerInventoryMiniEventTest, PersistentItemsAnnounceWhatTheyGain) {
    // Has to exist before the first call, since it can only record messages sent while it is
    // listening.
    test::BusRecorder<> heard(
        {MessageIDs::OnFertiliserObtained, MessageIDs::OnSeedPackAObtained, MessageIDs::OnSeedPackBObtained});
    inventory.MiniEventModifyFertiliser(0);  // nothing gained, nothing said
    inventory.MiniEventModifyFertiliser(2);
    inventory.MiniEventModifySeedPack("seedPackA", 0);  // said even so
    // Seed packs differ from fertiliser here: a change of 0 or even -1 is still announced.
    inventory.MiniEventModifySeedPack("seedPackB", -1);
    // An unknown pack name is ignored: it neither throws nor sends a message.
    inventory.MiniEventModifySeedPack("seedPackC", 4);
    using M = decltype(heard)::Message;
    // Comparing the whole list pins the order and count too, so an extra message for the zero
    // fertiliser or for seedPackC would fail.
    EXPECT_EQ(heard.messages, (std::vector<M>{{MessageIDs::OnFertiliserObtained, {}},
                                              {MessageIDs::OnSeedPackAObtained, {}},
                                              {MessageIDs::OnSeedPackBObtained, {}}}));
    const auto& items = save.miniEventTarsuBucket.persistentInventory;
    EXPECT_EQ(items.fertiliserA, 2);
    EXPECT_EQ(items.seedPackA, 0);
    // There is no floor at zero: taking one pack from none is stored as -1, and the wisp hurry
    // items below behave the same way.
    EXPECT_EQ(items.seedPackB, -1);

    inventory.MiniEventModifyWispNets(3);
    inventory.MiniEventModifyWispHurryItems(-1);
    EXPECT_EQ(inventory.MiniEventGetWispNets(), 3);
    EXPECT_EQ(inventory.MiniEventGetWispHurryItems(), -1);
    inventory.SetMiniEventSeedPackNum("seedPackA", 9);
    EXPECT_EQ(items.seedPackA, 9);
}

TEST_F(PlayerInventoryMiniEventTest, IndexedListsGrowWithZeros) {
    // Writing index 3 of an empty list first pads indexes 0 to 2 with zeros, giving {0, 0, 0, 2}.
    inventory.MiniEventModifySeed(3, 2);
    EXPECT_EQ(save.miniEventTarsuBucket.seedData.ownedSeedNum, (std::vector<std::int32_t>{0, 0, 0, 2}));
    // Index 1 already exists, so its count goes up by one and the list keeps its length.
    inventory.MiniEventAddSeed(1);
    EXPECT_EQ(save.miniEventTarsuBucket.seedData.ownedSeedNum, (std::vector<std::int32_t>{0, 1, 0, 2}));

    // Leaves harvests of 1, 2 and 3 for rarities 0 to 2, and one order item in each of those
    // tiers.
    for (int rarity = 0; rarity < 3; ++rarity) {
        inventory.MiniEventAddHarvest(rarity, rarity + 1);
        inventory.MiniEventModifyOrderItems(rarity, 1);
    }
    // Past the end: harvests read 0, order items -1.
    EXPECT_EQ(inventory.GetHarvestsByRarity(2), 3);
    EXPECT_EQ(inventory.GetHarvestsByRarity(5), 0);
    EXPECT_EQ(inventory.MiniEventGetOrderItemOfTierCount(2), 1);
    // Callers must tell -1, no such tier, from a count of 0.
    EXPECT_EQ(inventory.MiniEventGetOrderItemOfTierCount(5), -1);

    MiniEventCustomerOrder order;
    order.CustomerID = "fox";
    // Placing an order at index 2 of an empty list creates blank orders at 0 and 1, which have no
    // customer ID.
    inventory.MiniEventSetMiniEventCustomerOrder(order, 2);
    const auto& orders = save.miniEventTarsuBucket.orderData.CurrentCustomerOrders;
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_FALSE(orders[0].CustomerID.has_value());
    EXPECT_EQ(inventory.MiniEventGetCustomerOrder(2).CustomerID, "fox");
    // Removal shortens the list instead of blanking the slot, so three orders become two; an index
    // past the end throws.
    inventory.MiniEventRemoveCustomerOrderFromList(0);
    EXPECT_EQ(orders.size(), 2u);
    EXPECT_THROW(inventory.MiniEventRemoveCustomerOrderFromList(5), std::out_of_range);
}

TEST_F(PlayerInventoryMiniEventTest, AnEventStartsFromItsCalendarEntryAndItsResetKeepsTheMedals) {
    Stagehold::CalendarItem entry;
    entry.id = "spring";
    // This number selects the event type: 2 becomes Capture below.
    entry.isMiniEvent = 2;
    entry.startTime = 100;
    entry.endTime = 200;
    entry.rewardTuningForDays = 7;
    entry.plotVariant = "p2";
    inventory.SetActiveMiniEvent(entry);
    // Kept for the whole test: it refers to the inventory's own record, so later changes such as
    // shopDealsWitnessed show through it.
    auto event = inventory.GetActiveMiniEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->id, "spring");
    EXPECT_EQ(event->type, MiniEventType::Capture);
    EXPECT_EQ(event->endTime, 200);
    EXPECT_EQ(event->plotVariant, "p2");
    // A new event starts with its dialogue and video entries already in place, so at() finds
    // LASTDAY with the value 0.
    EXPECT_EQ(event->dialogue.size(), 3u);
    EXPECT_EQ(event->dialogue.at(DialogueType::LASTDAY), 0);
    EXPECT_EQ(event->fyberVideo.size(), 2u);
    inventory.MiniEventViewShopDeals();
    EXPECT_TRUE(event->shopDealsWitnessed);

    test::BusRecorder<int> points(
        {MessageIDs::Leaderboard_EventPointsGained, MessageIDs::Leaderboard_EventPointsGained7Day});
    inventory.MiniEventModifyPoints(40);
    EXPECT_EQ(save.miniEventTarsuBucket.rewardData.playerPoints, 40);
    // One gain of 40 points sends two leaderboard messages.
    EXPECT_EQ(points.messages.size(), 2u);

    // Gives the reset something to keep and something to clear; without these calls the checks
    // after it would prove little.
    inventory.MiniEventModifyMedalsCount(MiniEventMedalType::Gold, 2);
    inventory.MiniEventAddSeed(0);
    inventory.ClaimFreeSeedPack();
    inventory.ResetActiveMiniEvent();
    EXPECT_FALSE(inventory.GetActiveMiniEvent());
    EXPECT_EQ(event->id, std::nullopt);  // the record was cleared on its way out
    EXPECT_EQ(inventory.MiniEventGetMedalsCount(MiniEventMedalType::Gold), 2);
    EXPECT_TRUE(save.miniEventTarsuBucket.seedData.ownedSeedNum.empty());
    // Cleared fields go back to having no value, which differs from holding 0.
    EXPECT_FALSE(save.miniEventTarsuBucket.seedData.freePackClaimStamp.has_value());
    EXPECT_FALSE(save.miniEventTarsuBucket.rewardData.playerPoints.has_value());
}

}  // namespace
