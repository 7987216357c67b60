/*
 * Runs an A* search over grid cells from dest back to start, so that following parents from the
 * start gives the walk in forward order. Each touched cell has one Cell in _cells, CellIndex finds
 * it by coordinates, and _frontier is a heap of entries that name cells by index; addNode keeps
 * the three in step and takeBest discards outdated entries. FindPath empties these members on
 * entry, so one finder cannot run two searches at once. GetArea and the list lookups do not touch
 * them.
 */
#include "extensions/Extensions/NavigationPathFinder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <typeinfo>

#include "engine/Logging/Log.h"

namespace Quorrel::Extensions {

namespace {
// Keeps the low 32 bits, so sums made in 64 bits wrap instead of overflowing a signed int.
int wrap32(std::int64_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value));
}
}  // namespace

// One touched cell: the node the open or closed list would hold there.
struct NavigationPathFinder::Cell {
    int x = 0;
    int y = 0;
    int cost = 0;
    int heuristic = 0;
    int score = 0;
    int parent = -1;        // index of the cell this node was reached from
    std::uint32_t seq = 0;  // when the node joined the frontier; the list order
    bool closed = false;
};

// A frontier entry; it is stale once its cell was closed or given a newer node.
struct NavigationPathFinder::Frontier {
    float score;  // compared as a float, as the list walk does
    std::uint32_t seq;
    int cell;
    // Heap order: the lowest score first, then the earliest added.
    bool operator<(const Frontier& other) const {
        // The standard heap keeps its greatest element in front, hence the reversed comparisons.
        // Scores that only become equal as floats, such as 16777216 and 16777217, are also decided
        // by seq.
        if (score != other.score) return score > other.score;
        return seq > other.seq;
    }
};

