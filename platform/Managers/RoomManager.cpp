/*
 * Turns map markers into rooms and typed slots and tracks which entity sits in which slot. Init
 * and ManualStart supply the managers, the symbol lookup and the perch offsets; markers are then
 * collected, and AssignRoomIDsToSlots makes slots of them once the rooms are known. Opening a room
 * copies its slots into the active and empty lists, which the random and counting queries read,
 * while lookups by id read the per-type tables. The copies of a slot share one occupier list, so
 * seating an entity shows in all of them, but the empty lists must be updated separately.
 */
#include "platform/Managers/RoomManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/CLog.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Text/Format.h"
#include "engine/Text/NumberParsing.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IExpansionManager.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Data::SlotTypeName;
using Log = Quorrel::Groundwell::Log::CLog;

namespace {

// Lets GetAllSlotsOfType return a reference even when there is no list to refer to.
const RoomManager::SlotList& NoSlots() {
    static const RoomManager::SlotList none;
    return none;
}

// The record queries answer when nothing qualifies: every field zero or none, kind included.
Data::SlotDataItem ZeroRecord() {
    Data::SlotDataItem record;
    record._slotType = Data::SlotType::summonFlower;
    return record;
}

// Depth is left out. The result is a squared length, which orders distances correctly without a
// square root.
float SqrDistance2D(eng::Vector3 a, eng::Vector2 b) {
    return (eng::Vector2{a.x, a.y} - b).sqrMagnitude();
}

// The entry nearest to the point (squared 2D distance), the first on a tie; null for none.
template <class Range, class Accept>
const Data::SlotDataItem* Nearest(const Range& slots, eng::Vector2 point, Accept accept) {
    // Points into the searched range, so the range must outlive the result; the callers copy the
    // id or the record before they return.
    const Data::SlotDataItem* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Data::SlotDataItem& slot : slots) {
        if (!accept(slot)) continue;
        const float distance = SqrDistance2D(slot._position, point);
        // The null test takes the first accepted entry even when its distance does not compare
        // below infinity.
        if (best == nullptr || distance < bestDistance) {
            best = &slot;
            bestDistance = distance;
        }
    }
    return best;
}

// The list must not be empty, as the index is not checked. Callers test that before they draw.
const Data::SlotDataItem& RandomOf(const RoomManager::SlotList& slots) {
    return slots[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(slots.size())))];
}

// The kind names a perch record may carry. ManualStart fails on a name that is not listed here.
const std::vector<std::pair<std::string, Data::SlotType>>& PerchKindLookup() {
    using Data::SlotType;
    static const std::vector<std::pair<std::string, SlotType>> kinds = {{"moth", SlotType::moth},
                                                                        {"pupa", SlotType::pupa},
                                                                        {"leaf", SlotType::leaf},
                                                                        {"pollen", SlotType::pollen},
                                                                        {"mission", SlotType::mission}};
    return kinds;
}

// Scans in order and returns the first exact match as a pointer into the table, or null. The
// pointer holds only while the table is unchanged.
template <class Table>
const Data::SlotType* Lookup(const Table& table, const std::string& key) {
    for (const auto& [name, type] : table)
        if (name == key) return &type;
    return nullptr;
}

}  // namespace

// ---- Room ----

RoomManager::Room::Room(std::string roomID, int roomIDInteger, eng::Vector3 position)
    : RoomID(std::move(roomID)),
      RoomIDInteger(roomIDInteger),
      Position3D(position),
      Position2D{position.x, position.y} {}

// The list of a type is made with its first slot, so a null from GetSlotsOfType means the room has
// no slot of that type. The raw occupier pointer stays valid because the copy pushed into the list
// shares ownership of the occupiers.
void RoomManager::Room::AddSlot(const SlotDataItem& slot) {
    auto& list = slots[Index(slot._slotType)];
    if (!list) list.emplace();
    list->push_back(slot);
    occupierLists[Index(slot._slotType)].push_back(slot._occupiers.get());
}

const RoomManager::SlotList* RoomManager::Room::GetSlotsOfType(SlotType type) const {
    const auto& list = slots[Index(type)];
    return list ? &*list : nullptr;
}

int RoomManager::Room::GetOpenNeighboursCount() const {
    return static_cast<int>(
        std::count_if(neighbours.begin(), neighbours.end(), [](const Room* r) { return r->IsOpen; }));
}

// ---- Start-up ----

RoomManager::~RoomManager() {
    // Cancelled first, so a ManualStart still waiting for its perches ends instead of resuming on
    // a destroyed manager.
    _lifetime.cancel();
    if (_listening)
        MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnExpansionOpened,
                                                      eng::bind(this, &RoomManager::OnRoomOpenedHandle));
}

// Must run before rooms open. Until _listsMade is set, an opened room is only marked open and its
// slots are not listed, and a second opening message for it is turned away. A later call empties
// the lists of the rooms already open.
void RoomManager::Init(PerchTable* perchDatabase, EntityManager* entityManager, IExpansionManager* expansionManager,
                       Gatewise::CoroutineManager* coroutineManager) {
    _perchDatabase = perchDatabase;
    _entityManager = entityManager;
    _expansionManager = expansionManager;
    _coroutineManager = coroutineManager;
    for (SlotList& list : _activeSlots) list.clear();
    for (SlotList& list : _emptySlots) list.clear();
    _listsMade = true;
}

