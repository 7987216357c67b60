/*
 * Opens the garden's expansion rooms in a fixed order and prices the chops that open them. Loading
 * code queues fillers and order markers, SortExpansionObjects ties them to rooms and activates the
 * first expansion, and InitialiseExpansions then replays the rooms the save has fully chopped. In
 * play, IncrementNumChops records chops and, at the last one, calls SetExpansionOpen, which opens
 * the secondary rooms, activates what comes next and notifies everyone concerned. The marker
 * records, the list of active rooms and the count of secondary chops are shared by these steps,
 * and the prices depend on that count.
 */
#include "platform/Managers/ExpansionManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Groundwell/Core/CLog.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Text/NumberParsing.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ExpansionBucket.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Constants::VerrinConstants;
using Log = Quorrel::Groundwell::Log::CLog;

// Empty parts are kept, so n separators always give n + 1 parts: "a__b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<std::int32_t> ReadInt(const std::string& text) {
    return eng::tryParseInt(text);
}

// A buffed price as a whole number: halves to even, and within the 32-bit range whatever the multiplier.
int RoundPrice(float price) {
    // Only NaN differs from itself. It has no whole-number value, so it is answered as no cost.
    if (!(price == price)) return ExpansionManager::NoExpansionCost;
    const float rounded = std::nearbyint(price);
    // The largest 32-bit integer becomes 2147483648 as a float, one above the range. Testing with
    // >= therefore catches that value too, whose cast to int would be undefined.
    if (rounded >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<float>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(rounded);
}

}  // namespace

ExpansionManager::~ExpansionManager() {
    // The bus holds a delegate to this object, which must not outlive it.
    StopListening();
}

void ExpansionManager::Init(eng::LazyRef<RoomManager> roomManager,
                            eng::LazyRef<PlayerInventory> playerInventory, MiscManager& miscManager,
                            eng::LazyRef<BuffManager> buffManager) {
    _roomManager = std::move(roomManager);
    _playerInventory = std::move(playerInventory);
    _miscManager = &miscManager;
    _buffManager = std::move(buffManager);
}

// ---- Loading ----

void ExpansionManager::RegisterExpansionFiller(MapItem& mapItem) {
    _unsortedExpansionFillers.emplace_back(mapItem);
}

// Markers and fillers are only queued here, as their rooms are worked out in SortExpansionObjects.
// One added after a sort waits for the next sort.
void ExpansionManager::AddExpansionOrderMarker(const Data::MapDataItem& mapDataItem) {
    _unsortedExpansionOrderMarkers.push_back(mapDataItem);
}

void ExpansionManager::AddExpansionTrigger(const std::string& roomID, Action action) {
    // A room may have several triggers, run in the order they were added, whereas it has at most
    // one refresh action.
    _expansionTriggers[roomID].push_back(std::move(action));
}

