// The room manager's questions about space and routes: nearest rooms, neighbours, wandering targets,
// the grid lookup, the wall polygons and the fences of closed rooms, and the two route finders.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Groundwell/Core/CLog.h"
#include "engine/Random/Rng.h"
#include "engine/Text/Format.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/RoomManager.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Utilities::MathUtils;
using Log = Quorrel::Groundwell::Log::CLog;

namespace {

// Two wall points closer than this (squared world units) are the same point.
constexpr float WallPointTolerance = 1e-10f;

// The room of the range nearest to the point (squared distance), the first on a tie; 0 for none.
template <class Range, class RoomOf>
int NearestRoom(const Range& range, eng::Vector2 point, RoomOf roomOf) {
    // Zero doubles as "nothing found yet" and as the answer for an empty range, so a real room
    // must have a nonzero id. Entries for which roomOf gives null are passed over.
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& entry : range) {
        const RoomManager::Room* room = roomOf(entry);
        if (room == nullptr) continue;
        const float distance = (room->Position2D - point).sqrMagnitude();
        // The best == 0 test lets the first room in even if its distance is infinite and so not
        // below the starting value.
        if (best == 0 || distance < bestDistance) {
            best = room->RoomIDInteger;
            bestDistance = distance;
        }
    }
    return best;
}

// Keeps the first point of a marker id.
void KeepFirst(RoomManager::WallMarkers& markers, const std::string& guid, eng::Vector3 point) {
    if (std::none_of(markers.begin(), markers.end(), [&guid](const auto& m) { return m.first == guid; }))
        markers.emplace_back(guid, point);
}

}  // namespace

// ---- Nearest rooms ----

int RoomManager::GetNearestRoomToPointInt(eng::Vector3 point) const {
    // Looks at open and closed rooms alike and ignores z. The open-room versions below run the
    // same search over _openRooms.
    return NearestRoom(_rooms, {point.x, point.y},
                       [](const std::unique_ptr<Room>& room) { return room.get(); });
}

std::string RoomManager::GetNearestRoomToPoint(eng::Vector3 point) const {
    const int id = GetNearestRoomToPointInt(point);
    return id == 0 ? std::string() : ConvertRoomIDtoString(id);
}

int RoomManager::GetNearestOpenRoomToPointInt(eng::Vector2 point) const {
    return NearestRoom(_openRooms, point, [](const Room* room) { return room; });
}

int RoomManager::GetNearestOpenRoomToPointInt(eng::Vector3 point) const {
    return GetNearestOpenRoomToPointInt(eng::Vector2{point.x, point.y});
}

std::string RoomManager::GetNearestOpenRoomToPoint(eng::Vector3 point) const {
    const int id = GetNearestOpenRoomToPointInt(point);
    return id == 0 ? std::string() : ConvertRoomIDtoString(id);
}

std::vector<std::string> RoomManager::GetRoomsWithinDistanceOfPoint(eng::Vector2 point,
                                                                    float distance) const {
    std::vector<std::string> rooms;
    for (const auto& room : _rooms)
        if ((room->Position2D - point).sqrMagnitude() < distance) rooms.push_back(room->RoomID);
    return rooms;
}

eng::Vector3 RoomManager::FindOpenRoomPoint(eng::Vector3 point) const {
    // The search covers all rooms, so this does not look for the nearest open one: if the nearest
    // room is closed, or there is none, the point comes back unchanged.
    const Room* room = GetRoom(GetNearestRoomToPointInt(point));
    return room != nullptr && room->IsOpen ? room->Position3D : point;
}

// ---- Neighbours and wandering ----

bool RoomManager::AreNeighbours(int roomID1, int roomID2) const {
    // Reads the list of the first room only, so the answer is symmetric just as far as the
    // neighbour lists are. An unknown first id gives false.
    const Room* room = GetRoom(roomID1);
    if (room == nullptr) return false;
    return std::any_of(room->neighbours.begin(), room->neighbours.end(),
                       [roomID2](const Room* n) { return n->RoomIDInteger == roomID2; });
}