// Several symbols may share a slot type: three branches and the bird marker all give moth slots.
// The table has the form ManualStart takes, and a marker whose symbol is not in the lookup makes
// no slot.
const std::vector<std::pair<std::string, Data::SlotType>>& RoomManager::GameSymbolLookup() {
    static const std::vector<std::pair<std::string, SlotType>> lookup = {
        {"Moss", SlotType::egg},
        {"Incubator", SlotType::egg},
        {"FlowerSpot", SlotType::pollenFlower},
        {"PerchMarkerBird", SlotType::moth},
        {"PetalSpawn", SlotType::petalSpawn},
        {"HiddenBugSpawn", SlotType::hiddenBug},
        {"Branch_01", SlotType::moth},
        {"Branch_02", SlotType::moth},
        {"Branch_03", SlotType::moth},
        {"BranchMission_01", SlotType::mission},
        {"FrogTreatSpawn", SlotType::frogFood},
        {"FrogHangout_Cage_Back", SlotType::frogCage},
        {"FrogHangout_Background", SlotType::frogCage},
        {"HiddenBarkBugSpawn", SlotType::hiddenBug},
        {"DecorationMarker", SlotType::decoration},
        {"GiftBoxSpawn", SlotType::gift},
        {"AttractFlowerSpawn", SlotType::summonFlower},
    };
    return lookup;
}

// Never returns. Callers rely on that and use the number or room they have just tested without a
// further check.
void RoomManager::Fail(const std::string& message) {
    Log::LogError("[RoomManager] " + message);
    throw eng::InvalidOperationException(message);
}

// Loads the perches, groups them by marker and kind, and then starts listening for opened rooms.
// The work sits in a coroutine lambda that captures nothing: captures would live in the lambda
// object, which is gone when this method returns, while parameters are kept in the coroutine's own
// frame.
eng::Task<> RoomManager::ManualStart(std::vector<std::pair<std::string, SlotType>> symbolLookup,
                                     eng::CancelToken cancellationToken) {
    auto start = [](RoomManager& self, std::vector<std::pair<std::string, SlotType>> lookup,
                    eng::CancelToken token) -> eng::Task<> {
        self._symbolToSlotLookup = std::move(lookup);
        PerchTable::ItemList perches;
        if (self._perchDatabase != nullptr) perches = co_await self._perchDatabase->GetAllItems(token);
        // The wait may have outlasted the caller's interest. Leaving here records no perch and
        // registers no listener.
        if (token.isCancellationRequested()) co_return;
        for (const auto& perch : perches) {
            if (!perch) continue;
            const SlotType* kind = Lookup(PerchKindLookup(), perch->slotID);
            if (kind == nullptr)
                Fail("The perch " + perch->ID() + " of the marker " + perch->markerID +
                     " has the unknown kind \"" + perch->slotID + "\"");
            // Perches are grouped by marker symbol, then by kind in the order the kinds first
            // appear.
            PerchKinds& kinds = self._branchOffsets[perch->markerID];
            auto entry =
                std::find_if(kinds.begin(), kinds.end(), [kind](const auto& k) { return k.first == *kind; });
            if (entry == kinds.end()) entry = kinds.insert(kinds.end(), {*kind, {}});
            // The position in this list becomes the number in the slot id, so the order of the
            // perch records decides the ids: moving a record would make a saved id point to a
            // different perch.
            entry->second.push_back(perch);
        }
        // A second start must not register the handler twice.
        if (!self._listening) {
            MessagePost<std::string>::Instance().Listen(MessageIDs::OnExpansionOpened,
                                                        eng::bind(&self, &RoomManager::OnRoomOpenedHandle));
            self._listening = true;
        }
    };
    eng::Task<> task = start(*this, std::move(symbolLookup), std::move(cancellationToken));
    // The coroutine holds a reference to this manager, so it is tied to the manager's lifetime as
    // well as to the caller's token.
    task.endWith(_lifetime.token());
    return task;
}

// Keeps a marker for AssignRoomIDsToSlots if its symbol has a slot type, so the symbol lookup has
// to be filled before markers arrive. That later step reads the type without a null check and
// depends on this filter.
void RoomManager::CheckAddMapDataItemSlot(const Data::MapDataItem& data, const MapItem* item) {
    if (Lookup(_symbolToSlotLookup, data.SymbolID) == nullptr) return;
    eng::SceneObject* object = item != nullptr && item->attachedToObject ? &item->sceneObject() : nullptr;
    unprocessedMapItems.push_back({data, object});
}

// Strips one leading g, so "g12" becomes room 12, while the room keeps the full text as its
// RoomID. Text that is not a plain number, a signed number or a repeated one stops the load with
// an exception.
void RoomManager::AddRoomMarker(const std::string& guid, eng::Vector3 position) {
    std::string trimmed = guid;
    if (!trimmed.empty() && trimmed.front() == 'g') trimmed.erase(0, 1);
    const auto number = trimmed.empty() || trimmed.front() == '+' || trimmed.front() == '-'
                            ? std::nullopt
                            : eng::tryParseInt(trimmed, eng::NumberStyles::None);
    if (!number) Fail("The room marker \"" + guid + "\" has no room id");
    if (_roomMap.count(*number) != 0) Fail("The room marker \"" + guid + "\" is repeated");
    // _rooms owns the room and the map holds a plain pointer. The pointer survives growth of the
    // vector because only the unique_ptr moves, not the room.
    _rooms.push_back(std::make_unique<Room>(guid, *number, position));
    _roomMap.emplace(*number, _rooms.back().get());
    _closedRoomIDs.push_back(*number);
}