void ExpansionManager::SortExpansionObjects(bool useFillerBounds, float fillerDistMultiplier) {
    // Without a room manager both queues stay as they are, so a later call can still sort them.
    RoomManager* rooms = _roomManager.get();
    if (rooms == nullptr) {
        Log::LogError("[ExpansionManager] No room manager: the expansions cannot be sorted");
        return;
    }
    for (const eng::Ref<MapItem>& ref : _unsortedExpansionFillers) {
        MapItem* filler = ref.get();
        // The filler may have been destroyed since it was registered.
        if (filler == nullptr) continue;
        const eng::Vector3 local = filler->sceneObject().transform().localPosition();
        eng::Vector2 point{local.x, local.y};
        // Moves the measuring point by half the sprite's size: a filler at (10, 4) with bounds 6
        // wide and 2 high is measured from (13, 5). A filler near several rooms is listed under
        // each of them.
        if (useFillerBounds && filler->spriteRenderer() != nullptr) {
            const eng::Rect bounds = filler->spriteRenderer()->worldBounds();
            point.x += bounds.width / 2.0f;
            point.y += bounds.height / 2.0f;
        }
        // The rooms' query compares squared distances with the value as given.
        for (const std::string& roomID : rooms->GetRoomsWithinDistanceOfPoint(
                 point, VerrinConstants::roomRadius() * fillerDistMultiplier))
            _expansionFillers[roomID].push_back(ref);
    }

    for (const Data::MapDataItem& marker : _unsortedExpansionOrderMarkers) {
        const std::vector<std::string> parts = Split(marker.SymbolID, '_');
        // A marker's symbol is split into a prefix that isn't read, a set number or special key,
        // an order and an optional secondary mark. "M_2_3_1" means set 2, order 3, secondary;
        // "M_vault_1" means special key "vault", order 1. Requiring more than two parts also makes
        // the reads of parts[1] below valid.
        const std::optional<std::int32_t> order = parts.size() > 2 ? ReadInt(parts[2]) : std::nullopt;
        if (!order) {
            Log::LogError("[ExpansionManager] The order marker " + marker.GUID +
                          " has no order: " + marker.SymbolID);
            continue;
        }
        ExpansionDataItem item;
        if (const auto set = ReadInt(parts[1])) {
            item._set = *set;
        } else {
            item._isSpecial = true;
            item._specialKey = parts[1];
        }
        item._order = *order;
        if (parts.size() > 3) {
            const auto secondary = ReadInt(parts[3]);
            // 0 means primary and any other number secondary. An unreadable mark is logged, but
            // the marker still counts as primary.
            item._primary = !secondary || *secondary == 0;
            if (!secondary)
                Log::LogError("[ExpansionManager] The order marker " + marker.GUID +
                              " has an unreadable secondary mark: " + marker.SymbolID);
        }
        item._roomID = rooms->GetNearestRoomToPoint({marker.XPos, marker.YPos, marker.ZPos});
        if (item._roomID.empty()) {
            Log::LogError("[ExpansionManager] The order marker " + marker.GUID + " has no room near it");
            continue;
        }
        // Must come before the record is stored, or the room would always be found. Each room is
        // listed once, in order of first appearance; a second marker for it replaces the record
        // but keeps the place. The queries read the records with at(), so every ID listed here
        // needs a record.
        if (!_expansionOrderMarkers.contains(item._roomID)) _markerOrder.push_back(item._roomID);
        _maxSet = std::max(_maxSet, item._set);
        // std::move is only a cast, so the room ID is still intact when it is used as the key.
        _expansionOrderMarkers[item._roomID] = std::move(item);
    }
    _unsortedExpansionFillers.clear();
    _unsortedExpansionOrderMarkers.clear();

    // Read once and kept until CleanupManager. An empty list is asked for again at the next sort.
    if (_expansionCosts.empty())
        _expansionCosts = _miscManager->GetMiscValue<std::vector<int>>("expansionChopCosts");

    const std::vector<std::string> first = GetRoomIDsForExpansionOrderSet(1, 1);
    // Sorting again must not activate the first room twice, nor a room that is already open.
    if (!first.empty() && GetIsExpansionClosed(first.front()) && !GetIsExpansionActive(first.front())) {
        _activeOrderMarkers.push_back(first.front());
        RefreshActiveExpansions();
    }

    if (!_listening) {
        MessagePost<std::string, int>::Instance().Listen(
            MessageIDs::OnCurrencyChanged, eng::bind(this, &ExpansionManager::OnCurrencyChanged));
        _listening = true;
    }
}

void ExpansionManager::InitialiseExpansions() {
    if (VerrinConstants::gameLoadSequence() < 1) return;
    PlayerInventory* inventory = Inventory();
    if (inventory == nullptr) return;
    // Needs the records from SortExpansionObjects; before the sort, each saved room would be
    // skipped as unknown.
    for (const auto& [roomID, chops] : inventory->GetExpansionChops()) {
        if (Find(roomID) == nullptr) {
            // Kept in the save as it is: a later map may have the room again.
            Log::LogWarning("[ExpansionManager] The save holds " + std::to_string(chops) +
                            " chop(s) of the room " + roomID + ", which the map has no expansion for");
            continue;
        }
        // Only fully chopped rooms are opened. Passing false leaves out the goal message, so
        // loading a save doesn't count as opening an expansion again.
        if (chops == VerrinConstants::MAX_CHOPS) SetExpansionOpen(roomID, false);
    }
}

// ---- The expansion block ----