std::vector<int> RoomManager::GetOpenNeighbours(int roomID) const {
    std::vector<int> open;
    if (const Room* room = GetRoom(roomID))
        for (const Room* neighbour : room->neighbours)
            if (neighbour->IsOpen) open.push_back(neighbour->RoomIDInteger);
    return open;
}

bool RoomManager::HasOccupiedSlotOfTypes(const Room& room, const std::vector<SlotType>& types) {
    // An empty type list gives false, so a caller that passes no types filters nothing out. A type
    // for which the room has no slot list is skipped.
    for (SlotType type : types)
        if (const SlotList* slots = room.GetSlotsOfType(type))
            if (std::any_of(slots->begin(), slots->end(),
                            [](const SlotDataItem& slot) { return slot.Occupied(); }))
                return true;
    return false;
}

std::pair<int, eng::Vector2> RoomManager::GetRandomLowPopRoom(const std::vector<SlotType>& slotTypesToAvoid,
                                                              const std::vector<SlotType>& slotTypesToExclude,
                                                              const std::vector<int>* roomIDsToExclude,
                                                              const std::vector<int>* roomIDsToAvoid) {
    // Only open rooms are candidates, and an open room's slots are all active, so a room's own slot lists
    // tell whether it holds an occupied active slot of a kind.
    const auto listed = [](const std::vector<int>* ids, int id) {
        return ids != nullptr && std::find(ids->begin(), ids->end(), id) != ids->end();
    };
    // Zero means there is no such room, hence the extra test in the filter below.
    const int missionBirdRoom = MissionBirdRoomID();
    std::vector<const Room*> candidates;
    candidates.reserve(_openRooms.size());
    for (const Room* room : _openRooms) {
        const int id = room->RoomIDInteger;
        if (id == _incubatorRoomID || (missionBirdRoom != 0 && id == missionBirdRoom) ||
            listed(roomIDsToExclude, id) || HasOccupiedSlotOfTypes(*room, slotTypesToExclude))
            continue;
        candidates.push_back(room);
    }
    // Exclusions give way when they leave nothing: all open rooms come back, among them the
    // incubator room and the excluded ids. The pair with id 0 is therefore returned only when no
    // room is open.
    if (candidates.empty()) candidates.assign(_openRooms.begin(), _openRooms.end());
    if (candidates.empty()) return {0, eng::Vector2{}};

    eng::Rng& random = eng::Rng::shared();
    const int count = static_cast<int>(candidates.size());
    // A forward shuffle: place i is swapped with a random place from i to the end, so the first
    // match found afterwards is a fair pick among the suitable rooms. The upper bound of range
    // must be exclusive, as its result is used as an index.
    for (int i = 0; i < count; ++i) std::swap(candidates[i], candidates[random.range(i, count)]);
    auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](const Room* room) {
        return !listed(roomIDsToAvoid, room->RoomIDInteger) &&
               !HasOccupiedSlotOfTypes(*room, slotTypesToAvoid);
    });
    // The avoid lists are only a preference. If each candidate is on one of them, any candidate is
    // drawn, so the caller still gets a room.
    const Room* room = chosen != candidates.end() ? *chosen : candidates[random.range(0, count)];
    return {room->RoomIDInteger, room->Position2D};
}

// ---- Grid lookup ----

void RoomManager::SetupGridRoomLookup(eng::Vector2 worldSize) {
    // Must be stored before the loop, because GetGridClosestRoomId reaches IsIntersecting, which
    // takes the cell size from this field.
    _gridWorldSize = worldSize;
    const float w = worldSize.x;
    const float h = worldSize.y;
    for (int i = 1; i <= GRID_SIZE; ++i)
        for (int j = 1; j <= GRID_SIZE; ++j) {
            const std::string key = eng::format("{0}-{1}", i, j);
            // A key already present keeps its centre and its room, so a repeated call adds nothing
            // to either map.
            if (_gridPositions.count(key) != 0) continue;
            // Cells count from 1 and the world is centred on the origin. With a width of 100 and
            // 10 cells, i = 1 gives 10 - 5 - 50 = -45 and i = 10 gives 100 - 5 - 50 = 45.
            const eng::Vector2 centre{
                w / GRID_SIZE * static_cast<float>(i) - w / (2.0f * GRID_SIZE) - w / 2.0f,
                h / GRID_SIZE * static_cast<float>(j) - h / (2.0f * GRID_SIZE) - h / 2.0f};
            _gridPositions.emplace(key, centre);
            // A cell that no room's circle reaches gets no entry here, and GetRoomId answers -1
            // for it.
            if (const int room = GetGridClosestRoomId(centre); room != -1) _gridRoomLookup.emplace(key, room);
        }
}