// With bounds, the position is moved by half the sprite's world size: a marker at (10, 4) with a
// sprite 6 wide and 2 high gives (13, 5). Without an object or a sprite the saved position is
// returned as it is.
eng::Vector3 RoomManager::GetCenterPositionOfMapItem(const Data::MapDataItem& data,
                                                     const eng::SceneObject* item, bool useBounds) {
    eng::Vector3 centre{data.XPos, data.YPos, data.ZPos};
    if (useBounds && item != nullptr)
        if (const auto* renderer = item->getComponent<eng::SpriteRenderer>()) {
            const eng::Rect bounds = renderer->worldBounds();
            centre.x += bounds.width / 2.0f;
            centre.y += bounds.height / 2.0f;
        }
    return centre;
}

// Puts one copy of the slot into the table of its type and another into its room. An id has to be
// unique only within a type, since each type has its own table.
void RoomManager::AddSlot(const KeptMapItem& kept, eng::Vector3 position, float rotation, int roomID,
                          SlotType type, std::string slotID, int xScale, int priority) {
    Room* room = GetRoom(roomID);
    if (room == nullptr) Fail("The slot " + slotID + " of the marker " + kept.data.GUID + " has no room");
    auto& table = slotOccupiers[Index(type)];
    if (!table) table.emplace();
    // A second marker of the id would list the slot twice in its rooms, and so in the empty slots: the
    // first stays, the map's fault is told.
    if (table->index.contains(slotID)) {
        Log::LogError("[RoomManager] The slot " + slotID + " of the marker " + kept.data.GUID +
                      " is repeated: the first is kept");
        return;
    }
    // The occupier list made here is the one shared by the later copies of this slot.
    SlotDataItem slot(position, rotation, kept.data.SymbolID, room->RoomID, roomID, type, slotID, xScale,
                      priority, std::make_shared<SlotDataItem::Occupiers>());
    // The index is taken before the push, so the current size is the position the slot is about to
    // get.
    table->index.emplace(slotID, table->items.size());
    table->items.push_back(slot);
    room->AddSlot(slot);
}

// Makes the kept markers into slots. Rooms and perch offsets must be in place first. A second run
// over the same markers adds nothing and logs the slots as repeated.
void RoomManager::AssignRoomIDsToSlots(bool useBounds) {
    for (const KeptMapItem& kept : unprocessedMapItems) {
        const Data::MapDataItem& data = kept.data;
        const eng::SceneObject* item = kept.item.get();
        // A live object's scale wins over the saved one; the object may be missing, and then the
        // map data serves.
        const float scaleX = item != nullptr ? item->transform().localScale().x : data.scaleX;
        // Cut toward zero, so -1.5 gives -1. A negative value means the marker is mirrored.
        const int s = static_cast<int>(std::trunc(scaleX));
        float e = 0.0f;
        if (item != nullptr)
            if (const auto* renderer = item->getComponent<eng::SpriteRenderer>())
                e = renderer->worldBounds().width / 2.0f;
        const SlotType type = *Lookup(_symbolToSlotLookup, data.SymbolID);
        const eng::Vector3 c = GetCenterPositionOfMapItem(data, item, useBounds);
        const float r = data.rotation;
        const int markerRoom = GetNearestRoomToPointInt(c);
        // Room 0 stands for no room found.
        if (markerRoom == 0) Fail("The slot marker " + data.GUID + " has no room");

        const auto perches = _branchOffsets.find(data.SymbolID);
        if (perches == _branchOffsets.end()) {
            AddSlot(kept, c, r, markerRoom, type, data.GUID, s, 0);
            continue;
        }
        const PerchKinds& kinds = perches->second;
        // A marker with perches gets a slot of its own only when none of them has the marker's own
        // type. A moth marker with moth perches is replaced by them; one with only leaf perches
        // keeps a moth slot under its bare GUID as well.
        if (std::none_of(kinds.begin(), kinds.end(), [type](const auto& k) { return k.first == type; }))
            AddSlot(kept, c, r, markerRoom, type, data.GUID, s, 0);
        const float radians = r * std::numbers::pi_v<float> / 180.0f;
        const float cosR = std::cos(radians);
        const float sinR = std::sin(radians);
        for (const auto& [kind, list] : kinds) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Data::PerchItem& perch = *list[i];
                const eng::Vector3 offset = perch.GetPos();
                // A mirrored marker reflects the offset about a line half a sprite width to the
                // left of the centre: an offset of 2 with a half width of 3 becomes -2 - 6 = -8.
                // This comes before the rotation, which works on the mirrored offset.
                const float ox = s < 0 ? -offset.x - 2.0f * e : offset.x;
                // Turns the offset by the marker's angle and adds it to the centre. At 90 degrees
                // an offset of (1, 0) becomes (0, 1).
                const eng::Vector3 spot{c.x + (cosR * ox - sinR * offset.y),
                                        c.y + (sinR * ox + cosR * offset.y), c.z + offset.z};
                // On an unturned marker each perch goes to the room nearest to itself, which may
                // differ from the marker's room. On a turned marker all perches stay in the
                // marker's room.
                const int room = r == 0.0f || r == 360.0f ? GetNearestRoomToPointInt(spot) : markerRoom;
                // The number restarts for each kind, so a marker's first moth perch and first leaf
                // perch are both "GUID-0". They do not clash, because ids are looked up per type.
                AddSlot(kept, spot, r, room, kind, eng::format("{0}-{1}", data.GUID, static_cast<int>(i)),
                        s * perch.xScale, perch.priority);
            }
        }
    }
}