bool ExpansionManager::AddExpansionSlotRefreshAction(const Entities::GameEntity& slot, Action refreshAction) {
    const std::string roomID = slot.data.homeRoomID.value_or(std::string());
    // The first action registered for a room stays. False tells the caller that its own was not
    // taken, and RemoveRefreshActionsForExpansion has to run before another can be.
    return _expansionRefreshActions.try_emplace(roomID, std::move(refreshAction)).second;
}

void ExpansionManager::RemoveRefreshActionsForExpansion(const std::string& roomID) {
    _expansionRefreshActions.erase(roomID);
}

void ExpansionManager::IncrementNumChops(const std::string& roomID, int chops) {
    PlayerInventory* inventory = Inventory();
    if (inventory == nullptr) {
        Log::LogError("[ExpansionManager] No save to record the chops of " + roomID + " in");
        return;
    }
    inventory->IncrementExpansionChops(roomID, chops);
    // If MAX_CHOPS were 3, a second chop would leave 1 and only refresh the active rooms, while
    // the third would leave 0 and open the room. Opening does its own refresh, hence the else.
    if (VerrinConstants::MAX_CHOPS - inventory->GetNumChopsForRoomID(roomID) < 1)
        SetExpansionOpen(roomID, true);
    else
        RefreshActiveExpansions();
}

// ---- Queries ----

std::vector<std::string> ExpansionManager::GetRoomIDsForExpansionOrderSet(int set, int order) const {
    std::vector<std::string> rooms;
    for (const std::string& roomID : _markerOrder) {
        const ExpansionDataItem& item = _expansionOrderMarkers.at(roomID);
        if (item._set != set || item._order != order) continue;
        // Primary rooms go to the front, so front() is a primary whenever there is one. Markers A
        // (secondary), B (primary) and C (secondary) come out as B, A, C.
        if (item._primary)
            rooms.insert(rooms.begin(), roomID);
        else
            rooms.push_back(roomID);
    }
    return rooms;
}

const ExpansionManager::ExpansionDataItem* ExpansionManager::GetOrderForExpansion(
    const std::string& roomID) const {
    auto found = _expansionOrderMarkers.find(roomID);
    return found == _expansionOrderMarkers.end() ? nullptr : &found->second;
}

// An inventory whose expansion data isn't there yet counts as none, so callers need a single null
// test. The currency queries don't need that data and ask _playerInventory directly.
PlayerInventory* ExpansionManager::Inventory() const {
    PlayerInventory* inventory = _playerInventory.get();
    return inventory != nullptr && inventory->ExpansionBucketData() != nullptr ? inventory : nullptr;
}

ExpansionManager::ExpansionDataItem* ExpansionManager::Find(const std::string& roomID) {
    auto found = _expansionOrderMarkers.find(roomID);
    return found == _expansionOrderMarkers.end() ? nullptr : &found->second;
}

bool ExpansionManager::GetIsExpansionClosed(const std::string& roomID) const {
    const ExpansionDataItem* item = GetOrderForExpansion(roomID);
    // A room without a marker counts as closed.
    return item == nullptr || !item->_isOpen;
}

bool ExpansionManager::GetIsExpansionActive(const std::string& roomID) const {
    return std::find(_activeOrderMarkers.begin(), _activeOrderMarkers.end(), roomID) !=
           _activeOrderMarkers.end();
}

std::optional<std::vector<ExpansionManager::ExpansionDataItem>> ExpansionManager::GetSpecialExpansions(
    const std::string& specialKey) const {
    std::vector<ExpansionDataItem> items;
    for (const std::string& roomID : _markerOrder) {
        const ExpansionDataItem& item = _expansionOrderMarkers.at(roomID);
        if (item._isSpecial && item._specialKey == specialKey) items.push_back(item);
    }
    if (items.empty()) return std::nullopt;
    return items;
}

ExpansionManager::ExpansionDataItem ExpansionManager::GetSpecialExpansion(
    const std::string& specialKey) const {
    const auto items = GetSpecialExpansions(specialKey);
    // When several rooms share the key, the last in marker order is returned; with none, a default
    // record. Callers that must tell the two apart should use GetSpecialExpansions.
    return items ? items->back() : ExpansionDataItem{};
}

