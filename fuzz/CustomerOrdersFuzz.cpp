// The customer orders of a Customer wisp event over a saved mini-event bucket: the input's first two
// bytes pick the clock and the presses, the rest is the bucket as the save holds it. The rules start the
// event (mending the order data), the page opens for the first time, and items are served, taken back
// and orders re-rolled as the presses say; nothing throws, the order data stays mended (five tiers
// everywhere, no negative count, nothing served beyond what is asked, three orders, a bag of the five
// tiers) and every item served, given back or paid is accounted for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "fuzz/WispRules.h"
#include "platform/Data/MiniEventCustomerOrder.h"
#include "platform/Data/MiniEventOrderData.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/WispTables.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
namespace D = VerrinGamePlatform::Data;
using Wisps = M::MiniEventWispSubmanager;

void CheckMended(const D::MiniEventOrderData& data) {
    FUZZ_CHECK(data.OwnedOrderItemsList.size() == Wisps::WISP_KIND_COUNT);
    // Held counts grow with what is given back, but never from the saved record's size.
    for (std::int32_t count : data.OwnedOrderItemsList)
        FUZZ_CHECK(count >= 0 && count <= 2 * Wisps::MAX_OWNED_ORDER_ITEMS);
    FUZZ_CHECK(data.CurrentCustomerOrders.size() == static_cast<std::size_t>(Wisps::MaxCustomerOrders()));
    for (const D::MiniEventCustomerOrder& order : data.CurrentCustomerOrders) {
        FUZZ_CHECK(order.RequiredOrderItemList &&
                   order.RequiredOrderItemList->size() == Wisps::WISP_KIND_COUNT);
        FUZZ_CHECK(order.CompletedItemsByIndexList &&
                   order.CompletedItemsByIndexList->size() == Wisps::WISP_KIND_COUNT);
        for (std::size_t tier = 0; tier < Wisps::WISP_KIND_COUNT; ++tier) {
            FUZZ_CHECK((*order.CompletedItemsByIndexList)[tier] >= 0);
            FUZZ_CHECK((*order.CompletedItemsByIndexList)[tier] <= (*order.RequiredOrderItemList)[tier]);
            FUZZ_CHECK((*order.RequiredOrderItemList)[tier] <= Wisps::MaxOrderItems());
        }
        FUZZ_CHECK(order.TimeStamp >= 0);
    }
    for (std::int32_t tier : data.OrderItemPool) FUZZ_CHECK(tier >= 0 && tier < Wisps::WISP_KIND_COUNT);
}

// Items the player holds plus those served into the orders; a serve or a refund moves one between
// the two, so only a completion (which spends the served ones) changes it.
long long ItemsHeldAndServed(const D::MiniEventOrderData& data) {
    long long total = std::accumulate(data.OwnedOrderItemsList.begin(), data.OwnedOrderItemsList.end(), 0LL);
    for (const auto& order : data.CurrentCustomerOrders)
        total += std::accumulate(order.CompletedItemsByIndexList->begin(),
                                 order.CompletedItemsByIndexList->end(), 0LL);
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    if (size < 2) return 0;
    auto& [runner, audio] = fuzz::miniEventServices(engine);
    const std::int64_t now = 1767225600 + static_cast<std::int64_t>(data[0]) * 3000;
    const std::uint8_t presses = data[1];
    const std::string_view saved(reinterpret_cast<const char*>(data) + 2, size - 2);

    fuzz::MiniEventInventory player(audio);
    player.time.SetEpoch(now);
    test::FillWispTables(player.reference, player.misc);
    (void)eng::json::fromJsonOverwrite(saved, player.save.miniEventTarsuBucket);
    D::MiniEventTarsuBucket& bucket = player.save.miniEventTarsuBucket;
    // Whatever the save says of the event, it is a Customer event now.
    if (!bucket.activeMiniEvent) bucket.activeMiniEvent = std::make_shared<D::MiniEventData>();
    bucket.activeMiniEvent->id = "customers";
    bucket.activeMiniEvent->startTime = now - 10;
    bucket.activeMiniEvent->endTime = now + 86400;
    bucket.activeMiniEvent->type = D::MiniEventType::Customer;
    if ((presses & 1) != 0) player.inventory.CompleteTutorial("WISP_TUT_ORDERS");

    {
        fuzz::WispRules rules(player, runner);
        Wisps& wisps = rules.wisps;
        wisps.InitEvent((presses & 2) != 0);
        FUZZ_CHECK(wisps.Active);
        D::MiniEventOrderData& orders = bucket.orderData;
        CheckMended(orders);
        if ((presses & 4) != 0) wisps.CheckMenuFirstOpenOfEvent();
        CheckMended(orders);

        int completed = 0;
        const eng::Connection paid = wisps.OnOrderCompleted.connect([&completed](int) { ++completed; });
        for (int round = 0; round < 8; ++round)
            for (int slot = 0; slot < Wisps::MaxCustomerOrders(); ++slot)
                for (int tier = 0; tier < Wisps::WISP_KIND_COUNT; ++tier) {
                    const long long before = ItemsHeldAndServed(orders);
                    const int completedBefore = completed;
                    const int step = (presses >> 3) + round + slot + tier;
                    if (step % 5 == 4)
                        wisps.ReRollOrder(slot);
                    else if (step % 3 == 2)
                        wisps.RefundOrderItem(slot, tier);
                    else
                        (void)wisps.TryAddOrderItemToCustomerOrder(tier, slot);
                    if (completed == completedBefore)
                        FUZZ_CHECK(ItemsHeldAndServed(orders) == before);
                    else
                        FUZZ_CHECK(ItemsHeldAndServed(orders) <= before);
                    CheckMended(orders);
                    if (step % 7 == 6) wisps.OnCustomerOrderCooldownLapsed(slot);
                }
    }
    engine.tick(1.0 / 60.0);
    return 0;
}
