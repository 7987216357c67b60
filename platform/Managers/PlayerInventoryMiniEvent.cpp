// The mini-event bucket: the active event's record, the items kept between events, seeds, harvests,
// points, medals and customer orders.
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "platform-server/CalendarItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Enumerations/MiniEventMedalType.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

// Adds two counts and stops at the 32-bit limits instead of wrapping. 2147483647 plus 1 stays
// 2147483647, and the lowest value plus -1 stays the lowest.
std::int32_t saturatedSum(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of b alone tells
    // which limit was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    return sum;
}

// An unset count reads 0 and becomes set by the change.
void addToCount(std::optional<std::int32_t>& count, std::int32_t quantity) {
    count = saturatedSum(count.value_or(0), quantity);
}

// The list grows with zeros until it holds the index; a negative index changes nothing.
std::int32_t* entryAt(std::vector<std::int32_t>& list, int index) {
    // Null tells the caller to skip the change, which is why each use tests the pointer before
    // writing.
    if (index < 0) return nullptr;
    // With one entry held, index 3 grows the list to four entries, the new ones 0. The pointer
    // returned below holds only until the list grows again.
    if (list.size() <= static_cast<std::size_t>(index)) list.resize(static_cast<std::size_t>(index) + 1, 0);
    return &list[static_cast<std::size_t>(index)];
}

// Picks the field for a medal type and returns a reference to it, so one switch serves both the
// adding and the reading method.
std::optional<std::int32_t>& medalCount(Data::PersistentInventory& inventory,
                                        Enumerations::MiniEventMedalType medalType) {
    using M = Enumerations::MiniEventMedalType;
    switch (medalType) {
        case M::Bronze:
            return inventory.BronzeMedals;
        case M::Silver:
            return inventory.SilverMedals;
        case M::Gold:
            return inventory.GoldMedals;
        case M::Platinum:
            return inventory.PlatinumMedals;
        // None has no count of its own. It leaves the switch and reaches the throw, as does a
        // number outside the enum.
        case M::None:
            break;
    }
    throw eng::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter "
        "'medalType')");
}

std::optional<std::string> textOrNone(const std::string& text) {
    return text;
}

}  // namespace

// --- Active event ---

std::shared_ptr<Data::MiniEventData> PlayerInventory::GetActiveMiniEvent() const {
    // The caller shares the record with the bucket, so changes made through the pointer are seen
    // by both. It is null when no event is active.
    return MiniEventBucket()->activeMiniEvent;
}

void PlayerInventory::SetActiveMiniEvent(std::shared_ptr<Data::MiniEventData> activeMiniEvent) {
    MiniEventBucket()->activeMiniEvent = std::move(activeMiniEvent);
}

// Builds a fresh active event from a calendar entry and puts it in place of the old one. The seed,
// garden, harvest, reward, wisp and order records aren't touched here; ResetActiveMiniEvent is
// what empties those.
void PlayerInventory::SetActiveMiniEvent(const Stagehold::CalendarItem& calendarItem) {
    using Data::DialogueType;
    using Data::FyberVideoType;
    auto event = std::make_shared<Data::MiniEventData>();
    event->id = textOrNone(calendarItem.id);
    event->startTime = calendarItem.startTime;
    event->endTime = calendarItem.endTime;
    event->type = static_cast<Data::MiniEventType>(calendarItem.isMiniEvent);
    event->rewardTuningForDays = calendarItem.rewardTuningForDays;
    // Progress flags aren't taken from the calendar: a new event starts neither deactivated nor
    // completed, with its dialogue and video entries at 0.
    event->deactivated = false;
    event->completed = false;
    event->preferredRewardSet = textOrNone(calendarItem.preferredRewardSet);
    event->narrativeVariant = textOrNone(calendarItem.narrativeVariant);
    event->flowerVariant = textOrNone(calendarItem.flowerVariant);
    event->uiVariant = textOrNone(calendarItem.uiVariant);
    event->templeVariant = textOrNone(calendarItem.templeVariant);
    event->backgroundVariant = textOrNone(calendarItem.backgroundVariant);
    event->characterVariant = textOrNone(calendarItem.characterVariant);
    event->characterSkinVariant = textOrNone(calendarItem.characterSkinVariant);
    event->plotVariant = textOrNone(calendarItem.plotVariant);
    event->decorationVariant = textOrNone(calendarItem.decorationVariant);
    event->particlesVariant = textOrNone(calendarItem.particlesVariant);
    event->dialogue = {{DialogueType::PROGRESS, 0}, {DialogueType::VIEWED, 0}, {DialogueType::LASTDAY, 0}};
    event->fyberVideo = {{FyberVideoType::GARDEN_VIDEO_HURRY, 0}, {FyberVideoType::SEEDS_VIDEO_HURRY, 0}};
    event->shopDealsWitnessed = false;
    // The record goes into the bucket only once it is filled, so the bucket doesn't hold a
    // half-built event.
    MiniEventBucket()->activeMiniEvent = std::move(event);
}