bool RoomManager::IsIntersecting(eng::Vector2 roomCentre, eng::Vector2 cellCentre) const {
    const float halfWidth = _gridWorldSize.x / (2.0f * GRID_SIZE);
    const float halfHeight = _gridWorldSize.y / (2.0f * GRID_SIZE);
    // Clamping the room centre to the cell's rectangle gives the rectangle's point nearest to it,
    // so the circle overlaps the cell if that point is within the radius. With half sizes of 5, a
    // cell at the origin and a room at (8, 0), the nearest point is (5, 0), and the radius must
    // exceed 3; mere touching does not count.
    const eng::Vector2 nearest{
        std::clamp(roomCentre.x, cellCentre.x - halfWidth, cellCentre.x + halfWidth),
        std::clamp(roomCentre.y, cellCentre.y - halfHeight, cellCentre.y + halfHeight)};
    const float radius = VerrinConstants::roomRadius();
    return (roomCentre - nearest).sqrMagnitude() < radius * radius;
}

int RoomManager::GetGridClosestRoomId(eng::Vector2 cellCentre) const {
    // None is -1 here, not 0 as in the nearest-room searches above. Among the rooms that reach the
    // cell the nearest centre wins, and the first in _rooms on a tie.
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& room : _rooms) {
        if (!IsIntersecting(room->Position2D, cellCentre)) continue;
        const float distance = (room->Position2D - cellCentre).sqrMagnitude();
        if (best == -1 || distance < bestDistance) {
            best = room->RoomIDInteger;
            bestDistance = distance;
        }
    }
    return best;
}

std::string RoomManager::GetGridKeyByPosition(eng::Vector2 point) const {
    const float w = _gridWorldSize.x;
    const float h = _gridWorldSize.y;
    const auto cell = [](float value, float size) {
        // Undoes the centre formula of SetupGridRoomLookup. With a size of 100 and 10 cells, -45
        // gives floor(0.5) + 1 = 1, and -40, on the edge between two cells, gives 2. A size of
        // zero falls back to cell 1 instead of dividing by zero.
        const float index =
            size > 0.0f ? std::floor((value + size / 2.0f) / (size / GRID_SIZE)) + 1.0f : 1.0f;
        // Points outside the world land in the border cells: 50 in the same example gives 11, cut
        // to 10. The clamp comes before the cast because converting a float too large for an int
        // is undefined.
        return static_cast<int>(std::clamp(index, 1.0f, static_cast<float>(GRID_SIZE)));
    };
    return eng::format("{0}-{1}", cell(point.x, w), cell(point.y, h));
}

int RoomManager::GetRoomId(eng::Vector2 point) const {
    if (_gridRoomLookup.empty()) return -1;
    // The answer belongs to the whole cell: two points in one cell get the same room, even if
    // another room's centre is nearer to one of them.
    auto found = _gridRoomLookup.find(GetGridKeyByPosition(point));
    return found == _gridRoomLookup.end() ? -1 : found->second;
}

// ---- Walls ----

RoomManager::Polygon RoomManager::PointsOf(const WallPolygon& polygon) {
    Polygon points;
    points.reserve(polygon.size());
    for (const WallPoint& point : polygon) points.push_back({point.x, point.y});
    return points;
}

void RoomManager::AddOuterWallMarker(const std::string& guid, eng::Vector3 point) {
    KeepFirst(_outerWallMap, guid, point);
}

void RoomManager::AddInnerWallMarker(const std::string& wallID, const std::string& guid, eng::Vector3 point) {
    auto wall = std::find_if(_innerWallMaps.begin(), _innerWallMaps.end(),
                             [&wallID](const auto& w) { return w.first == wallID; });
    // The insertion may invalidate the old end iterator, so wall takes the iterator that insert
    // returns before it is used below.
    if (wall == _innerWallMaps.end()) wall = _innerWallMaps.insert(_innerWallMaps.end(), {wallID, {}});
    KeepFirst(wall->second, guid, point);
}

