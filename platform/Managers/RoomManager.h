#pragma once
// The rooms of the garden and every slot in them. A room is the patch of the map around a room marker;
// rooms start closed and open one by one (message OnExpansionOpened) as the player clears the
// expansions over them, and never close again. A slot is one spot an entity can sit in, made from a
// slot marker of the map and from the perch rows, which add offset spots to a marker.
//
// Every placement goes through PlaceEntityInSlot and every removal through RemoveEntityFromSlot. The
// per-kind tables: every slot of the map (by id, in assignment order), the slots of the open rooms (the
// active lists, in the order rooms opened) and the free slots among them (the empty lists). A slot is
// on an empty list only while its room is open, and at most once, so one free slot is never offered
// to two entities.
//
// It also answers the world's questions about space (RoomManagerGeometry.cpp: nearest rooms, neighbours,
// wandering targets, the grid lookup, walls and fences) and routes of rooms (two PathFinder graphs: all
// rooms, and the open rooms, which grows as rooms open).
//
// One plain object per game scene, main thread only. It listens to the string bus from ManualStart on
// and stops listening at clean-up or when it goes; its start and its retries end when it goes.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Groundwell/Database/IDatabaseTable.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/PerchItem.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Data/SlotType.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/PathFinder.h"
#include "platform/Utilities/MathUtils.h"

namespace Gatewise {
class CoroutineManager;
}

namespace VerrinGamePlatform::Managers {

class EntityManager;
class IExpansionManager;
class MapItem;

class RoomManager : public IRoomManager {
public:
    using SlotDataItem = Data::SlotDataItem;
    using SlotType = Data::SlotType;
    using SlotList = std::vector<SlotDataItem>;
    using Polygon = Utilities::MathUtils::Polygon;
    using PerchTable = Quorrel::Groundwell::Data::IDatabaseTable<Data::PerchItem>;

    class Room {
    public:
        Room(std::string roomID, int roomIDInteger, eng::Vector3 position);

        std::string RoomID;
        int RoomIDInteger = 0;
        bool IsOpen = false;
        eng::Vector3 Position3D;
        eng::Vector2 Position2D;
        std::vector<Room*> neighbours;
        // One entry per slot kind; none until the first slot of the kind is added.
        std::array<std::optional<SlotList>, Data::SlotTypeCount> slots;
        // The occupier lists of those slots, side by side, so asking whether any is taken stays cheap.
        std::array<std::vector<const SlotDataItem::Occupiers*>, Data::SlotTypeCount> occupierLists;

        void AddSlot(const SlotDataItem& slot);
        // The live list, or null.
        const SlotList* GetSlotsOfType(SlotType type) const;

        void AddNeighbour(Room* room) { neighbours.push_back(room); }
        const std::vector<Room*>& GetNeighbours() const { return neighbours; }
        int GetOpenNeighboursCount() const;
    };

    // One point of a wall polygon: the marker it came from and where it stands.
    struct WallPoint {
        std::string id;
        float x = 0.0f;
        float y = 0.0f;
    };
    using WallPolygon = std::vector<WallPoint>;
    using WallMarkers = std::vector<std::pair<std::string, eng::Vector3>>;

    // The registry looks the rooms up at its first use, so the rooms can take it here.
    using Inject = eng::Deps<eng::Optional<PerchTable>, eng::Optional<EntityManager>,
                             eng::Optional<IExpansionManager>, eng::Optional<Gatewise::CoroutineManager>>;

    ~RoomManager() override;

    // ---- Start-up, in the order the game's start drives it ----
    // Without the perch rows no marker gets perches; without the shared runner a saved egg waiting for
    // the incubator's slot is not retried; without the entity registry the questions about its entities
    // (the incubator's room, the pupae's rooms, the mission bird's room) find nothing.
    void Init(PerchTable* perchDatabase, EntityManager* entityManager, IExpansionManager* expansionManager,
              Gatewise::CoroutineManager* coroutineManager);
    // The map's symbols that make slots, and their kinds, as the game hands them to ManualStart.
    static const std::vector<std::pair<std::string, SlotType>>& GameSymbolLookup();
    // Loads the perch rows and listens for rooms opening. A perch of an unknown kind is logged and ends
    // the start with an InvalidOperationException.
    eng::Task<> ManualStart(std::vector<std::pair<std::string, SlotType>> symbolLookup,
                            eng::CancelToken cancellationToken = {});
    // Keeps a map item whose symbol makes slots, with the item's object when it has one (without, the
    // record's scale stands for the object's and the marker has no width).
    void CheckAddMapDataItemSlot(const Data::MapDataItem& data, const MapItem* item);
    // A repeated or malformed id is logged and throws InvalidOperationException.
    void AddRoomMarker(const std::string& guid, eng::Vector3 position);
    void GenerateInitiateInfo();
    // A slot whose room cannot be found is logged and throws InvalidOperationException.
    void AssignRoomIDsToSlots(bool useBounds);
    void SetIncubatorEggSlotID();
    // Unknown or already open rooms are logged and left as they are.
    void OnRoomOpenedHandle(std::string roomIDstring);
    void CleanupManager();