// Ends the event: drops its record and empties the data that belongs to it. It also works when no
// event is active, in which case only the per-event records are reset.
void PlayerInventory::ResetActiveMiniEvent() {
    auto& bucket = *MiniEventBucket();
    if (bucket.activeMiniEvent) {
        // Other holders of the shared pointer keep the record alive after the reset below, so
        // Clear has to run while the bucket can still reach it.
        bucket.activeMiniEvent->Clear();
        bucket.activeMiniEvent.reset();
    }
    // The per-event records start empty; the persistent inventory (medals among it) carries over.
    bucket.seedData = Data::MiniEventSeedData{};
    // Clear is called on the old garden data first, because the assignment that follows replaces
    // it.
    bucket.gardenData.Clear();
    bucket.gardenData = Data::MiniEventGardenData{};
    bucket.harvestData = Data::MiniEventHarvestData{};
    bucket.rewardData = Data::MiniEventRewardData{};
    bucket.wispData = Data::MiniEventWispData{};
    bucket.orderData = Data::MiniEventOrderData{};
}

void PlayerInventory::MiniEventViewShopDeals() {
    // Without an active event there is no record to mark, and the call does nothing.
    if (MiniEventBucket()->activeMiniEvent) MiniEventBucket()->activeMiniEvent->shopDealsWitnessed = true;
}

bool PlayerInventory::HarvestDataMigratedDuringEvent() const {
    // The flag is part of the harvest data, so ResetActiveMiniEvent puts it back to its default
    // along with the harvests.
    return MiniEventBucket()->harvestData.dataMigratedDuringEvent;
}

// --- Persistent items ---

void PlayerInventory::MiniEventModifyFertiliser(int quantity) {
    addToCount(MiniEventBucket()->persistentInventory.fertiliserA, quantity);
    // Listeners are told of gains only; using fertiliser up or a quantity of 0 sends nothing.
    if (quantity > 0) MessagePost<>::Instance().Broadcast(MessageIDs::OnFertiliserObtained);
}

// Pack types are matched by exact text, and any other text changes no count and sends no message.
// The count is changed before the broadcast, so a listener that reads it finds the new number.
void PlayerInventory::MiniEventModifySeedPack(const std::string& packType, int quantity) {
    auto& inventory = MiniEventBucket()->persistentInventory;
    if (packType == "seedPackA") {
        addToCount(inventory.seedPackA, quantity);
        MessagePost<>::Instance().Broadcast(MessageIDs::OnSeedPackAObtained);
    } else if (packType == "seedPackB") {
        addToCount(inventory.seedPackB, quantity);
        MessagePost<>::Instance().Broadcast(MessageIDs::OnSeedPackBObtained);
    }
}

// Replaces the count instead of adding to it and sends no message, unlike MiniEventModifySeedPack.
// Unknown pack types are ignored here too.
void PlayerInventory::SetMiniEventSeedPackNum(const std::string& packType, int quantity) {
    auto& inventory = MiniEventBucket()->persistentInventory;
    if (packType == "seedPackA")
        inventory.seedPackA = quantity;
    else if (packType == "seedPackB")
        inventory.seedPackB = quantity;
}

