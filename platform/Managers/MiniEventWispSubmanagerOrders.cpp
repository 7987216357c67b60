// The customer orders of a Customer wisp event: the saved orders, the order-item bag they draw from,
// serving, refunds, completions, re-rolls and the first orders dealt from what the player holds.
#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventCustomerOrder.h"
#include "platform/Data/MiniEventOrderData.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/SeededDrawScope.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;

namespace {

constexpr const char* OrdersLogPrefix = "[MiniEventWispSubmanager] ";
// Shared by the draw of an order's size and the draws of its items, so both run under the same
// name.
constexpr const char* OrderItemCounter = "OrderItem";
constexpr const char* OrdersTutorialStep = "WISP_TUT_ORDERS";
// The kind count as an unsigned size, matching the sizes and indexes of the per-tier vectors.
constexpr std::size_t Tiers = MiniEventWispSubmanager::WISP_KIND_COUNT;

void OrderError(const std::string& what) {
    eng::logError(std::string(OrdersLogPrefix) + what);
}

// Gives a list that can be indexed by any of the five tiers, creating or lengthening it inside the
// order itself. It never shortens; cutting a list that is too long is left to MendTierList.
std::vector<std::int32_t>& Required(Data::MiniEventCustomerOrder& order) {
    if (!order.RequiredOrderItemList) order.RequiredOrderItemList = std::vector<std::int32_t>(Tiers, 0);
    if (order.RequiredOrderItemList->size() < Tiers) order.RequiredOrderItemList->resize(Tiers, 0);
    return *order.RequiredOrderItemList;
}

std::vector<std::int32_t>& Completed(Data::MiniEventCustomerOrder& order) {
    if (!order.CompletedItemsByIndexList)
        order.CompletedItemsByIndexList = std::vector<std::int32_t>(Tiers, 0);
    if (order.CompletedItemsByIndexList->size() < Tiers) order.CompletedItemsByIndexList->resize(Tiers, 0);
    return *order.CompletedItemsByIndexList;
}

// The count of a per-tier list that may be unset or short.
std::int32_t At(const std::optional<std::vector<std::int32_t>>& list, std::size_t tier) {
    // Reads without changing the order, so it also works on const orders, where Required and
    // Completed cannot be used.
    return list && tier < list->size() ? (*list)[tier] : 0;
}

long long Sum(const std::optional<std::vector<std::int32_t>>& list) {
    // The 0LL start value makes the whole sum run in 64 bits; a plain 0 would add in int and could
    // overflow.
    return list ? std::accumulate(list->begin(), list->end(), 0LL) : 0LL;
}

// The starting point for new orders: both lists at full length, so callers can raise a tier's
// count directly, and a stamp of 0, which means no cooldown.
Data::MiniEventCustomerOrder EmptyOrder() {
    Data::MiniEventCustomerOrder order;
    order.RequiredOrderItemList = std::vector<std::int32_t>(Tiers, 0);
    order.CompletedItemsByIndexList = std::vector<std::int32_t>(Tiers, 0);
    order.CustomerID.reset();
    order.TimeStamp = 0;
    return order;
}

// Mends one per-tier list to five counts of 0 or more; what it mended, empty when nothing.
std::string MendTierList(std::vector<std::int32_t>& list) {
    // Lengths are set to exactly five, so extra entries are cut off and absent ones read 0. For
    // example 3, -1, 2 becomes 3, 0, 2, 0, 0 and the text reads "held 3 tiers, held a negative
    // count".
    std::string mended;
    if (list.size() != Tiers) {
        mended = "held " + std::to_string(list.size()) + " tiers";
        list.resize(Tiers, 0);
    }
    if (std::any_of(list.begin(), list.end(), [](std::int32_t n) { return n < 0; })) {
        mended += std::string(mended.empty() ? "" : ", ") + "held a negative count";
        for (std::int32_t& n : list) n = std::max(0, n);
    }
    return mended;
}

}  // namespace