// Marks the room open, adds it to the route finder over open rooms and lists its slots. The test
// for an already open room matters: the active lists are appended to without a check for
// duplicates, so a repeated message would list the slots twice.
void RoomManager::OnRoomOpenedHandle(std::string roomIDstring) {
    const int id = ConvertRoomIDtoInteger(roomIDstring);
    Room* room = GetRoom(id);
    if (room == nullptr || room->IsOpen) {
        Log::LogWarning("[RoomManager] The room " + roomIDstring +
                        (room == nullptr ? " is not on the map" : " is already open"));
        return;
    }
    _openRoomIDs.push_back(id);
    _openRooms.push_back(room);
    _closedRoomIDs.erase(std::remove(_closedRoomIDs.begin(), _closedRoomIDs.end(), id), _closedRoomIDs.end());
    room->IsOpen = true;

    // A finder made now is made over the open rooms, this one included.
    if (_pathFinderOpen)
        _pathFinderOpen->AddOpenNodeToNodeMap({room->RoomIDInteger, room->Position2D});
    else
        Finder(_pathFinderOpen, &_openRoomIDs);

    if (!_listsMade) return;
    for (int t = 0; t < Data::SlotTypeCount; ++t) {
        const SlotList* slots = room->GetSlotsOfType(static_cast<SlotType>(t));
        if (slots == nullptr) continue;
        for (const SlotDataItem& slot : *slots) {
            _activeSlots[static_cast<std::size_t>(t)].push_back(slot);
            // An entity may have been seated while the room was closed; such a slot becomes active
            // but is not offered as empty.
            if (!slot.Occupied()) ListAsEmpty(slot);
        }
    }
}

// Returns the manager to a state without a map. The pointers passed to Init are kept, but the slot
// lists answer as empty until Init runs again.
void RoomManager::CleanupManager() {
    if (_listening) {
        MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnExpansionOpened,
                                                      eng::bind(this, &RoomManager::OnRoomOpenedHandle));
        // Cleared so that a later ManualStart listens again and the destructor does not unregister
        // a second time.
        _listening = false;
    }
    _outerWallMap.clear();
    _outerWallArray.clear();
    _innerWallMaps.clear();
    _innerWallArrays.clear();
    for (auto& table : slotOccupiers) table.reset();
    unprocessedMapItems.clear();
    _symbolToSlotLookup.clear();
    _branchOffsets.clear();
    _wispBabySlots.clear();
    // The map and _openRooms hold plain pointers to the rooms that _rooms owns, so they are all
    // emptied together.
    _roomMap.clear();
    _rooms.clear();
    _openRoomIDs.clear();
    _openRooms.clear();
    _closedRoomIDs.clear();
    _gridPositions.clear();
    _gridRoomLookup.clear();
    missionSlotID.reset();
    _incubatorEggSlotID.reset();
    _missionRoomIdStrings.reset();
    _missionRoomIdInts.reset();
    _outerWalls.reset();
    _innerWalls.emplace();
    _expansionWalls.emplace();
    closedRoomsCount = 0;
    _missionBirdRoomID = 0;
    _incubatorRoomID = 0;
    for (SlotList& list : _activeSlots) list.clear();
    for (SlotList& list : _emptySlots) list.clear();
    _listsMade = false;
}

// ---- Rooms ----

RoomManager::Room* RoomManager::GetRoom(int roomID) const {
    auto found = _roomMap.find(roomID);
    return found == _roomMap.end() ? nullptr : found->second;
}

// An id without a room counts as closed.
bool RoomManager::IsRoomOpen(int roomID) const {
    const Room* room = GetRoom(roomID);
    return room != nullptr && room->IsOpen;
}

// Strips every g from both ends, so "g12" and "12" both give 12 and "gg7g" gives 7. Unlike
// AddRoomMarker it does not throw: text that fails to parse is logged and gives 0, which callers
// treat as no room.
int RoomManager::ConvertRoomIDtoInteger(const std::string& roomID) {
    const auto first = roomID.find_first_not_of('g');
    const std::string trimmed = first == std::string::npos
                                    ? std::string()
                                    : roomID.substr(first, roomID.find_last_not_of('g') - first + 1);
    if (const auto number = eng::tryParseInt(trimmed)) return *number;
    Log::Log("tried to parse " + roomID + " But failed. Trimmed = " + trimmed);
    return 0;
}

std::string RoomManager::ConvertRoomIDtoString(int roomID) {
    return "g" + std::to_string(roomID);
}

// Asked of the expansion manager once and kept until CleanupManager. An empty answer is kept too,
// so the expansion manager must be set by Init before the first call. The text and number lists
// are filled side by side and match by position.
std::vector<std::string> RoomManager::GetMissionRoomIDs() {
    if (!_missionRoomIdStrings) {
        _missionRoomIdStrings.emplace();
        _missionRoomIdInts.emplace();
        if (_expansionManager != nullptr)
            for (const std::string& id :
                 _expansionManager->GetSpecialExpansionRoomIDs(VerrinConstants::missionExpansionKeys()[0])) {
                _missionRoomIdStrings->push_back(id);
                _missionRoomIdInts->push_back(ConvertRoomIDtoInteger(id));
            }
    }
    return *_missionRoomIdStrings;
}

std::vector<int> RoomManager::GetMissionRoomIDsInt() {
    // Called only to fill both lists; the returned copy is not used.
    GetMissionRoomIDs();
    return *_missionRoomIdInts;
}