void PlayerInventory::MiniEventModifyWispNets(int quantity) {
    // A negative quantity uses nets up. The sum isn't held at 0, so the number held has to be
    // checked with MiniEventGetWispNets before spending.
    addToCount(MiniEventBucket()->persistentInventory.wispNets, quantity);
}

void PlayerInventory::MiniEventModifyWispHurryItems(int quantity) {
    addToCount(MiniEventBucket()->persistentInventory.wispHurryItems, quantity);
}

std::int32_t PlayerInventory::MiniEventGetWispNets() const {
    return MiniEventBucket()->persistentInventory.wispNets.value_or(0);
}

std::int32_t PlayerInventory::MiniEventGetWispHurryItems() const {
    return MiniEventBucket()->persistentInventory.wispHurryItems.value_or(0);
}

void PlayerInventory::MiniEventModifyMedalsCount(Enumerations::MiniEventMedalType medalType, int quantity) {
    // Medals can only be added: a quantity of -3 is taken as 0. Even then an unset count becomes a
    // set 0.
    addToCount(medalCount(MiniEventBucket()->persistentInventory, medalType), std::max(quantity, 0));
}

std::int32_t PlayerInventory::MiniEventGetMedalsCount(Enumerations::MiniEventMedalType medalType) const {
    // A medal never earned reads 0, but asking for None throws, just as adding to it does.
    return medalCount(MiniEventBucket()->persistentInventory, medalType).value_or(0);
}

// --- Seeds, harvests, points ---

void PlayerInventory::ClaimFreeSeedPack() {
    // Stores only the time of the claim. The pack itself has to be added by a separate call such
    // as MiniEventModifySeedPack.
    MiniEventBucket()->seedData.freePackClaimStamp = _timeManager->GetCurrentTimestamp();
}

void PlayerInventory::MiniEventModifySeed(int seedType, int quantity) {
    // The list is indexed by seed type and grows on demand, so a seed type needs no setup before
    // its first change. A negative type is ignored.
    if (auto* count = entryAt(MiniEventBucket()->seedData.ownedSeedNum, seedType))
        *count = saturatedSum(*count, quantity);
}

void PlayerInventory::MiniEventAddSeed(int seedType) {
    MiniEventModifySeed(seedType, 1);
}

void PlayerInventory::MiniEventModifyHarvest(int rarityType, int quantity) {
    if (auto* count = entryAt(MiniEventBucket()->harvestData.harvestsByRarity, rarityType))
        *count = saturatedSum(*count, quantity);
}

void PlayerInventory::MiniEventAddHarvest(int rarityType, int harvestAmount) {
    MiniEventModifyHarvest(rarityType, harvestAmount);
}

// Reading doesn't grow the list, unlike MiniEventModifyHarvest. A rarity with no entry yet, or a
// negative index, gives 0.
std::int32_t PlayerInventory::GetHarvestsByRarity(int rarityTypeIndex) const {
    const auto& list = MiniEventBucket()->harvestData.harvestsByRarity;
    if (rarityTypeIndex < 0 || static_cast<std::size_t>(rarityTypeIndex) >= list.size()) return 0;
    return list[static_cast<std::size_t>(rarityTypeIndex)];
}

// Both leaderboard messages carry the points of this call, not the new total. With 100 points
// held, a gain of 20 stores 120 and broadcasts 20 twice, once for each message.
void PlayerInventory::MiniEventModifyPoints(int points) {
    addToCount(MiniEventBucket()->rewardData.playerPoints, points);
    auto& bus = MessagePost<int>::Instance();
    bus.Broadcast(MessageIDs::Leaderboard_EventPointsGained, points);
    bus.Broadcast(MessageIDs::Leaderboard_EventPointsGained7Day, points);
}

// --- Customer orders ---