// Open addressing from a cell's coordinates to its index in _cells.
class NavigationPathFinder::CellIndex {
public:
    // Must run before find or insert, since mask() needs a non-empty table. The size stays a power
    // of two (1024, then doubled), as the masking requires, and a table grown by one search is
    // kept for the next.
    void reset() {
        if (slots_.empty()) slots_.assign(1024, Slot{});
        std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
    }
    // Probes linearly and stops at the first empty slot. That is valid because entries are never
    // removed singly, and it ends because insert leaves at least half the slots empty.
    int find(int x, int y) const {
        const std::uint64_t key = keyOf(x, y);
        for (std::size_t at = hash(key) & mask();; at = (at + 1) & mask()) {
            const Slot& slot = slots_[at];
            if (slot.cell < 0) return -1;
            if (slot.key == key) return slot.cell;
        }
    }
    // Does not look for duplicates: addNode calls it only for a cell that find did not know. With
    // 1024 slots, the 513th entry triggers the growth.
    void insert(int x, int y, int cell) {
        if ((used_ + 1) * 2 > slots_.size()) grow();
        place(keyOf(x, y), cell);
        ++used_;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        int cell = -1;
    };
    static std::uint64_t keyOf(int x, int y) {
        // The casts to unsigned stop a negative y from spreading its sign bits over the x half.
        // Cell (0, 0) has key 0, so emptiness is judged by the slot's cell, not its key.
        return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
    }
    static std::size_t hash(std::uint64_t key) {
        // Mixes x into the low bits that mask() keeps; without this, all cells with the same y
        // would start probing at the same slot.
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }
    std::size_t mask() const { return slots_.size() - 1; }
    void place(std::uint64_t key, int cell) {
        std::size_t at = hash(key) & mask();
        while (slots_[at].cell >= 0) at = (at + 1) & mask();
        slots_[at] = Slot{key, cell};
    }
    // A slot's position depends on the table size, so the occupied entries are placed afresh.
    // Their number is unchanged, which is why used_ stays as it is.
    void grow() {
        std::vector<Slot> old(slots_.size() * 2, Slot{});
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.cell >= 0) place(slot.key, slot.cell);
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

NavigationPathFinder::NavigationPathFinder() : _index(std::make_unique<CellIndex>()) {}
// Defined here because the unique_ptr can delete a CellIndex only where that class is complete.
NavigationPathFinder::~NavigationPathFinder() = default;

std::optional<NavigationPathFinder::NodeList> NavigationPathFinder::FindPath(const GridPosition& start,
                                                                             const GridPosition& dest) {
    // A blocked dest ends the search at once, while a blocked start is allowed at this point.
    if (!_isValidCoord(dest) || !_isValidCoord(start) || _isBlocked(dest)) return std::nullopt;

    _cells.clear();
    _frontier.clear();
    _index->reset();
    std::uint32_t nextSeq = 0;

    const auto addNode = [&](int x, int y, int cost, int parent, int existing) {
        const int heuristic = NavigationNode::HeuristicBetween(x, y, start, _method);
        int cell = existing;
        if (cell < 0) {
            cell = static_cast<int>(_cells.size());
            _cells.emplace_back();
            _index->insert(x, y, cell);
        }
        // A replaced node reuses its Cell, so indices held as parents by other cells stay valid.
        Cell& c = _cells[static_cast<std::size_t>(cell)];
        c.x = x;
        c.y = y;
        c.cost = cost;
        c.heuristic = heuristic;
        c.score = wrap32(std::int64_t{heuristic} + cost);
        c.parent = parent;
        c.seq = nextSeq++;
        _frontier.push_back(Frontier{static_cast<float>(c.score), c.seq, cell});
        std::push_heap(_frontier.begin(), _frontier.end());
    };
    // The best live frontier node, taken off the frontier; -1 when it is empty.
    const auto takeBest = [&]() {
        while (!_frontier.empty()) {
            std::pop_heap(_frontier.begin(), _frontier.end());
            const Frontier top = _frontier.back();
            _frontier.pop_back();
            const Cell& c = _cells[static_cast<std::size_t>(top.cell)];
            // Replacing a node gives its cell a new seq, so the older heap entry no longer matches
            // and is dropped here instead of being searched for in the heap.
            if (!c.closed && c.seq == top.seq) return top.cell;
        }
        return -1;
    };

    // A neighbour is a plain position, so it equals the start only when the start is one too (a node
    // passed as start never does): the class is looked at once, not per neighbour.
    const bool plainStart = typeid(start) == typeid(GridPosition);
    addNode(dest.X(), dest.Y(), 0, -1, -1);
    // Cannot be -1, as dest has just been added.
    int current = takeBest();
    int expanded = 0;
    while (expanded < MAX_STEPS) {
        _cells[static_cast<std::size_t>(current)].closed = true;
        // Copied out so that no reference into _cells is held while addNode appends to it.
        const int cx = _cells[static_cast<std::size_t>(current)].x;
        const int cy = _cells[static_cast<std::size_t>(current)].y;
        const int currentCost = _cells[static_cast<std::size_t>(current)].cost;
        std::optional<NavigationNode> from;
        if (_customHeuristicCost) {
            const Cell& c = _cells[static_cast<std::size_t>(current)];
            from.emplace(c.x, c.y);
            from->Cost = c.cost;
            from->Heuristic = c.heuristic;
            from->Score = c.score;
        }
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const GridPosition n(wrap32(std::int64_t{cx} + dx), wrap32(std::int64_t{cy} + dy));
                if (!_isValidCoord(n)) continue;
                // Lets the search reach a start that is itself blocked, for example by whoever
                // stands on it.
                const bool isStart = plainStart && n.X() == start.X() && n.Y() == start.Y();
                if (!isStart && _isBlocked(n)) continue;
                std::int64_t step = (dx != 0 ? 10 : 0) + (dy != 0 ? 10 : 0);
                if (step == 20) {
                    if (!_allowDiagonals) continue;
                    step = _heavyDiagonals ? 14 : 10;
                }
                if (_customHeuristicCost) {
                    step += _customHeuristicCost(n, *from);
                    // A custom cost can close off a step: a diagonal of 14 plus 485 still passes,
                    // plus 486 does not.
                    if (step > 499) continue;
                }
                const int seen = _index->find(n.X(), n.Y());
                // This also drops the centre of the 3 by 3 block, which is the current cell and
                // already closed, though the callbacks have been asked about it by then.
                if (seen >= 0 && _cells[static_cast<std::size_t>(seen)].closed) continue;
                const int total = wrap32(currentCost + step);
                // An open node of the cell: kept when it is no dearer, else replaced by the new one.
                if (seen >= 0 && _cells[static_cast<std::size_t>(seen)].cost <= total) continue;
                // With heavy diagonals, a cell two columns away may first be opened over two
                // diagonals at 28 and then be replaced by the straight route at 20.
                addNode(n.X(), n.Y(), total, current, seen);
            }
        }
        current = takeBest();
        if (current < 0) return std::nullopt;
        ++expanded;
        // The estimate is measured to start, so it is 0 on arrival there.
        if (_cells[static_cast<std::size_t>(current)].heuristic == 0) {
            std::vector<int> chain;
            for (int at = current; at >= 0; at = _cells[static_cast<std::size_t>(at)].parent)
                chain.push_back(at);
            NodeList path(chain.size());
            std::shared_ptr<NavigationNode> parent;
            // chain runs from start to dest, so it is filled from the back: each node's parent
            // must exist before the node does. path[0] is the start and the last node, dest, has
            // no parent.
            for (std::size_t i = chain.size(); i-- > 0;) {
                const Cell& c = _cells[static_cast<std::size_t>(chain[i])];
                auto node = std::make_shared<NavigationNode>(c.x, c.y);
                node->Cost = c.cost;
                node->Heuristic = c.heuristic;
                node->Score = c.score;
                node->Parent = std::move(parent);
                parent = node;
                path[i] = std::move(node);
            }
            return path;
        }
    }
    // Running out of steps returns the same empty result as having no route; only this warning
    // tells them apart.
    eng::logWarning("PathFinder overflow > 100 steps");
    return std::nullopt;
}