void RoomManager::PrintOpenRoomMap() const {
    for (int id : _openRoomIDs) {
        const Room* room = GetRoom(id);
        if (room == nullptr) continue;
        std::string text =
            eng::format("{0} : ({1:F2}, {2:F2})\n", room->RoomID, room->Position2D.x, room->Position2D.y);
        for (int t = 0; t < Data::SlotTypeCount; ++t) {
            const SlotList* slots = room->GetSlotsOfType(static_cast<SlotType>(t));
            if (slots == nullptr) continue;
            text += eng::format("SlotType: {0}: Count: {1}\n", SlotTypeName(static_cast<SlotType>(t)),
                                static_cast<int>(slots->size()));
            for (const SlotDataItem& slot : *slots) {
                text += eng::format("     SlotID: {0}: Occupied: {1}\n", slot._slotID,
                                    slot.Occupied() ? "True" : "False");
                if (!slot.Occupied()) continue;
                text += "        Occupier info:\n";
                for (const auto& occupier : *slot._occupiers) {
                    // The handle may no longer lead to an entity; type and GUID are then printed
                    // as blanks.
                    const Entities::GameEntity* entity = occupier.get();
                    text += "            - Type: " + (entity ? TypeOf(*entity) : std::string()) + "\n";
                    text +=
                        "            - GUID: " + (entity ? entity->data.GUID.value_or("") : std::string()) +
                        "\n";
                }
            }
        }
        Log::Log(text);
    }
}

// ---- Slot tables ----

const RoomManager::SlotTable* RoomManager::TableOf(SlotType type) const {
    // Null both for a type outside the range and for a type that has had no slot yet.
    if (Index(type) >= slotOccupiers.size()) return nullptr;
    const auto& table = slotOccupiers[Index(type)];
    return table ? &*table : nullptr;
}

// Covers closed rooms as well. The pointer leads into the table's vector, so a slot added to that
// table later may invalidate it.
const Data::SlotDataItem* RoomManager::FindSlot(SlotType type, const std::string& slotID) const {
    const SlotTable* table = TableOf(type);
    if (table == nullptr) return nullptr;
    auto found = table->index.find(slotID);
    return found == table->index.end() ? nullptr : &table->items[found->second];
}

Data::SlotDataItem* RoomManager::FindSlot(SlotType type, const std::string& slotID) {
    // The cast only removes a const that was added on this line; the manager itself is not const
    // in this overload.
    return const_cast<SlotDataItem*>(std::as_const(*this).FindSlot(type, slotID));
}

// Despite the word all, the lists cover only rooms that have been opened. The result refers to the
// live list, so seating or removing an entity while walking it changes it underneath the loop.
const RoomManager::SlotList& RoomManager::GetAllSlotsOfType(SlotType type, bool empty) const {
    if (!_listsMade || Index(type) >= _activeSlots.size()) return NoSlots();
    return empty ? _emptySlots[Index(type)] : _activeSlots[Index(type)];
}

int RoomManager::GetNumberOfSlotsByType(SlotType type, bool empty) const {
    return static_cast<int>(GetAllSlotsOfType(type, empty).size());
}

bool RoomManager::IsSlotAvailableForType(SlotType type) const {
    return !GetAllSlotsOfType(type, true).empty();
}

// Returns a copy, or a default record when the id is unknown.
Data::SlotDataItem RoomManager::GetSlotData(SlotType type, const std::string& slotID) const {
    const SlotDataItem* slot = FindSlot(type, slotID);
    return slot != nullptr ? *slot : SlotDataItem();
}

std::vector<Data::SlotDataItem> RoomManager::GetSlotsOfTypeFromRoomID(const std::string& roomID,
                                                                      SlotType type,
                                                                      bool ignoreIncubatorEggSlot) const {
    if (roomID.empty()) return {};
    return GetSlotsOfTypeFromRoomID(ConvertRoomIDtoInteger(roomID), type, ignoreIncubatorEggSlot);
}

// Reads the room directly, so it answers for a closed room too.
std::vector<Data::SlotDataItem> RoomManager::GetSlotsOfTypeFromRoomID(int roomID, SlotType type, bool) const {
    const Room* room = GetRoom(roomID);
    const SlotList* slots = room != nullptr ? room->GetSlotsOfType(type) : nullptr;
    return slots != nullptr ? *slots : SlotList();
}

// ---- Occupancy ----

void RoomManager::ListAsEmpty(const SlotDataItem& slot) {
    SlotList& empty = _emptySlots[Index(slot._slotType)];
    if (std::find(empty.begin(), empty.end(), slot) == empty.end()) empty.push_back(slot);
}

// The slot may be absent from the empty list, for instance when its room is closed or it already
// had an occupier; then nothing is erased.
void RoomManager::OnOccupierAdded(const SlotDataItem& slot) {
    if (!_listsMade) return;
    SlotList& empty = _emptySlots[Index(slot._slotType)];
    if (auto found = std::find(empty.begin(), empty.end(), slot); found != empty.end()) empty.erase(found);
}

void RoomManager::OnOccupierRemoved(const SlotDataItem& slot) {
    // A closed room's slot is listed when its room opens, so it is never offered before, nor twice after.
    if (!_listsMade || slot.Occupied() || !IsRoomOpen(slot._roomIDInt)) return;
    ListAsEmpty(slot);
}

std::string RoomManager::TypeOf(const Entities::GameEntity& entity) {
    return entity.data.entityType.value_or("");
}

eng::Vector2 RoomManager::SavedPosition2D(const Entities::GameEntity& entity) {
    const auto pos = entity.data.GetPos();
    return {pos[0], pos[1]};
}

