#pragma once
// A best-first (A*) search over an unbounded integer grid described by the caller's functions: which cells
// exist (IsValidCoord), which cannot be entered (IsBlocked) and, optionally, what extra a step into a cell
// costs (CustomHeuristicCost). Costs are in tenths of a cell: 10 a straight step, 10 or 14 a diagonal one.
// The search runs from the destination back to the start, so the nodes returned lead from start to
// destination along their parents. One search expands at most MAX_STEPS nodes.
//
// The frontier is taken in the order a list kept in insertion order would give (the lowest score, the
// earliest added among equals), held in a heap and a cell index so that a search costs about
// n log n in the cells it touches. The returned nodes are the caller's. Main thread; one search at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "extensions/Extensions/GridPosition.h"
#include "extensions/Extensions/HeuristicMethod.h"
#include "extensions/Extensions/NavigationNode.h"

namespace Quorrel::Extensions {

class NavigationPathFinder {
public:
    using CellTest = std::function<bool(const GridPosition&)>;
    // (cell, from): the extra cost of stepping from `from` (the node being expanded) into `cell`.
    using CellCost = std::function<int(const GridPosition& cell, const GridPosition& from)>;
    using NodeList = std::vector<std::shared_ptr<NavigationNode>>;

    static constexpr int MAX_STEPS = 5000;

    NavigationPathFinder();
    ~NavigationPathFinder();
    NavigationPathFinder(const NavigationPathFinder&) = delete;
    NavigationPathFinder& operator=(const NavigationPathFinder&) = delete;

    bool AllowDiagonals() const { return _allowDiagonals; }
    void SetAllowDiagonals(bool value) { _allowDiagonals = value; }
    bool HeavyDiagonals() const { return _heavyDiagonals; }
    void SetHeavyDiagonals(bool value) { _heavyDiagonals = value; }
    // Kept for callers; the search does not read it (diagonal steps ignore the cells beside them).
    bool AllowCrossCorners() const { return _allowCrossCorners; }
    void SetAllowCrossCorners(bool value) { _allowCrossCorners = value; }
    HeuristicMethod Method() const { return _method; }
    void SetMethod(HeuristicMethod value) { _method = value; }
    const CellTest& IsBlocked() const { return _isBlocked; }
    void SetIsBlocked(CellTest value) { _isBlocked = std::move(value); }
    const CellTest& IsValidCoord() const { return _isValidCoord; }
    void SetIsValidCoord(CellTest value) { _isValidCoord = std::move(value); }
    const CellCost& CustomHeuristicCost() const { return _customHeuristicCost; }
    void SetCustomHeuristicCost(CellCost value) { _customHeuristicCost = std::move(value); }

    // The nodes from start to dest inclusive, or none: an invalid start or destination, a blocked
    // destination, no way through, or the expansion limit (which also logs a warning). A blocked start
    // can still be reached when it is a plain GridPosition.
    std::optional<NodeList> FindPath(const GridPosition& start, const GridPosition& dest);
    // The valid cells whose step distance (10 a straight step) from the centre lies in [minRadius,
    // maxRadius], blocked ones included, column by column.
    std::vector<GridPosition> GetArea(const GridPosition& centre, int minRadius, int maxRadius) const;

    // The first node of the same cell, or none.
    static std::shared_ptr<NavigationNode> FindInList(const NodeList& list, const GridPosition& coordToFind);
    // The first node of the lowest score, or none for an empty list.
    static std::shared_ptr<NavigationNode> FindBestInList(const NodeList& list);

private:
    struct Cell;
    struct Frontier;
    class CellIndex;

    bool _allowDiagonals = false;
    bool _heavyDiagonals = false;
    bool _allowCrossCorners = false;
    HeuristicMethod _method = HeuristicMethod::Manhattan;
    CellTest _isBlocked;
    CellTest _isValidCoord;
    CellCost _customHeuristicCost;

    // The search's working state, kept between searches only to reuse its memory.
    std::vector<Cell> _cells;
    std::vector<Frontier> _frontier;
    std::unique_ptr<CellIndex> _index;
};

}  // namespace Quorrel::Extensions