int MiniEventWispSubmanager::MaxOrderItems() {
    return Constants::VerrinConstants::MiniEventMaxOrderItemsPerOrder;
}
int MiniEventWispSubmanager::MaxCustomerOrders() {
    return Constants::VerrinConstants::MiniEventMaxCustomerOrders;
}
bool MiniEventWispSubmanager::UseCustomerSprites() {
    return Constants::VerrinConstants::MiniEventCustomerImageCount > 0;
}

Data::MiniEventOrderData& MiniEventWispSubmanager::OrderData() const {
    return Bucket().orderData;
}

// ---- Start ----

void MiniEventWispSubmanager::InitialiseCustomerEvent() {
    // The repair must come first: topping up draws from the saved bag and uses each drawn tier as
    // an index, and the number of orders to add depends on how many the repair leaves.
    RepairSavedOrderData();
    InitialiseCustomerOrders();
    InitialiseOrderItems();
}

void MiniEventWispSubmanager::InitialiseCustomerOrders() {
    // Topped up, never appended three at a time: the page has a card for each of three orders only.
    while (static_cast<int>(GetCustomerOrderList().size()) < MaxCustomerOrders())
        _playerInventory->MiniEventAppendCustomerOrderToList(GenerateCustomerOrderData());
}

void MiniEventWispSubmanager::InitialiseOrderItems() {
    // A negative answer marks a tier that has no count yet, and adding 0 is how it gets one.
    // ModifyOrderItemData treats that 0 like a spend, so OnOrderItemsRefreshed is raised for it.
    for (int tier = 0; tier < WISP_KIND_COUNT; ++tier)
        if (_playerInventory->MiniEventGetOrderItemOfTierCount(tier) < 0) ModifyOrderItemData(tier, 0);
}

