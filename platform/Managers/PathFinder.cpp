/*
 * Builds a graph of rooms from their positions and searches it for a route between two ids. Nodes
 * get indices in the order they are added, and the node, link and exclusion lists share that
 * index, so they must grow together. FindPath works on indices with a cost-ordered heap and turns
 * them back into ids at the end. It reuses scratch members between calls, so two searches on one
 * object must not overlap.
 */
#include "platform/Managers/PathFinder.h"

#include <algorithm>

#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::Managers {

namespace {

constexpr std::uint8_t Unseen = 0;
constexpr std::uint8_t Waiting = 1;
constexpr std::uint8_t Done = 2;

float Distance(eng::Vector2 a, eng::Vector2 b) {
    return (a - b).magnitude();
}

bool Linked(float distance) {
    // The comparison is strict, so two rooms exactly the threshold apart are not linked.
    return distance < Constants::VerrinConstants::roomLinkThreshold;
}

}  // namespace

void PathFinder::InitialiseNodeMap(const NodeMap& nodeMap, const std::vector<int>* openNodes) {
    // Null means the whole node map is used; an empty list is not null and gives an empty graph.
    if (openNodes != nullptr) {
        InitialiseOpenNodeMap(nodeMap, *openNodes);
        return;
    }
    _nodes.clear();
    _index.clear();
    _links.clear();
    for (const Node& node : nodeMap) AddNode(node);
    const int count = static_cast<int>(_nodes.size());
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b) {
            if (a == b) continue;
            const float d = Distance(_nodes[a].position, _nodes[b].position);
            if (Linked(d)) _links[a].push_back({b, d});
        }
    // The new nodes need fresh exclusion flags; the setter takes its set by value, so moving the
    // member out and back loses nothing.
    SetExcludedPathfindingRooms(std::move(_excludedPathfindingNodes));
}

void PathFinder::InitialiseOpenNodeMap(const NodeMap& nodeMap, const std::vector<int>& openNodes) {
    NodeMap open;
    open.reserve(openNodes.size());
    for (int id : openNodes) {
        auto found = std::find_if(nodeMap.begin(), nodeMap.end(), [id](const Node& n) { return n.id == id; });
        if (found != nodeMap.end()) open.push_back(*found);
    }
    InitialiseNodeMap(open, nullptr);
}

void PathFinder::AddNode(const Node& node) {
    _index.emplace(node.id, static_cast<int>(_nodes.size()));
    _nodes.push_back(node);
    _links.emplace_back();
}

void PathFinder::AddOpenNodeToNodeMap(const Node& room) {
    if (Contains(room.id)) return;
    // The index the room will have once AddNode appends it; its own links wait in a local list
    // because its slot does not exist yet.
    const int added = static_cast<int>(_nodes.size());
    std::vector<DenseLink> own;
    for (int n = 0; n < added; ++n) {
        const float d = Distance(_nodes[n].position, room.position);
        if (!Linked(d)) continue;
        _links[n].push_back({added, d});
        own.push_back({n, d});
    }
    AddNode(room);
    _links[added] = std::move(own);
    _excludedByIndex.push_back(_excludedPathfindingNodes.count(room.id) != 0 ? 1 : 0);
}

void PathFinder::SetExcludedPathfindingRooms(std::unordered_set<int> excluded) {
    _excludedPathfindingNodes = std::move(excluded);
    _excludedByIndex.assign(_nodes.size(), 0);
    for (std::size_t i = 0; i < _nodes.size(); ++i)
        if (_excludedPathfindingNodes.count(_nodes[i].id) != 0) _excludedByIndex[i] = 1;
}

std::vector<int> PathFinder::FindPath(int startNodeID, int targetNodeID) {
    // Answers before the lookup, so an id that is not in the graph still gets itself back.
    if (startNodeID == targetNodeID) return {startNodeID};
    const auto start = _index.find(startNodeID);
    const auto target = _index.find(targetNodeID);
    // A start outside the graph has no links; a target outside it is never reached.
    if (start == _index.end() || target == _index.end()) return {};

    const std::size_t count = _nodes.size();
    _state.assign(count, Unseen);
    // Only resized, since a node's parent is written when it is queued and read only for queued
    // nodes.
    _parent.resize(count);
    _heap.clear();
    // The cheapest first; of equal costs the one that arrived first.
    const auto later = [](const Entry& a, const Entry& b) {
        // The standard heap keeps the greatest element in front, so costing more or arriving later
        // must count as smaller.
        return a.cost != b.cost ? a.cost > b.cost : a.arrival > b.arrival;
    };
    std::uint32_t arrivals = 0;
    _heap.push_back({0.0f, arrivals++, start->second});
    _state[start->second] = Waiting;
    _parent[start->second] = -1;

    bool found = false;
    while (!_heap.empty()) {
        std::pop_heap(_heap.begin(), _heap.end(), later);
        const Entry current = _heap.back();
        _heap.pop_back();
        _state[current.index] = Done;
        if (current.index == target->second) {
            found = true;
            break;
        }
        for (const DenseLink& link : _links[current.index]) {
            // A node is queued once, with the cost and parent of the first node to reach it.
            // Exclusion is asked only of nodes reached over a link, so the start is not tested,
            // while an excluded target yields an empty route.
            if (_state[link.index] != Unseen || IsExcluded(link.index)) continue;
            const float cost = current.cost + link.distance;
            _state[link.index] = Waiting;
            _parent[link.index] = current.index;
            _heap.push_back({cost, arrivals++, link.index});
            std::push_heap(_heap.begin(), _heap.end(), later);
        }
    }
    if (!found) return {};

    std::vector<int> route;
    // Parents lead back from the target to the start, whose parent is -1: a route 4, 9, 6 is
    // collected as 6, 9, 4 and then reversed.
    for (int at = target->second; at != -1; at = _parent[at]) route.push_back(_nodes[at].id);
    std::reverse(route.begin(), route.end());
    return route;
}

std::vector<std::pair<int, std::vector<PathFinder::Link>>> PathFinder::NodeLinkMap() const {
    std::vector<std::pair<int, std::vector<Link>>> map;
    map.reserve(_nodes.size());
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        std::vector<Link> links;
        links.reserve(_links[i].size());
        for (const DenseLink& link : _links[i]) links.push_back({_nodes[link.index].id, link.distance});
        map.emplace_back(_nodes[i].id, std::move(links));
    }
    return map;
}

}  // namespace VerrinGamePlatform::Managers