std::vector<std::string> ExpansionManager::GetSpecialExpansionRoomIDs(const std::string& key) const {
    std::vector<std::string> rooms;
    if (const auto items = GetSpecialExpansions(key))
        for (const ExpansionDataItem& item : *items) rooms.push_back(item._roomID);
    return rooms;
}

std::vector<std::string> ExpansionManager::GetClosedRoomIDs() const {
    std::vector<std::string> rooms;
    for (const std::string& roomID : _markerOrder)
        if (!_expansionOrderMarkers.at(roomID)._isOpen) rooms.push_back(roomID);
    return rooms;
}

const std::vector<eng::Ref<MapItem>>* ExpansionManager::GetExpansionFillersForRoomID(
    const std::string& roomID) const {
    auto found = _expansionFillers.find(roomID);
    return found == _expansionFillers.end() ? nullptr : &found->second;
}

int ExpansionManager::GetCurrentSCChopCost(int offset, bool includeBuff) const {
    const PlayerInventory* inventory = Inventory();
    // A save that never chopped reads -1 chops, and has made none: taken as it reads, its first two
    // chops would both price at the first entry.
    const std::int64_t chops = inventory != nullptr ? std::max(inventory->GetTotalChops(), 0) : 0;
    // Secondary rooms are recorded in the save as fully chopped though nobody paid for them, so
    // their chops are taken off the index. With 7 chops saved, 3 of them secondary, offset 0 reads
    // entry 4 and offset 1 reads entry 5. The sum is 64-bit so that a large offset can't overflow.
    const std::int64_t index =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(offset) + chops) - _secondaryChops;
    if (index < 0 || index >= static_cast<std::int64_t>(_expansionCosts.size())) {
        Log::LogWarning("Something is wrong with the expansion costs list.");
        return NoExpansionCost;
    }
    // Without the buff, or without a buff manager, the multiplier is 1. A price of 25 at a
    // multiplier of 0.5 gives 12.5, which rounds to 12; a price of 27 gives 13.5, which rounds to
    // 14.
    const BuffManager* buffs = includeBuff ? _buffManager.get() : nullptr;
    const float multiplier = buffs != nullptr ? buffs->GetMultiplierExpansionCost() : 1.0f;
    return RoundPrice(multiplier * static_cast<float>(_expansionCosts[static_cast<std::size_t>(index)]));
}

std::int64_t ExpansionManager::GetSCForRemainingChops(const std::string& roomID) const {
    const PlayerInventory* inventory = Inventory();
    const int done = inventory != nullptr ? inventory->GetNumChopsForRoomID(roomID) : 0;
    std::int64_t sum = 0;
    // Each remaining chop is priced one step further along the list, without the buff. If
    // MAX_CHOPS were 3 and one chop were done, offsets 0 and 1 would be added up. A finished room
    // costs 0.
    for (int offset = 0; offset < VerrinConstants::MAX_CHOPS - done; ++offset)
        sum += GetCurrentSCChopCost(offset, false);
    return sum;
}

std::int64_t ExpansionManager::TopUpSCForRemainingChops(const std::string& roomID) {
    PlayerInventory* inventory = Inventory();
    if (inventory == nullptr) return 0;
    const std::int64_t needed = GetSCForRemainingChops(roomID);
    const std::int64_t held = inventory->GetSC();
    // With 100 needed, a balance of 40 is given 100, a balance of -20 is given 120, and a balance
    // of 100 or more gets nothing. The return value is the amount given.
    if (held >= needed) return 0;
    // The whole sum, not the shortfall; a balance below 0 is made good as well, so the chops are covered.
    const std::int64_t given = needed + std::max<std::int64_t>(0, -held);
    inventory->ModifySC(given, {}, true);
    return given;
}

int ExpansionManager::GetCurrentHCChopCost(int offset, bool includeBuff) const {
    const PlayerInventory* inventory = _playerInventory.get();
    if (inventory == nullptr) return NoExpansionCost;
    return inventory->ConvertSCtoHCbyProgression(GetCurrentSCChopCost(offset, includeBuff), true);
}

int ExpansionManager::GetExpansionCost(int index) const {
    // A plain look into the list: neither the chops made nor the buff matter, and an index outside
    // it gives no cost without a warning.
    if (index < 0 || index >= static_cast<int>(_expansionCosts.size())) return NoExpansionCost;
    return _expansionCosts[static_cast<std::size_t>(index)];
}