void MiniEventWispSubmanager::RepairSavedOrderData() {
    Data::MiniEventOrderData& data = OrderData();
    // A new event holds no counts yet: InitialiseOrderItems gives them, with nothing to tell.
    const bool ownedSaved = !data.OwnedOrderItemsList.empty();
    // The list is mended in either case; only the message is held back for a new event. It comes
    // before the orders so that it has its five slots when served items are given back below.
    if (const std::string mended = MendTierList(data.OwnedOrderItemsList); !mended.empty() && ownedSaved)
        OrderError("Saved order data: the owned order items " + mended + ", mended");
    auto& orders = data.CurrentCustomerOrders;
    for (std::size_t slot = 0; slot < orders.size(); ++slot) {
        Data::MiniEventCustomerOrder& order = orders[slot];
        const std::string which = "order " + std::to_string(slot);
        if (order.RequiredOrderItemList) {
            if (const std::string mended = MendTierList(*order.RequiredOrderItemList); !mended.empty())
                OrderError("Saved order data: " + which + "'s asked items " + mended + ", mended");
        }
        if (order.CompletedItemsByIndexList) {
            if (const std::string mended = MendTierList(*order.CompletedItemsByIndexList); !mended.empty())
                OrderError("Saved order data: " + which + "'s served items " + mended + ", mended");
        }
        // An unset list is simply created with zeros, without a message: nothing asked or nothing
        // served is a valid reading.
        if (!order.RequiredOrderItemList || !order.CompletedItemsByIndexList) {
            Required(order);
            Completed(order);
        }
        auto& asked = Required(order);
        auto& served = Completed(order);
        for (std::size_t tier = 0; tier < Tiers; ++tier) {
            // The asked count is cut before the served count is compared with it. With a limit of
            // 4, an order asking 7 with 5 served becomes 4 asked and 4 served, and one item goes
            // back to the player.
            if (asked[tier] > MaxOrderItems()) {
                OrderError("Saved order data: " + which + " asks for " + std::to_string(asked[tier]) +
                           " items of tier " + std::to_string(tier) + ", read as " +
                           std::to_string(MaxOrderItems()));
                asked[tier] = MaxOrderItems();
            }
            if (served[tier] <= asked[tier]) continue;
            // Served beyond the order: those items were spent, so they come back.
            const std::int32_t excess = served[tier] - asked[tier];
            OrderError("Saved order data: " + which + " holds " + std::to_string(excess) +
                       " served item(s) of tier " + std::to_string(tier) +
                       " it does not ask for, given back");
            // Lowering the served count and giving back the excess belong together: doing only one
            // would lose items or create them.
            served[tier] = asked[tier];
            _playerInventory->MiniEventModifyOrderItems(static_cast<int>(tier), excess);
        }
        if (order.TimeStamp < 0) {
            // Serving is refused for any stamp other than 0, so a negative one would block the
            // order although it marks no real time.
            OrderError("Saved order data: " + which + " has a negative cooldown stamp, read as none");
            order.TimeStamp = 0;
        }
    }
    // These orders went through the loop above too, so their excess is already back and only the
    // remainder is returned here. An order asking 2 with 3 served gives back 1 above and 2 here, 3
    // in total.
    if (orders.size() > static_cast<std::size_t>(MaxCustomerOrders())) {
        OrderError("Saved order data: " + std::to_string(orders.size()) + " orders, the ones past the " +
                   std::to_string(MaxCustomerOrders()) + " cards dropped and their served items given back");
        for (std::size_t slot = static_cast<std::size_t>(MaxCustomerOrders()); slot < orders.size(); ++slot) {
            const auto& served = Completed(orders[slot]);
            for (std::size_t tier = 0; tier < Tiers; ++tier)
                if (served[tier] > 0)
                    _playerInventory->MiniEventModifyOrderItems(static_cast<int>(tier), served[tier]);
        }
        // Cut only after the refunds, which still read the dropped orders.
        orders.resize(static_cast<std::size_t>(MaxCustomerOrders()));
    }
    // Last, as what was given back counts too.
    for (std::size_t tier = 0; tier < Tiers; ++tier)
        if (data.OwnedOrderItemsList[tier] > MAX_OWNED_ORDER_ITEMS) {
            OrderError("Saved order data: " + std::to_string(data.OwnedOrderItemsList[tier]) +
                       " held items of tier " + std::to_string(tier) + ", read as " +
                       std::to_string(MAX_OWNED_ORDER_ITEMS));
            // Bounds the bag that SetFirstCustomerOrdersOfEvent builds, as it inserts one entry
            // for each item held.
            data.OwnedOrderItemsList[tier] = MAX_OWNED_ORDER_ITEMS;
        }
    // Drawn tiers are used as indexes into five-slot lists without another check, so a stray 7 in
    // the bag would write past the end of an order's list.
    auto& bag = data.OrderItemPool;
    const auto outside = std::remove_if(bag.begin(), bag.end(), [](std::int32_t tier) {
        return tier < 0 || tier >= static_cast<std::int32_t>(Tiers);
    });
    if (outside != bag.end()) {
        OrderError("Saved order data: the order-item bag holds " + std::to_string(bag.end() - outside) +
                   " entries outside the five tiers, dropped");
        // remove_if only moves the kept entries to the front; this erase is what shortens the bag.
        bag.erase(outside, bag.end());
    }
}

// ---- First orders of an event ----

void MiniEventWispSubmanager::CheckMenuFirstOpenOfEvent() {
    // The flag makes the deal happen once per event. A second run would throw away orders the
    // player has already begun to fill.
    if (_playerInventory->MiniEventGetHasCustomerMenuBeenOpened()) return;
    _playerInventory->MiniEventSetHasCustomerMenuOpened();
    // Until the tutorial step is complete, the first orders are dealt from held items alone,
    // without counting wisps still in the garden.
    SetFirstCustomerOrdersOfEvent(_playerInventory->IsTutorialStepComplete(OrdersTutorialStep));
}