    // ---- Rooms ----
    // The rooms in the order their markers came.
    const std::vector<std::unique_ptr<Room>>& GetRoomMap() const { return _rooms; }
    Room* GetRoom(int roomID) const;
    const std::vector<int>& GetOpenRoomIntIds() const { return _openRoomIDs; }
    const std::vector<int>& GetClosedRoomIntIds() const { return _closedRoomIDs; }
    // Strips leading and trailing letters g; a text that does not read logs and gives 0.
    static int ConvertRoomIDtoInteger(const std::string& roomID);
    static std::string ConvertRoomIDtoString(int roomID);
    std::vector<std::string> GetMissionRoomIDs();
    std::vector<int> GetMissionRoomIDsInt();
    static eng::Vector3 GetCenterPositionOfMapItem(const Data::MapDataItem& data,
                                                   const eng::SceneObject* item, bool useBounds);
    void PrintOpenRoomMap() const;

    // ---- Slot tables (lists are live) ----
    const SlotList& GetAllSlotsOfType(SlotType type, bool empty) const;
    int GetNumberOfSlotsByType(SlotType type, bool empty) const;
    bool IsSlotAvailableForType(SlotType type) const;
    // A copy of the record; the empty record when the tables lack it.
    SlotDataItem GetSlotData(SlotType type, const std::string& slotID) const override;
    std::vector<SlotDataItem> GetSlotsOfTypeFromRoomID(const std::string& roomID, SlotType type,
                                                       bool ignoreIncubatorEggSlot) const override;
    std::vector<SlotDataItem> GetSlotsOfTypeFromRoomID(int roomID, SlotType type,
                                                       bool ignoreIncubatorEggSlot) const;

    // ---- Occupancy ----
    // The slot id used; empty (logged) when none is found, the tables lack the id included.
    std::string PlaceEntityInSlot(Entities::GameEntity& entity, SlotType type,
                                  std::optional<std::string> slotID, bool ignoreIncubatorEggSlot);
    std::string RemoveEntityFromSlot(Entities::GameEntity& entity, SlotType type,
                                     std::optional<std::string> slotID, bool empty, bool openRoom,
                                     bool ignoreIncubatorEggSlot);
    std::string GetEntityInSlot(Entities::GameEntity& entity, SlotType type, const std::string& slotID,
                                bool empty, bool openRoom, bool ignoreIncubatorEggSlot);
    // Seats a saved egg, caterpillar or hard-currency entity in the incubator's egg slot when it was
    // saved close to it, else in the nearest other egg slot; waits (a retry a second) until the
    // incubator's slot is known.
    void CheckPlaceEntityInIncubatorSlot(Entities::GameEntity& entity);

    // ---- Slot queries ----
    std::string GetNearestSlotIDOfTypeToPoint(SlotType type, eng::Vector2 point, bool empty, bool openRoom,
                                              bool ignoreIncubatorEggSlot) const;
    SlotDataItem GetNearestSlotOfTypeToPoint(SlotType type, eng::Vector3 point, bool empty, bool openRoom,
                                             bool ignoreIncubatorEggSlot) const;
    SlotDataItem GetNearestEmptySlotOfTypeToPoint(SlotType type, eng::Vector2 point) const;
    SlotDataItem GetRandomEmptySlotOfType(SlotType type) const;
    SlotDataItem GetRandomEmptySlotOfTypeWithPriority(SlotType type, int maxPriority) const;
    SlotDataItem GetNearestEmptyEggSlot(eng::Vector2 point) const;
    std::vector<SlotDataItem> GetEmptyEggSlots() const;
    int GetEmptyEggSlotsCount() const;
    SlotDataItem GetNearestEmptyPupaSlot(eng::Vector2 point) const;
    bool IsIncubatorSlotAssigned() const { return _incubatorEggSlotID.has_value(); }
    std::optional<SlotDataItem> GetIncubatorEggSlot() const override;
    SlotDataItem GetMissionSlot();
    eng::Vector3 GetMissionLaunchPadPos();
    const std::vector<SlotDataItem>& GetWispBabySlots();