bool ExpansionManager::HCChopAvailable() const {
    // Only opened primary rooms count, including those restored from the save. Secondary and
    // special rooms never enter this list.
    return VerrinConstants::ExpansionHCChopEnabled &&
           static_cast<int>(_openPrimaryRooms.size()) >= VerrinConstants::ExpansionHCChopClearsUnlock;
}

std::int64_t ExpansionManager::SoftCurrency() const {
    const PlayerInventory* inventory = _playerInventory.get();
    return inventory != nullptr ? inventory->GetSC() : 0;
}

std::int64_t ExpansionManager::HardCurrency() const {
    const PlayerInventory* inventory = _playerInventory.get();
    return inventory != nullptr ? inventory->GetHC() : 0;
}

bool ExpansionManager::GetCanAffordAExpansionChop() const {
    // Soft currency is tried first; hard currency counts only once that way of chopping is
    // available.
    if (SoftCurrency() >= GetCurrentSCChopCost(0, true)) return true;
    return HCChopAvailable() && HardCurrency() >= GetCurrentHCChopCost(0, true);
}

void ExpansionManager::OnCurrencyChanged(std::string, int) {
    // The message's arguments are ignored and both balances are read afresh, so a change of either
    // currency gives a full answer.
    const bool softPays = SoftCurrency() >= GetCurrentSCChopCost(0, true);
    const bool can = softPays || (HCChopAvailable() && HardCurrency() >= GetCurrentHCChopCost(0, true));
    const bool before = _canAffordExpansion;
    // Stored before the listeners are told, so a currency change made by one of them is compared
    // with the new state.
    _canAffordExpansion = can;
    // Silent only while chopping stays out of reach. Losing the ability is reported once, and
    // while it is affordable each change is reported, since the currency that pays may have
    // switched.
    if (before || can) OnChopAffordStatusChanged(softPays);
}

// ---- Opening ----

void ExpansionManager::SetExpansionOpen(const std::string& roomID, bool increment) {
    ExpansionDataItem* item = Find(roomID);
    if (item == nullptr || item->_isOpen) return;
    // Set before any callback runs, so a nested call for the same room returns at the test above.
    item->_isOpen = true;
    // A secondary room is only marked here. The rest of its opening happens in
    // SetSecondaryExpansionOpen, when its primary opens.
    if (!item->_primary) return;
    // Copies: the steps below may run callbacks that reach the records.
    const int set = item->_set;
    const int order = item->_order;
    if (increment) MessagePost<>::Instance().Broadcast(MessageIDs::Goal_OpenExpansion);
    std::erase(_activeOrderMarkers, roomID);

    for (const std::string& other : GetRoomIDsForExpansionOrderSet(set, order)) {
        // Also one the save already opened: its saved chops are then taken off the price index here.
        const ExpansionDataItem* secondary = GetOrderForExpansion(other);
        if (secondary != nullptr && !secondary->_primary) SetSecondaryExpansionOpen(other);
    }

    // A missing order + 1 counts as the end of the set, so the orders in a set must run without
    // gaps.
    const std::vector<std::string> next = GetRoomIDsForExpansionOrderSet(set, order + 1);
    if (!next.empty()) {
        Activate(next.front());
    } else if (set == 1) {
        // The end of set 1 activates the first room of every later set at once, and each set then
        // advances on its own. The end of any other set activates nothing.
        for (int s = 2; s <= _maxSet; ++s) {
            const std::vector<std::string> first = GetRoomIDsForExpansionOrderSet(s, 1);
            if (!first.empty()) Activate(first.front());
        }
    }

    RefreshActiveExpansions();
    RoomOpenedHandler(roomID);
    // Comes last, so subscribers find the next rooms active and this one already in the lists of
    // open rooms.
    OnExpansionCleared(roomID);
}

void ExpansionManager::Activate(const std::string& roomID) {
    _activeOrderMarkers.push_back(roomID);
}

void ExpansionManager::RefreshActiveExpansions() {
    // A copy: a refresh may open or close what is active.
    const std::vector<std::string> active = _activeOrderMarkers;
    for (const std::string& roomID : active) RunRefreshAction(roomID);
}