// Seats the entity in the given slot or, without an id, in the slot nearest to its saved position,
// whether or not that slot is taken or its room open. Returns the slot's id, or an empty string
// when no slot was found.
std::string RoomManager::PlaceEntityInSlot(Entities::GameEntity& entity, SlotType type,
                                           std::optional<std::string> slotID, bool ignoreIncubatorEggSlot) {
    const std::string id = slotID ? *slotID
                                  : GetNearestSlotIDOfTypeToPoint(type, SavedPosition2D(entity), false, false,
                                                                  ignoreIncubatorEggSlot);
    SlotDataItem* slot = id.empty() ? nullptr : FindSlot(type, id);
    // A saved slot id the tables lack (an older map) is a slot not found: the record stays as saved.
    if (slot == nullptr) {
        Log::LogFormat("Couldn't find slot:{0} for entityType:{1}", SlotTypeName(type), TypeOf(entity));
        return std::string();
    }
    // Seating the same entity again changes nothing, so it cannot be listed twice as an occupier.
    if (slot->HasOccupier(&entity)) return id;
    slot->AddOccupier(&entity);
    OnOccupierAdded(*slot);
    entity.SetSlotInformation(type, id);
    return id;
}

// Returns the slot's id even when the entity was not in it; an empty string means only that the
// slot was not found.
std::string RoomManager::TakeEntityOutOfSlot(Entities::GameEntity& entity, SlotType type,
                                             const std::string& slotID) {
    SlotDataItem* slot = slotID.empty() ? nullptr : FindSlot(type, slotID);
    if (slot == nullptr) {
        Log::LogFormat("tried to empty slot Couldn't find slot:{0} for entityType:{1}", SlotTypeName(type),
                       TypeOf(entity));
        return std::string();
    }
    if (slot->HasOccupier(&entity)) {
        // The occupier goes first, because OnOccupierRemoved lists the slot as empty only if
        // nobody is left in it.
        slot->RemoveOccupier(&entity);
        OnOccupierRemoved(*slot);
    }
    // Sent for the mission type whenever the slot exists, also when the entity was not sitting
    // there.
    if (type == SlotType::mission)
        MessagePost<>::Instance().Broadcast(MessageIDs::OnMissionPerchOccupierChanged);
    return slotID;
}

// Without an id the slot is the one nearest to the saved position, narrowed by the flags. If the
// entity does not sit there, no occupier is removed.
std::string RoomManager::RemoveEntityFromSlot(Entities::GameEntity& entity, SlotType type,
                                              std::optional<std::string> slotID, bool empty, bool openRoom,
                                              bool ignoreIncubatorEggSlot) {
    const std::string id = slotID ? *slotID
                                  : GetNearestSlotIDOfTypeToPoint(type, SavedPosition2D(entity), empty,
                                                                  openRoom, ignoreIncubatorEggSlot);
    return TakeEntityOutOfSlot(entity, type, id);
}

// Takes the entity out of the slot, the same as RemoveEntityFromSlot with an id; it does not
// merely look the entity up.
std::string RoomManager::GetEntityInSlot(Entities::GameEntity& entity, SlotType type,
                                         const std::string& slotID, bool, bool, bool) {
    return TakeEntityOutOfSlot(entity, type, slotID);
}

// False for every slot until SetIncubatorEggSlotID has found the incubator's egg slot.
bool RoomManager::IsIncubatorEggSlot(const SlotDataItem& slot) const {
    return _incubatorEggSlotID && slot._slotType == SlotType::egg && slot._slotID == *_incubatorEggSlotID;
}

void RoomManager::CheckPlaceEntityInIncubatorSlot(Entities::GameEntity& entity) {
    TryPlaceInIncubatorSlot(eng::Ref<Entities::GameEntity>(&entity));
}

// Tries again after a delay for as long as the incubator's slot is not assigned, and gives up if
// the entity or the manager is gone. Without a coroutine manager there is no further attempt.
void RoomManager::TryPlaceInIncubatorSlot(eng::Ref<Entities::GameEntity> ref) {
    Entities::GameEntity* entity = ref.get();
    if (entity == nullptr) return;
    if (!IsIncubatorSlotAssigned()) {
        // The retry holds the entity by handle and this manager by its lifetime cell: neither is
        // reached once gone.
        if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
            runner->RunActionAfterDelay(
                [alive = std::weak_ptr<int>(_alive), self = this, ref] {
                    if (!alive.expired()) self->TryPlaceInIncubatorSlot(ref);
                },
                1.0f, true);
        return;
    }
    const std::optional<SlotDataItem> slot = GetIncubatorEggSlot();
    // Seated in the incubator only when its slot is the egg slot the record stands nearest: a caterpillar
    // saved on a grow spot beside the incubator, within the seat's reach, goes back to its spot. Seated in
    // the incubator too, it would count as the incubator's and never get its leaf.
    const eng::Vector2 saved = SavedPosition2D(*entity);
    if (slot && SqrDistance2D(slot->_position, saved) < VerrinConstants::roomRadius() &&
        GetNearestSlotIDOfTypeToPoint(SlotType::egg, saved, false, false, false) == slot->_slotID) {
        PlaceEntityInSlot(*entity, SlotType::egg, slot->_slotID, false);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnIncubatorOnStartSpawn,
                                                       entity->data.GUID.value_or(""));
    } else {
        // No id is passed, so the nearest egg slot is looked up with the incubator's left out.
        PlaceEntityInSlot(*entity, SlotType::egg, std::nullopt, true);
    }
}

// ---- Slot queries ----

std::string RoomManager::GetNearestSlotIDOfTypeToPoint(SlotType type, eng::Vector2 point, bool empty,
                                                       bool openRoom, bool ignoreIncubatorEggSlot) const {
    const SlotTable* table = TableOf(type);
    if (table == nullptr) return std::string();
    // Searches the whole table, closed rooms included. Each flag only narrows the choice: with all
    // three false, an occupied slot in a closed room can be the answer.
    const SlotDataItem* best = Nearest(table->items, point, [&](const SlotDataItem& slot) {
        return !(type == SlotType::egg && ignoreIncubatorEggSlot && IsIncubatorEggSlot(slot)) &&
               !(openRoom && !IsRoomOpen(slot._roomIDInt)) && !(empty && slot.Occupied());
    });
    return best != nullptr ? best->_slotID : std::string();
}