    // ---- Nearest rooms (distances compared squared; the first in order wins a tie) ----
    int GetNearestRoomToPointInt(eng::Vector3 point) const;
    std::string GetNearestRoomToPoint(eng::Vector3 point) const override;
    int GetNearestOpenRoomToPointInt(eng::Vector3 point) const;
    int GetNearestOpenRoomToPointInt(eng::Vector2 point) const;
    std::string GetNearestOpenRoomToPoint(eng::Vector3 point) const;
    // The rooms whose squared centre distance from the point is below `distance` (pass r² for r units).
    std::vector<std::string> GetRoomsWithinDistanceOfPoint(eng::Vector2 point, float distance) const;
    eng::Vector3 FindOpenRoomPoint(eng::Vector3 point) const;

    // ---- Neighbours and wandering ----
    bool AreNeighbours(int roomID1, int roomID2) const;
    std::vector<int> GetOpenNeighbours(int roomID) const;
    // A random open room, avoiding the rooms of occupied slots of the avoided kinds and the avoided ids
    // where it can, and never one of the excluded (occupied slots of those kinds, the ids, the
    // incubator's and the mission bird's rooms) unless every open room is excluded. Its centre with it.
    // With no open room at all: room 0 at the origin.
    std::pair<int, eng::Vector2> GetRandomLowPopRoom(const std::vector<SlotType>& slotTypesToAvoid,
                                                     const std::vector<SlotType>& slotTypesToExclude,
                                                     const std::vector<int>* roomIDsToExclude,
                                                     const std::vector<int>* roomIDsToAvoid);

    // ---- Grid lookup (lean: nothing in the game's start sets it up) ----
    static constexpr int GRID_SIZE = 50;
    // Cuts the world rectangle (centred on the origin) into 50 x 50 cells and gives each the room whose
    // circle touches it (the nearest of several). Runs once.
    void SetupGridRoomLookup(eng::Vector2 worldSize);
    int GetGridClosestRoomId(eng::Vector2 cellCentre) const;
    bool IsIntersecting(eng::Vector2 roomCentre, eng::Vector2 cellCentre) const;
    std::string GetGridKeyByPosition(eng::Vector2 point) const;
    int GetRoomId(eng::Vector2 point) const override;

    // ---- Walls and fences ----
    void AddOuterWallMarker(const std::string& guid, eng::Vector3 point);
    void AddInnerWallMarker(const std::string& wallID, const std::string& guid, eng::Vector3 point);
    static Polygon PointsOf(const WallPolygon& polygon);
    const WallPolygon& OuterWallArray() const { return _outerWallArray; }
    const std::vector<std::pair<std::string, WallPolygon>>& InnerWallArrays() const {
        return _innerWallArrays;
    }
    // A walk from the first marker to its nearest unused one, and so on.
    static WallPolygon GenerateWallPolygon(const WallMarkers& markers);
    void AddInnerWallArray(const std::string& key, WallPolygon polygon);
    void RemoveInnerWallArray(const std::string& key);
    Polygon GetOuterWallPositions() const;
    std::vector<Polygon> GetInnerWallPositions() const;
    std::vector<Polygon> GetExpansionWallPositions() const;
    const Polygon& GetOuterWalls();
    const std::vector<Polygon>& GetInnerWalls();
    // Rebuilt on the first request after the number of closed rooms changed.
    const std::vector<Polygon>& GetExpansionWalls();
    Polygon RoomBoundaries(int roomID) const;
    // The fences of the closed rooms that border an open one, in closed-list order.
    std::vector<std::pair<int, Polygon>> ExpansionsBoundaries() const;
    eng::Vector2 GetNearestWallPosToPoint(eng::Vector3 point) const;
    eng::Vector2 GetNearestOuterWallPosToPoint(eng::Vector3 point) const;
    // False in this game (walls and collisions ignored) unless forced.
    bool PostionOutOfBounds(eng::Vector3 position, const std::optional<Utilities::MathUtils::Box>& box,
                            bool forceCollisionChecking);

    // ---- Routes ----
    std::vector<int> FindPath(int startRoomID, int endRoomID);
    std::vector<int> FindOpenPath(int startRoomID, int endRoomID);
    void SetExcludedRoomsInPathfinding(const std::vector<int>& roomIDs);
    std::vector<eng::Vector2> GetVectorsForRoomList(const std::vector<int>& roomIDs) const;
    std::vector<eng::Vector2> GetVectorsForRoom(const std::vector<int>& roomIDs) const;

private:
    struct SlotTable {
        SlotList items;
        std::unordered_map<std::string, std::size_t> index;
    };
    struct KeptMapItem {
        Data::MapDataItem data;
        eng::Ref<eng::SceneObject> item;
    };
    using PerchList = std::vector<std::shared_ptr<Data::PerchItem>>;
    using PerchKinds = std::vector<std::pair<SlotType, PerchList>>;