RoomManager::WallPolygon RoomManager::GenerateWallPolygon(const WallMarkers& markers) {
    WallPolygon polygon;
    if (markers.empty()) {
        Log::Log("<color=red> Wall array is empty </color>");
        return polygon;
    }
    MathUtils::Polygon points;
    // Filled in the same order as markers, so an index from the walk fits both lists. The walk
    // sets the order of the polygon's corners; the order in which markers were added need not
    // follow the wall.
    points.reserve(markers.size());
    for (const auto& [id, point] : markers) points.push_back({point.x, point.y});
    for (std::size_t index : MathUtils::NearestNeighbourWalk(points))
        polygon.push_back({markers[index].first, points[index].x, points[index].y});
    return polygon;
}

void RoomManager::AddInnerWallArray(const std::string& key, WallPolygon polygon) {
    auto found = std::find_if(_innerWallArrays.begin(), _innerWallArrays.end(),
                              [&key](const auto& w) { return w.first == key; });
    if (found != _innerWallArrays.end())
        found->second = std::move(polygon);
    else
        _innerWallArrays.emplace_back(key, std::move(polygon));
    // Drops the cached copy so that GetInnerWalls builds it anew. References it handed out earlier
    // are no longer valid after this.
    _innerWalls.reset();
}

void RoomManager::RemoveInnerWallArray(const std::string& key) {
    _innerWallArrays.erase(std::remove_if(_innerWallArrays.begin(), _innerWallArrays.end(),
                                          [&key](const auto& w) { return w.first == key; }),
                           _innerWallArrays.end());
    _innerWalls.reset();
}

// Turns the collected markers into wall polygons, then builds the route graph over all rooms and
// copies its links into the rooms' neighbour lists. The fences and AreNeighbours read those lists.
void RoomManager::GenerateInitiateInfo() {
    _outerWallArray = GenerateWallPolygon(_outerWallMap);
    _outerWalls.reset();
    for (const auto& [id, markers] : _innerWallMaps) AddInnerWallArray(id, GenerateWallPolygon(markers));
    _pathFinder.reset();
    // Called for its effect: it fills _pathFinder, which the loop below dereferences. The reset
    // before it is needed, as Finder would otherwise return the old graph.
    Finder(_pathFinder, nullptr);
    // Neighbours are the all-rooms graph's links; a second run records them afresh.
    for (const auto& room : _rooms) room->neighbours.clear();
    for (const auto& [id, links] : _pathFinder->NodeLinkMap()) {
        Room* room = GetRoom(id);
        // The finder's nodes were made from _rooms, and the lookups rest on that: neither result
        // is checked for null.
        for (const PathFinder::Link& link : links) room->AddNeighbour(GetRoom(link.id));
    }
}

RoomManager::Polygon RoomManager::GetOuterWallPositions() const {
    return PointsOf(_outerWallArray);
}

std::vector<RoomManager::Polygon> RoomManager::GetInnerWallPositions() const {
    std::vector<Polygon> walls;
    walls.reserve(_innerWallArrays.size());
    for (const auto& [key, polygon] : _innerWallArrays) walls.push_back(PointsOf(polygon));
    return walls;
}

std::vector<RoomManager::Polygon> RoomManager::GetExpansionWallPositions() const {
    std::vector<Polygon> fences;
    // The fences can be moved out because the list is a temporary that lives until the loop ends.
    for (auto& [id, fence] : ExpansionsBoundaries()) fences.push_back(std::move(fence));
    return fences;
}

const RoomManager::Polygon& RoomManager::GetOuterWalls() {
    if (!_outerWalls) _outerWalls = GetOuterWallPositions();
    return *_outerWalls;
}

const std::vector<RoomManager::Polygon>& RoomManager::GetInnerWalls() {
    if (!_innerWalls) _innerWalls = GetInnerWallPositions();
    return *_innerWalls;
}