Data::SlotDataItem RoomManager::GetNearestSlotOfTypeToPoint(SlotType type, eng::Vector3 point, bool empty,
                                                            bool openRoom,
                                                            bool ignoreIncubatorEggSlot) const {
    return GetSlotData(type, GetNearestSlotIDOfTypeToPoint(type, {point.x, point.y}, empty, openRoom,
                                                           ignoreIncubatorEggSlot));
}

// Falls back to all active slots when none is empty, so the result can be occupied and a caller
// that needs a free one has to check.
Data::SlotDataItem RoomManager::GetNearestEmptySlotOfTypeToPoint(SlotType type, eng::Vector2 point) const {
    const SlotList& empty = GetAllSlotsOfType(type, true);
    const SlotList& searched = empty.empty() ? GetAllSlotsOfType(type, false) : empty;
    const SlotDataItem* best = Nearest(searched, point, [](const SlotDataItem&) { return true; });
    return best != nullptr ? *best : SlotDataItem();
}

// Like the nearest search above, this draws from the occupied active slots when none is empty.
// Only a type with no active slot at all gives the default record.
Data::SlotDataItem RoomManager::GetRandomEmptySlotOfType(SlotType type) const {
    const SlotList& empty = GetAllSlotsOfType(type, true);
    if (!empty.empty()) return RandomOf(empty);
    const SlotList& active = GetAllSlotsOfType(type, false);
    if (!active.empty()) return RandomOf(active);
    Log::LogWarningFormat("WARNING No available slots for slotType ({0})", SlotTypeName(type));
    return SlotDataItem();
}

// A lower number is preferred. With a limit of 1 and empty slots of priorities 0, 1 and 3, the
// draw is between the first two; if only the slot of priority 3 is empty, that one is taken.
Data::SlotDataItem RoomManager::GetRandomEmptySlotOfTypeWithPriority(SlotType type, int maxPriority) const {
    const SlotList& empty = GetAllSlotsOfType(type, true);
    if (empty.empty()) return GetRandomEmptySlotOfType(type);
    SlotList preferred;
    SlotList others;
    for (const SlotDataItem& slot : empty)
        (slot._priority <= maxPriority ? preferred : others).push_back(slot);
    // At least one of the two lists has an entry here, since the empty list they were split from
    // was not empty.
    return RandomOf(preferred.empty() ? others : preferred);
}

// Stricter than the general search: there is no fallback to an occupied slot, and rooms that are
// home to a pupa are left out, as is the incubator's slot.
Data::SlotDataItem RoomManager::GetNearestEmptyEggSlot(eng::Vector2 point) const {
    const SlotTable* eggs = TableOf(SlotType::egg);
    if (eggs == nullptr) return ZeroRecord();
    // Collected once before the search, so the registry is not walked again for each slot.
    const std::unordered_set<int> pupaRooms = PupaRoomIDs();
    const SlotDataItem* best = Nearest(eggs->items, point, [&](const SlotDataItem& slot) {
        return !IsIncubatorEggSlot(slot) && IsRoomOpen(slot._roomIDInt) &&
               pupaRooms.count(slot._roomIDInt) == 0 && !slot.Occupied();
    });
    return best != nullptr ? *best : ZeroRecord();
}

std::vector<Data::SlotDataItem> RoomManager::GetEmptyEggSlots() const {
    const std::unordered_set<int> pupaRooms = PupaRoomIDs();
    std::vector<SlotDataItem> slots;
    for (const SlotDataItem& slot : GetAllSlotsOfType(SlotType::egg, true))
        if (!IsIncubatorEggSlot(slot) && pupaRooms.count(slot._roomIDInt) == 0) slots.push_back(slot);
    return slots;
}

// Empty minus all pupa slots is minus the occupied ones, so each occupied pupa slot takes one off
// the count of empty egg slots, and a free incubator slot takes off one more. With 6 empty egg
// slots and 3 of 4 pupa slots empty, that is 6 + 3 - 4 = 5, then 4 with the incubator free.
int RoomManager::GetEmptyEggSlotsCount() const {
    const std::optional<SlotDataItem> incubator = GetIncubatorEggSlot();
    return GetNumberOfSlotsByType(SlotType::egg, true) + GetNumberOfSlotsByType(SlotType::pupa, true) -
           GetNumberOfSlotsByType(SlotType::pupa, false) - (incubator && !incubator->Occupied() ? 1 : 0);
}

// Looks at the first egg slot and the first pupa slot of each open room and offers the pupa slot
// only when both are free. Further slots in the room are not considered.
Data::SlotDataItem RoomManager::GetNearestEmptyPupaSlot(eng::Vector2 point) const {
    std::vector<SlotDataItem> candidates;
    for (int id : _openRoomIDs) {
        const Room* room = GetRoom(id);
        const SlotList* eggs = room != nullptr ? room->GetSlotsOfType(SlotType::egg) : nullptr;
        const SlotList* pupae = room != nullptr ? room->GetSlotsOfType(SlotType::pupa) : nullptr;
        if (eggs == nullptr || pupae == nullptr || eggs->empty() || pupae->empty()) continue;
        if (!eggs->front().Occupied() && !pupae->front().Occupied()) candidates.push_back(pupae->front());
    }
    const SlotDataItem* best = Nearest(candidates, point, [](const SlotDataItem&) { return true; });
    return best != nullptr ? *best : ZeroRecord();
}