    static std::size_t Index(SlotType type) { return static_cast<std::size_t>(type); }
    const SlotTable* TableOf(SlotType type) const;
    const SlotDataItem* FindSlot(SlotType type, const std::string& slotID) const;
    SlotDataItem* FindSlot(SlotType type, const std::string& slotID);
    bool IsRoomOpen(int roomID) const;
    void AddSlot(const KeptMapItem& kept, eng::Vector3 position, float rotation, int roomID, SlotType type,
                 std::string slotID, int xScale, int priority);
    [[noreturn]] static void Fail(const std::string& message);
    // The bookkeeping after an occupier came or went.
    void OnOccupierAdded(const SlotDataItem& slot);
    void OnOccupierRemoved(const SlotDataItem& slot);
    void ListAsEmpty(const SlotDataItem& slot);
    std::string TakeEntityOutOfSlot(Entities::GameEntity& entity, SlotType type, const std::string& slotID);
    bool IsIncubatorEggSlot(const SlotDataItem& slot) const;
    static std::string TypeOf(const Entities::GameEntity& entity);
    static eng::Vector2 SavedPosition2D(const Entities::GameEntity& entity);
    PathFinder::NodeMap NodesOf(const std::vector<int>* ids) const;
    // The finder, made over the rooms of the ids (all rooms without) when there is none yet.
    PathFinder& Finder(std::unique_ptr<PathFinder>& finder, const std::vector<int>* ids);
    static bool HasOccupiedSlotOfTypes(const Room& room, const std::vector<SlotType>& types);
    // What the rooms ask of the registry.
    std::unordered_set<int> PupaRoomIDs() const;
    std::optional<std::string> IncubatorRoomID() const;
    int MissionBirdRoomID();
    void TryPlaceInIncubatorSlot(eng::Ref<Entities::GameEntity> entity);

    PerchTable* _perchDatabase = nullptr;
    EntityManager* _entityManager = nullptr;
    IExpansionManager* _expansionManager = nullptr;
    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;

    std::vector<std::unique_ptr<Room>> _rooms;
    std::unordered_map<int, Room*> _roomMap;
    std::vector<int> _closedRoomIDs;
    std::vector<int> _openRoomIDs;
    // The open rooms themselves, in the same order, for the frequent walks over them.
    std::vector<Room*> _openRooms;
    std::array<std::optional<SlotTable>, Data::SlotTypeCount> slotOccupiers;
    bool _listsMade = false;
    std::array<SlotList, Data::SlotTypeCount> _activeSlots;
    std::array<SlotList, Data::SlotTypeCount> _emptySlots;
    std::vector<KeptMapItem> unprocessedMapItems;
    std::vector<std::pair<std::string, SlotType>> _symbolToSlotLookup;
    std::unordered_map<std::string, PerchKinds> _branchOffsets;
    std::optional<std::string> missionSlotID;
    std::optional<std::string> _incubatorEggSlotID;
    int _incubatorRoomID = 0;
    int _missionBirdRoomID = 0;
    std::optional<std::vector<std::string>> _missionRoomIdStrings;
    std::optional<std::vector<int>> _missionRoomIdInts;
    std::vector<SlotDataItem> _wispBabySlots;
    std::unique_ptr<PathFinder> _pathFinder;
    std::unique_ptr<PathFinder> _pathFinderOpen;
    bool _listening = false;

    // Walls (RoomManagerGeometry.cpp).
    WallMarkers _outerWallMap;
    WallPolygon _outerWallArray;
    std::vector<std::pair<std::string, WallMarkers>> _innerWallMaps;
    std::vector<std::pair<std::string, WallPolygon>> _innerWallArrays;
    std::optional<Polygon> _outerWalls;
    std::optional<std::vector<Polygon>> _innerWalls;
    std::optional<std::vector<Polygon>> _expansionWalls;
    int closedRoomsCount = 0;
    eng::Vector2 _gridWorldSize;
    std::unordered_map<std::string, eng::Vector2> _gridPositions;
    std::unordered_map<std::string, int> _gridRoomLookup;

    // Ends the start and the retries of this manager when it goes.
    eng::CancelSource _lifetime;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace VerrinGamePlatform::Managers