void MiniEventWispSubmanager::SetFirstCustomerOrdersOfEvent(bool includeInForestEntities) {
    // The bag is filled with what the player has instead of the configured row, so the orders
    // dealt from it can be met. Holding two items of tier 0 and one of tier 3 gives 0, 0, 3.
    std::vector<std::int32_t> bag;
    for (int tier = 0; tier < WISP_KIND_COUNT; ++tier)
        bag.insert(bag.end(), static_cast<std::size_t>(GetCountOfOrderItem(tier)), tier);
    if (includeInForestEntities) {
        // Each wisp in the garden will give two items of its tier.
        const auto& wisps = GetWispData().WispsInForest;
        // Three wisps of kind 1 add six entries of tier 1. The smaller of the two sizes guards
        // against a saved list that is shorter or longer than the tiers.
        for (std::size_t kind = 0; kind < std::min(wisps.size(), Tiers); ++kind)
            bag.insert(bag.end(), static_cast<std::size_t>(std::max(0, wisps[kind])) * 2,
                       static_cast<std::int32_t>(kind));
    }
    // The replaced orders' served items were spent: they come back before the orders go.
    bool refunded = false;
    for (Data::MiniEventCustomerOrder& order : GetCustomerOrderList())
        for (std::size_t tier = 0; tier < Tiers; ++tier)
            if (const std::int32_t served = At(order.CompletedItemsByIndexList, tier); served > 0) {
                _playerInventory->MiniEventModifyOrderItems(static_cast<int>(tier), served);
                refunded = true;
            }
    // The bag has to be in place before GenerateAchievableListOfOrders, which draws from it.
    _playerInventory->MiniEventSetOrderItemPool(std::move(bag));
    // Emptied because the new orders are appended; otherwise the old ones would stay in front of
    // them.
    _playerInventory->MiniEventSetCustomerOrderList({});
    GenerateAchievableListOfOrders();
    // Raised once and last, so listeners see the refunds and the new orders together.
    if (refunded) OnOrderItemsRefreshed();
}

void MiniEventWispSubmanager::GenerateAchievableListOfOrders() {
    const std::size_t slots = static_cast<std::size_t>(MaxCustomerOrders());
    // The list is made at full length first, so the player gets an order for each slot even when
    // the dealing below stops early.
    std::vector<Data::MiniEventCustomerOrder> orders(slots, EmptyOrder());
    const int target = _miniEventManager->GetFirstMileStonePoints();
    // Together with the dealing in turn, this bound keeps each order within MaxOrderItems: with 4
    // items and 3 orders, at most 12 are dealt, 4 to an order.
    const int limit = MaxOrderItems() * MaxCustomerOrders();
    if (limit >= 1 && target >= 1) {
        int dealt = 0;
        long long total = 0;
        std::size_t slot = 0;
        // Deals until the orders are worth the first milestone. With a target of 10 and items
        // worth 3 each, the totals run 3, 6, 9, 12: four items, placed in slots 0, 1, 2 and 0
        // again.
        while (dealt < limit && total < target) {
            // If the prepared bag runs dry, the draw refills it from the configured row, so later
            // items may be ones the player does not hold. A negative tier means that row is empty
            // as well, and dealing ends.
            const int tier = GetRandomOrderItemFromPool();
            if (tier < 0) break;
            ++(*orders[slot].RequiredOrderItemList)[static_cast<std::size_t>(tier)];
            ++dealt;
            total += GetOrderItemValueFromTier(tier);
            slot = (slot + 1) % slots;
        }
    }
    for (const auto& order : orders) _playerInventory->MiniEventAppendCustomerOrderToList(order);
}

// ---- The bag and new orders ----

void MiniEventWispSubmanager::RefillOrderItemPool() {
    // The row gives a number of copies for each tier, and a negative number counts as none: 2, 1,
    // 0, 0, 0 becomes the bag 0, 0, 1. It is left in tier order because draws pick a random
    // position.
    std::vector<std::int32_t> bag;
    for (std::size_t tier = 0; tier < Tiers; ++tier)
        bag.insert(bag.end(), static_cast<std::size_t>(std::max(0, _wispOrderItemPool[tier])),
                   static_cast<std::int32_t>(tier));
    _playerInventory->MiniEventSetOrderItemPool(std::move(bag));
}