bool PlayerInventory::MiniEventGetHasCustomerMenuBeenOpened() const {
    return MiniEventBucket()->orderData.MenuOpened;
}

void PlayerInventory::MiniEventSetHasCustomerMenuOpened() {
    MiniEventBucket()->orderData.MenuOpened = true;
}

// Hands out the bucket's own list for direct change. MiniEventModifyOrderItems can grow it, so
// don't keep references to single entries across that call.
std::vector<std::int32_t>& PlayerInventory::MiniEventGetOwnedOrderItemsList() {
    return MiniEventBucket()->orderData.OwnedOrderItemsList;
}

std::int32_t PlayerInventory::MiniEventGetOrderItemOfTierCount(int tier) const {
    const auto& list = MiniEventBucket()->orderData.OwnedOrderItemsList;
    // -1 means the list has no entry for this tier, which differs from holding none. With the list
    // {2, 0}, tier 1 gives 0 and tier 2 gives -1, so callers must not add the result up blindly.
    if (tier < 0 || static_cast<std::size_t>(tier) >= list.size()) return -1;
    return list[static_cast<std::size_t>(tier)];
}

void PlayerInventory::MiniEventModifyOrderItems(int tier, int count) {
    // A tier past the end is created with 0 before the count is added, after which
    // MiniEventGetOrderItemOfTierCount no longer answers -1 for it.
    if (auto* held = entryAt(MiniEventBucket()->orderData.OwnedOrderItemsList, tier))
        *held = saturatedSum(*held, count);
}

std::vector<std::int32_t>& PlayerInventory::MiniEventGetOrderItemPool() {
    return MiniEventBucket()->orderData.OrderItemPool;
}

void PlayerInventory::MiniEventSetOrderItemPool(std::vector<std::int32_t> newPool) {
    MiniEventBucket()->orderData.OrderItemPool = std::move(newPool);
}

std::vector<Data::MiniEventCustomerOrder>& PlayerInventory::MiniEventGetCustomerOrderList() {
    return MiniEventBucket()->orderData.CurrentCustomerOrders;
}

void PlayerInventory::MiniEventSetCustomerOrderList(std::vector<Data::MiniEventCustomerOrder> orderList) {
    MiniEventBucket()->orderData.CurrentCustomerOrders = std::move(orderList);
}

void PlayerInventory::MiniEventAppendCustomerOrderToList(const Data::MiniEventCustomerOrder& order) {
    MiniEventBucket()->orderData.CurrentCustomerOrders.push_back(order);
}

Data::MiniEventCustomerOrder& PlayerInventory::MiniEventGetCustomerOrder(int index) {
    // at() throws std::out_of_range for an index past the end. A negative index turns into a huge
    // unsigned one and throws as well. The reference is valid only until orders are added or
    // removed.
    return MiniEventBucket()->orderData.CurrentCustomerOrders.at(static_cast<std::size_t>(index));
}

void PlayerInventory::MiniEventSetMiniEventCustomerOrder(const Data::MiniEventCustomerOrder& order,
                                                         int index) {
    if (index < 0) throw std::out_of_range("customer order index");
    auto& orders = MiniEventBucket()->orderData.CurrentCustomerOrders;
    // An index past the end grows the list with default orders: writing index 2 into an empty list
    // leaves default orders at 0 and 1.
    if (orders.size() <= static_cast<std::size_t>(index)) orders.resize(static_cast<std::size_t>(index) + 1);
    orders[static_cast<std::size_t>(index)] = order;
}

void PlayerInventory::MiniEventRemoveCustomerOrderFromList(int index) {
    auto& orders = MiniEventBucket()->orderData.CurrentCustomerOrders;
    // The check must come before the erase, since an iterator outside the list is undefined
    // behaviour and not an exception.
    if (index < 0 || static_cast<std::size_t>(index) >= orders.size())
        throw std::out_of_range("customer order index");
    // Orders behind the removed one move down by one, so indexes to them that callers hold must be
    // lowered too.
    orders.erase(orders.begin() + index);
}

}  // namespace VerrinGamePlatform::Managers