const std::vector<RoomManager::Polygon>& RoomManager::GetExpansionWalls() {
    const int closed = static_cast<int>(_closedRoomIDs.size());
    // The fences depend on which rooms are closed, so they are built on first use and again
    // whenever the number of closed rooms differs from the one they were built for.
    if (!_expansionWalls || closed != closedRoomsCount) {
        _expansionWalls = GetExpansionWallPositions();
        closedRoomsCount = closed;
    }
    return *_expansionWalls;
}

RoomManager::Polygon RoomManager::RoomBoundaries(int roomID) const {
    Polygon points;
    const Room* room = GetRoom(roomID);
    if (room == nullptr) return points;
    const eng::Vector2 c = room->Position2D;
    // Each neighbour adds the midpoint between the two centres, and an open one adds two more
    // points, to either side of the room's centre. Four neighbours with one open give 4 + 2 = 6
    // points, in no useful order; ExpansionsBoundaries sorts them.
    for (const Room* neighbour : room->neighbours) {
        const eng::Vector2 m = (c + neighbour->Position2D) * 0.5f;
        points.push_back(m);
        if (!neighbour->IsOpen) continue;
        // For a centre at (0, 0) and an open neighbour at (10, 0), m and v are both (5, 0), and
        // the extra points lie along the y axis through the centre.
        const eng::Vector2 v = m - c;
        points.push_back(c + MathUtils::PerpendicularClockwise(v));
        points.push_back(c + MathUtils::PerpendicularCounterClockwise(v));
    }
    return points;
}

eng::Vector2 RoomManager::GetNearestWallPosToPoint(eng::Vector3 point) const {
    Polygon vertices = GetOuterWallPositions();
    for (const Polygon& inner : GetInnerWallPositions())
        vertices.insert(vertices.end(), inner.begin(), inner.end());
    // Without any wall vertex there is nothing nearer than the point itself.
    const eng::Vector2 at{point.x, point.y};
    return vertices.empty() ? at : MathUtils::GetNearestPolygonPointToPoint(at, vertices);
}

eng::Vector2 RoomManager::GetNearestOuterWallPosToPoint(eng::Vector3 point) const {
    const Polygon outer = GetOuterWallPositions();
    const eng::Vector2 at{point.x, point.y};
    return outer.empty() ? at : MathUtils::GetNearestPolygonPointToPoint(at, outer);
}

std::vector<std::pair<int, RoomManager::Polygon>> RoomManager::ExpansionsBoundaries() const {
    std::vector<const Room*> fenced;
    // Only a closed room that borders an open one gets a fence. This also guarantees a first
    // neighbour for the axis below and at least three boundary points, which the indexing of p
    // needs.
    for (int id : _closedRoomIDs)
        if (const Room* room = GetRoom(id); room != nullptr && room->GetOpenNeighboursCount() > 0)
            fenced.push_back(room);

    const float maxProjection = VerrinConstants::maxProjection;
    const auto nearestWall = [this](eng::Vector2 p) { return GetNearestWallPosToPoint({p.x, p.y, 0.0f}); };
    std::vector<std::pair<int, Polygon>> fences;
    for (const Room* room : fenced) {
        const eng::Vector2 c = room->Position2D;
        const eng::Vector2 axis = room->neighbours.front()->Position2D;
        Polygon p = MathUtils::SortPolygonPoints(RoomBoundaries(room->RoomIDInteger), axis, c);
        // Counts the neighbours that have a fence themselves. With two or more the sorted points
        // stay as they are; with one, a single end may be tied to a wall; with none, both ends may
        // be.
        const auto k = std::count_if(
            room->neighbours.begin(), room->neighbours.end(),
            [&fenced](const Room* n) { return std::find(fenced.begin(), fenced.end(), n) != fenced.end(); });
        if (k <= 1) {
            const std::size_t n = p.size();
            // Taken as a ring, p[1] and p[n - 1] are the points on either side of p[0]; they serve
            // as the two ends to be tied to walls.
            eng::Vector2 a = p[1];
            const eng::Vector2 b = p[n - 1];
            eng::Vector2 wa = nearestWall(a);
            const eng::Vector2 wb = nearestWall(b);
            if (k == 0) {
                // Both ends would meet the same wall point, so the first end moves to the middle
                // of the list, p[3] for six points, and looks for its wall point again.
                if ((wa - wb).sqrMagnitude() < WallPointTolerance) {
                    a = p[n / 2];
                    wa = nearestWall(a);
                }
                // A wall point at maxProjection or farther is not added, so that end stays untied.
                if ((a - wa).magnitude() < maxProjection) p.push_back(wa);
                if ((b - wb).magnitude() < maxProjection) p.push_back(wb);
            } else {
                const float da = (a - wa).magnitude();
                const float db = (b - wb).magnitude();
                // Only the nearer of the two wall points is a candidate, and the second on a tie.
                // With da = 2 and db = 3, wa is added if 2 is below maxProjection, and wb is never
                // tried.
                if (da < db ? da < maxProjection : db < maxProjection) p.push_back(da < db ? wa : wb);
            }
            // The wall points were appended at the end, so the ring has to be sorted again to put
            // them in their places.
            p = MathUtils::SortPolygonPoints(p, axis, c);
        }
        fences.emplace_back(room->RoomIDInteger, std::move(p));
    }
    return fences;
}