int MiniEventWispSubmanager::GetRandomOrderItemFromPool() {
    const SeededDrawScope seeded(*_randomManager, OrderItemCounter, true);
    // Held by reference and read again after the refill, so the setter must fill this same vector
    // and not swap in another.
    auto& bag = _playerInventory->MiniEventGetOrderItemPool();
    if (bag.empty()) RefillOrderItemPool();
    if (bag.empty()) {
        OrderError("The order-item bag is empty and the \"OrderItemPool\" row holds no item: no item drawn");
        return -1;
    }
    // The range excludes its upper end, so the index stays within the bag; the check above ensures
    // the range is not empty.
    const int index = eng::Rng::shared().range(0, static_cast<int>(bag.size()));
    const int tier = bag[static_cast<std::size_t>(index)];
    // Drawn without replacement: over one full bag the tiers come out in exactly the proportions
    // of the row, only in random order.
    bag.erase(bag.begin() + index);
    return tier;
}

int MiniEventWispSubmanager::GetNextOrderItemFromPool() {
    auto& bag = _playerInventory->MiniEventGetOrderItemPool();
    if (bag.empty()) RefillOrderItemPool();
    // A look at the end of the bag, which need not be what GetRandomOrderItemFromPool takes, since
    // that picks any position. It may still change the save by refilling an empty bag.
    return bag.empty() ? -1 : bag.back();
}

void MiniEventWispSubmanager::RemoveOrderItemFromPool(int index) {
    auto& bag = _playerInventory->MiniEventGetOrderItemPool();
    if (index >= 0 && static_cast<std::size_t>(index) < bag.size()) bag.erase(bag.begin() + index);
}

Data::MiniEventCustomerOrder MiniEventWispSubmanager::GenerateCustomerOrderData() {
    Data::MiniEventCustomerOrder order = EmptyOrder();
    // The picture is chosen before the seeded scope opens, so this draw stays apart from those
    // that decide the order's content.
    order.CustomerID =
        UseCustomerSprites()
            ? "eventCustomer_" + std::to_string(eng::Rng::shared().range(
                                     0, Constants::VerrinConstants::MiniEventCustomerImageCount))
            : std::string();
    const SeededDrawScope seeded(*_randomManager, OrderItemCounter, true);
    // The draw gives 0 to 99, so 60 of 100 values make an order of two items and the other 40 one
    // of three.
    const int size = eng::Rng::shared().range(0, 100) < 60 ? 2 : 3;
    for (int i = 0; i < size; ++i) {
        const int tier = GetRandomOrderItemFromPool();
        // With nothing left to draw, the order keeps the items it has so far and may stay empty.
        if (tier < 0) break;
        // The same tier can come up more than once, which raises its count: draws of 1, 1 and 4
        // ask for two of tier 1 and one of tier 4.
        ++(*order.RequiredOrderItemList)[static_cast<std::size_t>(tier)];
    }
    return order;
}

int MiniEventWispSubmanager::GetOrderItemValueFromTier(int tier) const {
    if (tier < 0 || tier >= WISP_KIND_COUNT) return 0;
    return _wispOrderItemValue[static_cast<std::size_t>(tier)];
}

// ---- Orders ----

std::vector<Data::MiniEventCustomerOrder>& MiniEventWispSubmanager::GetCustomerOrderList() {
    return _playerInventory->MiniEventGetCustomerOrderList();
}

Data::MiniEventCustomerOrder* MiniEventWispSubmanager::GetCustomerOrderDataItem(int index) {
    auto& orders = GetCustomerOrderList();
    if (index < 0 || static_cast<std::size_t>(index) >= orders.size()) return nullptr;
    return &orders[static_cast<std::size_t>(index)];
}

bool MiniEventWispSubmanager::TryAddOrderItemToCustomerOrder(int itemId, int orderItemIndex) {
    Data::MiniEventCustomerOrder* order = GetCustomerOrderDataItem(orderItemIndex);
    if (order == nullptr || itemId < 0 || itemId >= WISP_KIND_COUNT) return false;
    const auto tier = static_cast<std::size_t>(itemId);
    // A second drop of the same drag, a drop on a cooling order or of an item no longer held is refused
    // here, whatever the page let through.
    if (order->TimeStamp != 0 || GetCountOfOrderItem(itemId) < 1) return false;
    // Checked tier by tier, which keeps served at or below asked in each tier. CheckOrderCompleted
    // depends on that when it compares only the sums.
    if (At(order->RequiredOrderItemList, tier) <= At(order->CompletedItemsByIndexList, tier)) return false;
    ++Completed(*order)[tier];
    ModifyOrderItemData(itemId, -1);
    // Comes last, as it may replace the order in this slot; `order` must not be read as the old
    // one afterwards.
    CheckOrderCompleted(*order, orderItemIndex);
    return true;
}

