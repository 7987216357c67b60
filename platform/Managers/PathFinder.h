#pragma once
// One graph of rooms and its route search. Two rooms are linked when their centres are closer than
// VerrinConstants::roomLinkThreshold, each link weighted by that distance. A route is found by a
// cost-ordered search in which a room keeps the cost and parent it was first reached with, so it is not
// always the shortest: creatures take the first way the search finds. Main thread only.
//
// The search takes the cheapest waiting room first, rooms of equal cost in the order they were reached;
// a heap on (cost, arrival) keeps that order without sorting the waiting list at every step.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Maths/Vector2.h"

namespace VerrinGamePlatform::Managers {

class PathFinder {
public:
    // A room of the graph: its numeric id and its 2D centre.
    struct Node {
        int id = 0;
        eng::Vector2 position;
    };
    using NodeMap = std::vector<Node>;

    struct Link {
        int id = 0;
        float distance = 0.0f;
    };

    // A step of the search: the room, its summed link distances from the start, the room it was reached
    // from (0 for the start).
    struct NodeInfo {
        int ID = 0;
        float Cost = 0.0f;
        int ParentID = 0;
    };

    // The graph over the rooms of the map, in their order; with open ids, over exactly those rooms, in
    // the order of the list (a room the map lacks is left out).
    void InitialiseNodeMap(const NodeMap& nodeMap, const std::vector<int>* openNodes = nullptr);
    void InitialiseOpenNodeMap(const NodeMap& nodeMap, const std::vector<int>& openNodes);
    // Links a new room to every room of the graph close enough, and adds it. A room opens once, so a
    // room already in the graph is not added again.
    void AddOpenNodeToNodeMap(const Node& room);

    // The route from start to target, both included; empty when none. The same room gives that room.
    std::vector<int> FindPath(int startNodeID, int targetNodeID);
    // Rooms a route may not enter (a start in it still starts a route).
    void SetExcludedPathfindingRooms(std::unordered_set<int> excluded);

    // Each room's links in the order they were found, in node-map order.
    std::vector<std::pair<int, std::vector<Link>>> NodeLinkMap() const;
    bool Contains(int id) const { return _index.count(id) != 0; }
    int NodeCount() const { return static_cast<int>(_nodes.size()); }

private:
    struct DenseLink {
        int index = 0;
        float distance = 0.0f;
    };

    void AddNode(const Node& node);
    bool IsExcluded(int index) const { return _excludedByIndex[static_cast<std::size_t>(index)] != 0; }

    std::vector<Node> _nodes;
    std::unordered_map<int, int> _index;
    std::vector<std::vector<DenseLink>> _links;
    std::unordered_set<int> _excludedPathfindingNodes;
    std::vector<char> _excludedByIndex;

    // The search's working tables, kept between searches so a search allocates only its answer.
    struct Entry {
        float cost;
        std::uint32_t arrival;
        int index;
    };
    std::vector<Entry> _heap;
    std::vector<std::uint8_t> _state;
    std::vector<int> _parent;
};

}  // namespace VerrinGamePlatform::Managers