void ExpansionManager::RunRefreshAction(const std::string& roomID) {
    auto found = _expansionRefreshActions.find(roomID);
    if (found == _expansionRefreshActions.end()) return;
    // A copy: the action may remove itself.
    const Action action = found->second;
    action();
}

void ExpansionManager::SetSecondaryExpansionOpen(const std::string& roomID) {
    PlayerInventory* inventory = Inventory();
    // A room the save already holds chops for must not be credited again.
    if (inventory != nullptr && inventory->GetNumChopsForRoomID(roomID) == 0)
        inventory->IncrementExpansionChops(roomID, VerrinConstants::MAX_CHOPS);
    // Added in both cases. For a newly opened room it balances the chops just recorded, so the
    // next price doesn't move; for a saved room it restores the deduction, which starts from 0
    // after a clean-up.
    _secondaryChops += VerrinConstants::MAX_CHOPS;
    if (ExpansionDataItem* item = Find(roomID)) item->_isOpen = true;
    RoomOpenedHandler(roomID);
}

void ExpansionManager::RoomOpenedHandler(const std::string& roomID) {
    if (auto found = _expansionTriggers.find(roomID); found != _expansionTriggers.end()) {
        // Copied because a trigger may add further triggers for the same room.
        const std::vector<Action> triggers = found->second;
        for (const Action& trigger : triggers) trigger();
    }
    const ExpansionDataItem* item = GetOrderForExpansion(roomID);
    if (item != nullptr && !item->_isSpecial) {
        // Read before the refresh action runs, since that action may change the records behind the
        // pointer.
        const bool primary = item->_primary;
        RunRefreshAction(roomID);
        if (primary) _openPrimaryRooms.push_back(roomID);
    }
    // Special and secondary rooms are listed here as well, unlike in _openPrimaryRooms.
    _openRooms.push_back(roomID);

    if (auto found = _expansionFillers.find(roomID); found != _expansionFillers.end()) {
        for (const eng::Ref<MapItem>& ref : found->second) {
            MapItem* filler = ref.get();
            // The filler may be gone, or already hidden because a neighbouring room that shares it
            // opened earlier.
            if (filler == nullptr || !filler->sceneObject().activeInHierarchy()) continue;
            if (VerrinConstants::expansionFadeDuration > 0.0f)
                filler->FadeOutSprite(VerrinConstants::expansionFadeDuration);
            else
                filler->sceneObject().setActive(false);
        }
    }

    // Broadcast after the lists and fillers are updated, so listeners see the room as open.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnRoomOpened);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnExpansionOpened, roomID);
}

// ---- Clean-up ----

void ExpansionManager::StopListening() {
    // May be called repeatedly: CleanupManager and the destructor both do. The flag also lets a
    // later SortExpansionObjects listen again.
    if (!_listening) return;
    MessagePost<std::string, int>::Instance().Unlisten(MessageIDs::OnCurrencyChanged,
                                                       eng::bind(this, &ExpansionManager::OnCurrencyChanged));
    _listening = false;
}

void ExpansionManager::CleanupManager() {
    StopListening();
    _unsortedExpansionFillers.clear();
    _unsortedExpansionOrderMarkers.clear();
    _expansionTriggers.clear();
    _expansionFillers.clear();
    _expansionOrderMarkers.clear();
    _markerOrder.clear();
    _expansionRefreshActions.clear();
    _activeOrderMarkers.clear();
    // Emptied so that the next sort reads the costs again. The managers given to Init are kept, so
    // loading can start over without another Init.
    _expansionCosts.clear();
    _openRooms.clear();
    _openPrimaryRooms.clear();
    // Subscribers to both events are dropped and have to subscribe again after a clean-up.
    OnExpansionCleared.clear();
    OnChopAffordStatusChanged.clear();
    // Has to be reset together with the records, because replaying a save adds the secondary chops
    // anew. A leftover count would be deducted twice and shift each price towards the start of the
    // list.
    _secondaryChops = 0;
    _maxSet = 0;
    _canAffordExpansion = false;
}

}  // namespace VerrinGamePlatform::Managers