std::vector<GridPosition> NavigationPathFinder::GetArea(const GridPosition& centre, int minRadius,
                                                        int maxRadius) const {
    std::vector<GridPosition> area;
    if (maxRadius < -9) return area;
    // Radii count 10 per cell, so 25 reaches 2 cells each way. Blocked cells are not filtered out,
    // only invalid ones.
    const int r = maxRadius / 10;
    for (int dx = -r; dx <= r; ++dx) {
        for (int dy = -r; dy <= r; ++dy) {
            const std::int64_t a = std::llabs(10 * std::int64_t{dx});
            const std::int64_t b = std::llabs(10 * std::int64_t{dy});
            std::int64_t distance = a + b;
            if (_allowDiagonals) {
                // For an offset of 1 by 2 cells, a = 10 and b = 20: heavy diagonals give 10 + 140
                // / 10 = 24, light ones 20, and no diagonals 30.
                distance = _heavyDiagonals ? std::max(a, b) - std::min(a, b) + (14 * std::min(a, b)) / 10
                                           : std::max(a, b);
            }
            if (distance < minRadius || distance > maxRadius) continue;
            GridPosition cell = centre.AddDelta(dx, dy);
            if (_isValidCoord(cell)) area.push_back(cell);
        }
    }
    return area;
}

std::shared_ptr<NavigationNode> NavigationPathFinder::FindInList(const NodeList& list,
                                                                 const GridPosition& coordToFind) {
    for (const auto& node : list) {
        if (node && node->IsCoord(coordToFind)) return node;
    }
    return nullptr;
}

std::shared_ptr<NavigationNode> NavigationPathFinder::FindBestInList(const NodeList& list) {
    std::shared_ptr<NavigationNode> best;
    float bestScore = std::numeric_limits<float>::max();
    for (const auto& node : list) {
        // The strict comparison lets the earliest of equally scored nodes win; a list without
        // nodes gives null.
        if (node && static_cast<float>(node->Score) < bestScore) {
            bestScore = static_cast<float>(node->Score);
            best = node;
        }
    }
    return best;
}

}  // namespace Quorrel::Extensions