// Must run after the slots have been assigned. The room is the fixed one when the constant is 1 or
// more; otherwise it is the first room the registry reports for an incubator. A failure is logged
// and leaves the egg slot id as it was.
void RoomManager::SetIncubatorEggSlotID() {
    std::optional<std::string> roomID;
    if constexpr (VerrinConstants::INCUBATOR_ROOM_ID >= 1) {
        roomID = std::to_string(VerrinConstants::INCUBATOR_ROOM_ID);
    } else {
        roomID = IncubatorRoomID();
    }
    if (!roomID) {
        Log::LogError("[RoomManager] No room holds the incubator");
        return;
    }
    _incubatorRoomID = ConvertRoomIDtoInteger(*roomID);
    const Room* room = GetRoom(_incubatorRoomID);
    const SlotList* eggs = room != nullptr ? room->GetSlotsOfType(SlotType::egg) : nullptr;
    if (eggs == nullptr || eggs->empty()) {
        Log::LogError("[RoomManager] The incubator's room " + *roomID + " has no egg slot");
        return;
    }
    // Stored before the broadcast, so a listener that asks for the incubator's slot at once gets
    // it.
    _incubatorEggSlotID = eggs->front()._slotID;
    MessagePost<>::Instance().Broadcast(MessageIDs::OnIncubatorHasID);
    Log::Log("Incubator egg slot ID: " + *_incubatorEggSlotID + ", incubator room ID: " + *roomID + " >>>");
}

// With a fixed room the slot is read straight from that room, and a missing one gives a default
// record instead of none. Without a fixed room the answer is none until the id has been set.
std::optional<Data::SlotDataItem> RoomManager::GetIncubatorEggSlot() const {
    if constexpr (VerrinConstants::INCUBATOR_ROOM_ID >= 1) {
        const Room* room = GetRoom(VerrinConstants::INCUBATOR_ROOM_ID);
        const SlotList* eggs = room != nullptr ? room->GetSlotsOfType(SlotType::egg) : nullptr;
        return eggs != nullptr && !eggs->empty() ? eggs->front() : SlotDataItem();
    }
    if (!_incubatorEggSlotID) return std::nullopt;
    const SlotDataItem* slot = FindSlot(SlotType::egg, *_incubatorEggSlotID);
    return slot != nullptr ? std::optional<SlotDataItem>(*slot) : std::nullopt;
}

// The first mission slot in the table is chosen once and its id remembered until CleanupManager;
// an id already set is used as it is.
Data::SlotDataItem RoomManager::GetMissionSlot() {
    const SlotTable* table = TableOf(SlotType::mission);
    if (!missionSlotID && table != nullptr && !table->items.empty())
        missionSlotID = table->items.front()._slotID;
    return missionSlotID ? GetSlotData(SlotType::mission, *missionSlotID) : SlotDataItem();
}

// With no mission slot, the offset is added to the position of a default record.
eng::Vector3 RoomManager::GetMissionLaunchPadPos() {
    return GetMissionSlot()._position + VerrinConstants::MISSIONSLOT_LANDINGSPOT_OFFSET;
}

// Copied from the table on first use. While the copy is empty each call tries again, so asking
// before the slots exist does no lasting harm; once filled, it is not refreshed until
// CleanupManager.
const std::vector<Data::SlotDataItem>& RoomManager::GetWispBabySlots() {
    if (_wispBabySlots.empty())
        if (const SlotTable* table = TableOf(SlotType::wispBaby)) _wispBabySlots = table->items;
    return _wispBabySlots;
}

// ---- What the rooms ask of the registry ----

namespace {

int RoomOf(const Entities::GameEntity* entity) {
    // The choice between an optional and nullopt yields a temporary copy, which the const
    // reference keeps alive to the end of the function.
    const std::optional<std::string>& home = entity != nullptr ? entity->data.homeRoomID : std::nullopt;
    return home && !home->empty() ? RoomManager::ConvertRoomIDtoInteger(*home) : 0;
}

}  // namespace

// The rooms that pupae name as their home. A pupa without a usable home gives 0 and is left out,
// so room 0 never appears in the set.
std::unordered_set<int> RoomManager::PupaRoomIDs() const {
    std::unordered_set<int> rooms;
    if (_entityManager == nullptr) return rooms;
    for (const auto& [id, pupa] :
         _entityManager->GetEntitiesOfType(VerrinConstants::entityTypes()["TYPE_PUPA"], false))
        if (const int room = RoomOf(pupa); room != 0) rooms.insert(room);
    return rooms;
}

std::optional<std::string> RoomManager::IncubatorRoomID() const {
    if (_entityManager == nullptr) return std::nullopt;
    const auto rooms =
        _entityManager->GetRoomIDsContainingEntityOfType(VerrinConstants::entityTypes()["TYPE_INCUBATOR"]);
    return rooms.empty() ? std::nullopt : std::optional<std::string>(rooms.front());
}

// Remembers the room once one is found. A result of 0 is not remembered as final, so a bird that
// arrives later, or gains a home later, is still picked up by the next call.
int RoomManager::MissionBirdRoomID() {
    if (_missionBirdRoomID != 0 || _entityManager == nullptr) return _missionBirdRoomID;
    const std::string& bird = VerrinConstants::entityTypes()["TYPE_MISSIONBIRD"];
    // Asked at every butterfly's choice of a room: a garden without the bird answers without a walk.
    if (!_entityManager->HasEntityOfType(bird)) return _missionBirdRoomID;
    const auto birds = _entityManager->GetEntitiesOfTypeList(bird, true);
    if (!birds.empty()) _missionBirdRoomID = RoomOf(birds.front());
    return _missionBirdRoomID;
}

}  // namespace VerrinGamePlatform::Managers