void MiniEventWispSubmanager::CheckOrderCompleted(Data::MiniEventCustomerOrder& order, int orderItemIndex) {
    // Raised for each served item, finished or not, and while the slot still holds the order that
    // was served.
    OnOrderRefreshed(orderItemIndex);
    // Equal sums mean a full order only because no tier can be served beyond what it asks: asked 2
    // and 1 with served 2 and 0 gives 3 against 2, so it stays open.
    if (Sum(order.RequiredOrderItemList) != Sum(order.CompletedItemsByIndexList)) return;
    const int points = CalculatePointsForOrder(order);
    RewardOrder(order);
    CLog::Log(std::string(OrdersLogPrefix) + "Order " + std::to_string(orderItemIndex) +
              " completed: " + std::to_string(points) + " points");
    // `order` refers into the saved list: the new order is written over it only after the payment.
    _playerInventory->MiniEventSetMiniEventCustomerOrder(GenerateCustomerOrderData(), orderItemIndex);
    // By now the points are paid and the slot holds the next order, so a listener reading the slot
    // sees the new one.
    OnOrderCompleted(orderItemIndex);
}

void MiniEventWispSubmanager::RewardOrder(const Data::MiniEventCustomerOrder& order) {
    _miniEventManager->GivePoints(CalculatePointsForOrder(order), 0);
}

int MiniEventWispSubmanager::CalculatePointsForOrder(const Data::MiniEventCustomerOrder& order) const {
    long long points = 0;
    // Paid by what the order asks for, not by what was served, so the value is the same before and
    // after it is filled. Two items worth 5 and one worth 8 make 18.
    for (std::size_t tier = 0; tier < Tiers; ++tier)
        points += static_cast<long long>(std::max(0, At(order.RequiredOrderItemList, tier))) *
                  GetOrderItemValueFromTier(static_cast<int>(tier));
    // Added up in 64 bits and then capped, so extreme configured values give the largest int
    // instead of a wrapped negative number.
    return static_cast<int>(std::min<long long>(points, std::numeric_limits<int>::max()));
}

void MiniEventWispSubmanager::RefundOrderItem(int orderIndex, int itemTier) {
    Data::MiniEventCustomerOrder* order = GetCustomerOrderDataItem(orderIndex);
    if (order == nullptr || itemTier < 0 || itemTier >= WISP_KIND_COUNT) return;
    const auto tier = static_cast<std::size_t>(itemTier);
    // Only a served item comes back; anything else would make an item from nothing.
    if (At(order->CompletedItemsByIndexList, tier) < 1) return;
    --Completed(*order)[tier];
    // The inventory is called directly, and ModifyOrderItemData would raise no refresh for a gain,
    // so the event is raised by hand below.
    _playerInventory->MiniEventModifyOrderItems(itemTier, 1);
    OnOrderRefreshed(orderIndex);
    OnOrderItemsRefreshed();
}

void MiniEventWispSubmanager::ReRollOrder(int index) {
    Data::MiniEventCustomerOrder* order = GetCustomerOrderDataItem(index);
    if (order == nullptr) return;
    for (std::size_t tier = 0; tier < Tiers; ++tier)
        if (const std::int32_t served = At(order->CompletedItemsByIndexList, tier); served > 0)
            ModifyOrderItemData(static_cast<int>(tier), served);
    // The gains above raise nothing themselves, so this one call covers all tiers. It is raised
    // even when nothing had been served.
    OnOrderItemsRefreshed();
    _playerInventory->MiniEventSetMiniEventCustomerOrder(GenerateCustomerOrderData(), index);
    // Must follow the replacement: a new order comes with a stamp of 0, which would wipe out a
    // cooldown set earlier.
    SetCustomerOrderCooldown(index);
}