bool RoomManager::PostionOutOfBounds(eng::Vector3 position, const std::optional<MathUtils::Box>& box,
                                     bool forceCollisionChecking) {
    // The global switch turns the test off unless the caller forces it. Past this line the three
    // getters may first have to build their caches, which is why this method is not const.
    if (!forceCollisionChecking && VerrinConstants::IgnoreWallsAndCollisions) return false;
    return MathUtils::BoundariesOutOfBounds(box, {position.x, position.y}, GetOuterWalls(), GetInnerWalls(),
                                            GetExpansionWalls());
}

// ---- Routes ----

PathFinder::NodeMap RoomManager::NodesOf(const std::vector<int>* ids) const {
    PathFinder::NodeMap nodes;
    // A null pointer means all rooms, whereas an empty list gives a graph without nodes. Ids with
    // no room are left out.
    if (ids == nullptr) {
        nodes.reserve(_rooms.size());
        for (const auto& room : _rooms) nodes.push_back({room->RoomIDInteger, room->Position2D});
        return nodes;
    }
    nodes.reserve(ids->size());
    for (int id : *ids)
        if (const Room* room = GetRoom(id)) nodes.push_back({id, room->Position2D});
    return nodes;
}

PathFinder& RoomManager::Finder(std::unique_ptr<PathFinder>& finder, const std::vector<int>* ids) {
    // The ids are read only when the finder is created. Later calls return the same graph,
    // whatever the list holds by then, until the pointer is reset.
    if (!finder) {
        finder = std::make_unique<PathFinder>();
        finder->InitialiseNodeMap(NodesOf(ids));
    }
    return *finder;
}

std::vector<int> RoomManager::FindPath(int startRoomID, int endRoomID) {
    return Finder(_pathFinder, nullptr).FindPath(startRoomID, endRoomID);
}

std::vector<int> RoomManager::FindOpenPath(int startRoomID, int endRoomID) {
    return Finder(_pathFinderOpen, &_openRoomIDs).FindPath(startRoomID, endRoomID);
}

void RoomManager::SetExcludedRoomsInPathfinding(const std::vector<int>& roomIDs) {
    // The set goes to the open-room finder only, so FindPath is not affected. It is held by that
    // finder, and one created later starts without it.
    Finder(_pathFinderOpen, &_openRoomIDs)
        .SetExcludedPathfindingRooms(std::unordered_set<int>(roomIDs.begin(), roomIDs.end()));
}

std::vector<eng::Vector2> RoomManager::GetVectorsForRoomList(const std::vector<int>& roomIDs) const {
    std::vector<eng::Vector2> points;
    points.reserve(roomIDs.size());
    // Unknown ids are skipped, so the result can be shorter than the input and its indexes need
    // not match.
    for (int id : roomIDs)
        if (const Room* room = GetRoom(id)) points.push_back(room->Position2D);
    return points;
}

std::vector<eng::Vector2> RoomManager::GetVectorsForRoom(const std::vector<int>& roomIDs) const {
    return GetVectorsForRoomList(roomIDs);
}

}  // namespace VerrinGamePlatform::Managers