void MiniEventWispSubmanager::SetCustomerOrderCooldown(int index) {
    // The stamp is the moment the cooldown ends, not when it began: a cooldown of 2 hours would
    // store now + 7200.
    if (Data::MiniEventCustomerOrder* order = GetCustomerOrderDataItem(index))
        order->TimeStamp =
            Now() + static_cast<std::int64_t>(Constants::VerrinConstants::MiniEventOrderCooldownHours) *
                        SECONDS_PER_HOUR;
}

void MiniEventWispSubmanager::OnCustomerOrderCooldownLapsed(int index) {
    // The clock is not checked here, so the caller decides when the time has come. Serving tests
    // the stamp against 0 only, so an order whose time has passed stays closed until its stamp is
    // cleared.
    if (Data::MiniEventCustomerOrder* order = GetCustomerOrderDataItem(index)) order->TimeStamp = 0;
}

// ---- Prepared orders ----

void MiniEventWispSubmanager::AddCustomCustomerOrderToPool(const Data::MiniEventCustomerOrder& order) {
    _customOrderPool.push_back(order);
}

void MiniEventWispSubmanager::ForceAddAllCustomOrdersToOrderList() {
    // At most one prepared order for each slot. With five prepared and three slots, the first
    // three are placed and the other two wait at the front of the pool for the next call.
    const std::size_t placed =
        std::min(_customOrderPool.size(), static_cast<std::size_t>(MaxCustomerOrders()));
    bool refunded = false;
    for (std::size_t slot = 0; slot < placed; ++slot) {
        // An order pushed out gives back what was served into it.
        if (Data::MiniEventCustomerOrder* old = GetCustomerOrderDataItem(static_cast<int>(slot)))
            for (std::size_t tier = 0; tier < Tiers; ++tier)
                if (const std::int32_t served = At(old->CompletedItemsByIndexList, tier); served > 0) {
                    _playerInventory->MiniEventModifyOrderItems(static_cast<int>(tier), served);
                    refunded = true;
                }
        // Written only after the refund above, which still needs the old order's served list.
        _playerInventory->MiniEventSetMiniEventCustomerOrder(_customOrderPool[slot], static_cast<int>(slot));
    }
    // Removed after the loop, because erasing inside it would shift the orders that the slot
    // number indexes.
    _customOrderPool.erase(_customOrderPool.begin(),
                           _customOrderPool.begin() + static_cast<std::ptrdiff_t>(placed));
    if (refunded) OnOrderItemsRefreshed();
}

// ---- Questions ----

bool MiniEventWispSubmanager::CanPlayerCompleteAnyOrder() {
    for (const Data::MiniEventCustomerOrder& order : GetCustomerOrderList()) {
        // An order on cooldown cannot be served, so it is passed over even if the player holds its
        // items.
        if (order.TimeStamp >= 1) continue;
        long long missing = 0;
        // The shortfall is floored at 0 for each tier, so spare items of one tier cannot make up
        // for another. Asking 3 with 1 held and 1 served leaves 1 missing.
        for (std::size_t tier = 0; tier < Tiers; ++tier)
            missing += std::max(0LL, static_cast<long long>(At(order.RequiredOrderItemList, tier)) -
                                         GetCountOfOrderItem(static_cast<int>(tier)) -
                                         At(order.CompletedItemsByIndexList, tier));
        // Each order is judged against the full holdings on its own; a true answer does not mean
        // that two orders could both be filled.
        if (missing == 0) return true;
    }
    return false;
}

bool MiniEventWispSubmanager::CheckOrderItemPointsTotalForFirstMilestone() const {
    // Counts held items alone; those already served into orders have left the holdings and add
    // nothing here.
    long long total = 0;
    for (int tier = 0; tier < WISP_KIND_COUNT; ++tier)
        total += static_cast<long long>(GetCountOfOrderItem(tier)) * GetOrderItemValueFromTier(tier);
    return total >= _miniEventManager->GetFirstMileStonePoints();
}

}  // namespace VerrinGamePlatform::Managers
