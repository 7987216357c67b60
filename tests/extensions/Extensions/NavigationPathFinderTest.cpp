/*
 * Tests grid path finding from its smallest parts, positions, nodes and list helpers, up to whole
 * searches and the path object built from their nodes. Text grids feed the finder through
 * callbacks for validity and blocking. The search runs from the destination back to the start, so
 * following parents from the start node gives the path in walking order, and a node's cost is what
 * remains to the destination. A plain list version of the same search serves as the reference on
 * random grids, where the chosen cells must match as well as the cost.
 */
#include "extensions/Extensions/NavigationPathFinder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "extensions/Extensions/NavigationPath.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Extensions;

// A grid drawn as rows of text: '.' open, '#' blocked, '$' open but dear (extra cost given per test);
// cells outside the drawing do not exist. Row 0 is the first line, x the column.
struct Grid {
    // Rows may differ in length, since validity is judged against the length of the row in
    // question.
    std::vector<std::string> rows;
    bool valid(const GridPosition& p) const {
        return p.Y() >= 0 && p.Y() < static_cast<int>(rows.size()) && p.X() >= 0 &&
               p.X() < static_cast<int>(rows[static_cast<std::size_t>(p.Y())].size());
    }
    // Indexes without a range check, so valid() must have accepted the position first; a negative
    // coordinate would turn into a huge index.
    char at(const GridPosition& p) const {
        return rows[static_cast<std::size_t>(p.Y())][static_cast<std::size_t>(p.X())];
    }
    void configure(NavigationPathFinder& finder) const {
        // The finder keeps copies, so it never reads a grid that has gone.
        finder.SetIsValidCoord([grid = *this](const GridPosition& p) { return grid.valid(p); });
        // Relies on the finder asking for validity before blocking, because at() can't take a cell
        // off the grid.
        finder.SetIsBlocked([grid = *this](const GridPosition& p) { return grid.at(p) == '#'; });
    }
};

std::string cells(const std::optional<NavigationPathFinder::NodeList>& path) {
    if (!path) return "none";
    std::string text;
    // The qualified call picks the bare "(x,y)" text; the node's own ToString adds score,
    // heuristic and cost.
    for (const auto& node : *path) text += node->GridPosition::ToString();
    return text;
}

struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    bool diagonals;
    bool heavy;
    HeuristicMethod method;
    GridPosition start;
    GridPosition dest;
    std::string expected;  // the cells in order, or "none"
    int cost;              // the first node's cost (the whole path's)
};

class NavigationPathFinderTest : public test::EngineTest {};

TEST_F(NavigationPathFinderTest, PathsAndCosts) {
    const HeuristicMethod M = HeuristicMethod::Manhattan;
    const HeuristicMethod D = HeuristicMethod::Diagonal;
    // A straight step costs 10, so a cost is easy to trace: four steps from corner to corner make
    // 40, six steps round the wall make 60, and two heavy diagonals make 28. When no path exists
    // the cost column isn't read.
    const std::vector<PathCase> cases = {
        {"corridor", {"..."}, false, false, M, {0, 0}, {2, 0}, "(0,0)(1,0)(2,0)", 20},
        {"straight steps only",
         {"...", "...", "..."},
         false,
         false,
         M,
         {0, 0},
         {2, 2},
         "(0,0)(0,1)(0,2)(1,2)(2,2)",
         40},
        {"light diagonals cost 10",
         {"...", "...", "..."},
         true,
         false,
         D,
         {0, 0},
         {2, 2},
         "(0,0)(1,1)(2,2)",
         20},
        {"heavy diagonals cost 14",
         {"...", "...", "..."},
         true,
         true,
         D,
         {0, 0},
         {2, 2},
         "(0,0)(1,1)(2,2)",
         28},
        {"diagonals squeeze between corners", {".#", "#."}, true, true, D, {0, 0}, {1, 1}, "(0,0)(1,1)", 14},
        {"round a wall",
         {"...", "##.", "..."},
         false,
         false,
         M,
         {0, 0},
         {0, 2},
         "(0,0)(1,0)(2,0)(2,1)(2,2)(1,2)(0,2)",
         60},
        {"a blocked plain start is still reached",
         {"#.."},
         false,
         false,
         M,
         {0, 0},
         {2, 0},
         "(0,0)(1,0)(2,0)",
         20},
        {"blocked destination", {"..#"}, false, false, M, {0, 0}, {2, 0}, "none", 0},
        {"start outside the grid", {"..."}, false, false, M, {-1, 0}, {2, 0}, "none", 0},
        {"destination outside the grid", {"..."}, false, false, M, {0, 0}, {3, 0}, "none", 0},
        {"destination in a closed area", {"..#.", "..#.", "..#."}, true, true, D, {0, 0}, {3, 1}, "none", 0},
        {"start in a closed area", {".#..", "##..", "...."}, false, false, M, {0, 0}, {3, 2}, "none", 0},
        {"start equal to destination", {"..."}, false, false, M, {1, 0}, {1, 0}, "none", 0},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid{c.rows};
        NavigationPathFinder finder;
        grid.configure(finder);
        finder.SetAllowDiagonals(c.diagonals);
        finder.SetHeavyDiagonals(c.heavy);
        finder.SetMethod(c.method);
        // Both ends are plain GridPosition objects here; the kind of object matters, because a
        // blocked start is let through only if it compares equal to the cell being tested.
        const auto path = finder.FindPath(c.start, c.dest);
        EXPECT_EQ(cells(path), c.expected);
        if (!path) continue;
        EXPECT_EQ(path->front()->Cost, c.cost);
        // The destination is the root of the search and costs nothing, while the start is where
        // the heuristic, measured towards it, reaches 0.
        EXPECT_EQ(path->back()->Cost, 0);
        EXPECT_EQ(path->front()->Heuristic, 0);
        // Each node's parent is the next one; the last has none.
        for (std::size_t i = 0; i + 1 < path->size(); ++i) EXPECT_EQ((*path)[i]->Parent, (*path)[i + 1]);
        EXPECT_EQ(path->back()->Parent, nullptr);
    }
    // Having no path is an ordinary result: the rows that expect "none" must not leave a warning
    // either.
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());
}

TEST_F(NavigationPathFinderTest, ANodeGivenAsStartIsNeverEqualToACellSoABlockedOneStaysUnreachable) {
    Grid grid{{"#.."}};
    NavigationPathFinder finder;
    grid.configure(finder);
    // The same grid with a plain start gives a path of cost 20 in the table above. A node differs
    // in type, so Equals fails, the exemption for the start doesn't apply and its '#' counts.
    EXPECT_EQ(cells(finder.FindPath(NavigationNode(0, 0), GridPosition(2, 0))), "none");
}

TEST_F(NavigationPathFinderTest, AnExtraCostOfAbout500MakesACellImpassable) {
    // The dear cell is the only way through.
    Grid grid{{".$."}};
    // The limit applies to the single step: 10 + 489 = 499 passes and 10 + 490 = 500 does not. The
    // whole path may exceed it, as the cost 509 = 499 + 10 shows.
    for (const auto& [extra, expected] :
         std::vector<std::pair<int, std::string>>{{489, "(0,0)(1,0)(2,0) cost 509"}, {490, "none"}}) {
        SCOPED_TRACE(extra);
        NavigationPathFinder finder;
        grid.configure(finder);
        int calls = 0;
        finder.SetCustomHeuristicCost([&, extra = extra](const GridPosition& cell, const GridPosition& from) {
            ++calls;
            // The second argument arrives as a position but is really the node being expanded, so
            // a cost function may cast it to read more than coordinates.
            EXPECT_NE(dynamic_cast<const NavigationNode*>(&from), nullptr);
            return grid.at(cell) == '$' ? extra : 0;
        });
        const auto path = finder.FindPath(GridPosition(0, 0), GridPosition(2, 0));
        EXPECT_EQ(path ? cells(path) + " cost " + std::to_string(path->front()->Cost) : "none", expected);
        EXPECT_GT(calls, 0);
    }
}

TEST_F(NavigationPathFinderTest, AnUnboundedSearchStopsAfterTheExpansionLimit) {
    NavigationPathFinder finder;
    int validCalls = 0;
    // Every cell is valid, so the plane has no edge and only the step limit can end the search.
    finder.SetIsValidCoord([&](const GridPosition&) {
        ++validCalls;
        return true;
    });
    // The start is walled in by a ring; the search from the destination spreads over the open plane.
    finder.SetIsBlocked(
        [](const GridPosition& p) { return std::max(std::abs(p.X()), std::abs(p.Y())) == 1; });
    EXPECT_EQ(cells(finder.FindPath(GridPosition(0, 0), GridPosition(10, 0))), "none");
    EXPECT_TRUE(log.contains("PathFinder overflow > 100 steps"));
    // Nine neighbour tests for the root and for each expansion but the last one taken.
    EXPECT_EQ(validCalls, 2 + 9 * NavigationPathFinder::MAX_STEPS);
}

TEST_F(NavigationPathFinderTest, AnUnknownHeuristicFailsAtTheFirstNode) {
    Grid grid{{"..."}};
    NavigationPathFinder finder;
    grid.configure(finder);
    finder.SetMethod(HeuristicMethod::NotImplemented);
    // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
    // exception and checks its type.
    EXPECT_THROW(
        {
            try {
                finder.FindPath(GridPosition(0, 0), GridPosition(2, 0));
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Heuristic method not implemented");
                throw;
            }
        },
        std::logic_error);
}

// The search exactly as plain lists walked in order would run it, to hold the indexed one to.
std::string listSearch(const std::vector<std::string>& rows, bool diagonals, bool heavy,
                       HeuristicMethod method, GridPosition start, GridPosition dest) {
    // Must keep the finder's rules exactly, ties included: a change to costs, neighbour order or
    // the replacement of open nodes in the finder has to be made here too, or the random
    // comparison fails.
    Grid grid{rows};
    using List = NavigationPathFinder::NodeList;
    // Validity comes first because at() needs it. A blocked destination ends the search at once,
    // but a blocked start is not tested here.
    if (!grid.valid(dest) || !grid.valid(start) || grid.at(dest) == '#') return "none";
    List open, closed;
    auto current = std::make_shared<NavigationNode>(dest);
    // The root is the destination and the heuristic points at the start, so the finished parent
    // chain needs no reversing.
    current->CalcHeuristic(start, method);
    open.push_back(current);
    for (int steps = 0; steps < NavigationPathFinder::MAX_STEPS;) {
        // The node must be closed before its neighbours are visited: the offset (0, 0) yields the
        // node itself, which the closed list then filters out.
        closed.push_back(current);
        std::erase(open, current);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                GridPosition n = current->AddDelta(dx, dy);
                // The order of the two tests protects at() from cells off the grid. The start is
                // exempt from blocking so that a search can end on a blocked cell.
                if (!grid.valid(n) || (!n.Equals(&start) && grid.at(n) == '#')) continue;
                int step = (dx != 0 ? 10 : 0) + (dy != 0 ? 10 : 0);
                // Only a move along both axes adds up to 20, so the sum doubles as the mark of a
                // diagonal before its real cost replaces it.
                if (step == 20) {
                    if (!diagonals) continue;
                    step = heavy ? 14 : 10;
                }
                if (NavigationPathFinder::FindInList(closed, n)) continue;
                const int total = current->Cost + step;
                if (auto known = NavigationPathFinder::FindInList(open, n)) {
                    // On equal cost the older node keeps its parent and its place in the list.
                    // Only a strictly cheaper way replaces it.
                    if (known->Cost <= total) continue;
                    std::erase(open, known);
                }
                // A replacement goes to the end of the open list, behind nodes of equal score.
                // That position decides ties, as FindBestInList takes the first of the lowest.
                auto node = std::make_shared<NavigationNode>(n);
                node->Cost = total;
                node->Parent = current;
                node->CalcHeuristic(start, method);
                open.push_back(node);
            }
        }
        current = NavigationPathFinder::FindBestInList(open);
        // An empty open list means that everything reachable has been expanded without meeting the
        // start.
        if (!current) return "none";
        // Counted before the arrival check, so a start taken as the very last permitted step is
        // still accepted.
        ++steps;
        // Tested only on nodes taken from the open list, never on the root. With start and
        // destination equal, no other cell has heuristic 0, and the result is "none".
        if (current->Heuristic == 0) {
            std::string text;
            for (auto at = current; at; at = at->Parent) text += at->GridPosition::ToString();
            return text + " cost " + std::to_string(current->Cost);
        }
    }
    // The step limit ran out; the finder likewise reports no path in that case.
    return "none";
}

TEST_F(NavigationPathFinderTest, TakesTheSameNodesAsAnOrderedListWalkOnRandomGrids) {
    // The fixed seed lets a failing round be run again. Its number appears in the trace.
    std::mt19937 random(20240611u);
    for (int round = 0; round < 60; ++round) {
        const int width = 4 + static_cast<int>(random() % 20);
        const int height = 4 + static_cast<int>(random() % 20);
        std::vector<std::string> rows(static_cast<std::size_t>(height),
                                      std::string(static_cast<std::size_t>(width), '.'));
        for (auto& row : rows) {
            // About one cell in three is blocked, which gives a mix of open, winding and
            // closed-off grids.
            for (char& cell : row) cell = random() % 3 == 0 ? '#' : '.';
        }
        const bool diagonals = random() % 2 == 0;
        const bool heavy = random() % 2 == 0;
        const HeuristicMethod method =
            random() % 2 == 0 ? HeuristicMethod::Manhattan : HeuristicMethod::Diagonal;
        // Start and destination may fall on blocked cells or on each other; both searches must
        // then agree on that outcome too.
        const GridPosition start(static_cast<int>(random() % width), static_cast<int>(random() % height));
        const GridPosition dest(static_cast<int>(random() % width), static_cast<int>(random() % height));
        SCOPED_TRACE(round);

        Grid grid{rows};
        NavigationPathFinder finder;
        grid.configure(finder);
        finder.SetAllowDiagonals(diagonals);
        finder.SetHeavyDiagonals(heavy);
        finder.SetMethod(method);
        const auto path = finder.FindPath(start, dest);
        const std::string found =
            path ? cells(path) + " cost " + std::to_string(path->front()->Cost) : "none";
        // Comparing the cell text as well as the cost catches a different choice between equally
        // cheap paths, which the cost alone would hide.
        EXPECT_EQ(found, listSearch(rows, diagonals, heavy, method, start, dest));
    }
}

TEST(NavigationPathFinder, GetAreaByStepDistance) {
    Grid grid{{".....", ".....", ".....", ".....", "....."}};
    struct AreaCase {
        bool diagonals, heavy;
        int minRadius, maxRadius;
        std::string expected;
    };
    // Both radii are inclusive and measured in step cost from (2,2). Without diagonals (1,1) is at
    // 20, with light ones at 10 and with heavy ones at 14, so the range 14 to 14 gives just the
    // four corners. The expected text also fixes the order: by x, then by y. A maximum below 0
    // yields nothing, not even the centre.
    const std::vector<AreaCase> cases = {
        {false, false, 0, 10, "(1,2)(2,1)(2,2)(2,3)(3,2)"},
        {true, false, 0, 10, "(1,1)(1,2)(1,3)(2,1)(2,2)(2,3)(3,1)(3,2)(3,3)"},
        {true, true, 0, 10, "(1,2)(2,1)(2,2)(2,3)(3,2)"},
        {true, true, 14, 14, "(1,1)(1,3)(3,1)(3,3)"},
        {false, false, 20, 20, "(0,2)(1,1)(1,3)(2,0)(2,4)(3,1)(3,3)(4,2)"},
        {false, false, 0, -9, ""},
        {false, false, -20, -10, ""},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.expected);
        NavigationPathFinder finder;
        grid.configure(finder);
        finder.SetAllowDiagonals(c.diagonals);
        finder.SetHeavyDiagonals(c.heavy);
        std::string text;
        for (const GridPosition& p : finder.GetArea(GridPosition(2, 2), c.minRadius, c.maxRadius))
            text += p.ToString();
        EXPECT_EQ(text, c.expected);
    }
    // Cells off the grid are left out; blocked ones are not looked at.
    NavigationPathFinder finder;
    grid.configure(finder);
    // Of the centre and its four straight neighbours, (-1,0) and (0,-1) fall off the grid, which
    // leaves three.
    EXPECT_EQ(finder.GetArea(GridPosition(0, 0), 0, 10).size(), 3u);
}

TEST(NavigationPathFinder, ListHelpers) {
    NavigationPathFinder::NodeList list;
    EXPECT_EQ(NavigationPathFinder::FindBestInList(list), nullptr);
    for (const auto& [x, score] : std::vector<std::pair<int, int>>{{0, 30}, {1, 20}, {2, 20}}) {
        auto node = std::make_shared<NavigationNode>(x, 0);
        node->Score = score;
        list.push_back(node);
    }
    EXPECT_EQ(NavigationPathFinder::FindBestInList(list), list[1]);  // the first of the lowest
    // Finds a node by a plain position, so the match is on coordinates; Equals would refuse the
    // pair because their types differ.
    EXPECT_EQ(NavigationPathFinder::FindInList(list, GridPosition(2, 0)), list[2]);
    EXPECT_EQ(NavigationPathFinder::FindInList(list, GridPosition(3, 0)), nullptr);
}

TEST(GridPosition, EqualityHashTextAndDistances) {
    const GridPosition a(1, 2);
    const GridPosition b(1, 2);
    const NavigationNode node(1, 2);
    EXPECT_TRUE(a.Equals(&b));
    // Equality needs the same type as well as the same coordinates, in both directions. IsCoord
    // compares the coordinates alone.
    EXPECT_FALSE(a.Equals(&node));
    EXPECT_FALSE(node.Equals(&a));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(node.IsCoord(a));
    EXPECT_EQ(a.GetHashCode(), 1 ^ 2);
    EXPECT_EQ(a.ToString(), "(1,2)");
    EXPECT_EQ(a.AddDelta(2, -3).ToString(), "(3,-1)");
    EXPECT_EQ(a.ToString(), "(1,2)");
    int dx = 0, dy = 0;
    // The delta is the other position minus this one: 4 - 1 = 3 and 0 - 2 = -2.
    a.GetDeltaXY(GridPosition(4, 0), dx, dy);
    EXPECT_EQ(dx, 3);
    EXPECT_EQ(dy, -2);
    // Deltas of 3 and 2 are walked as two diagonals and one straight step, so this is a grid
    // distance and not the straight line of about 3.61.
    EXPECT_FLOAT_EQ(a.GetDeltaDist(GridPosition(4, 0)), 1.4142135f * 2 + 1);
    // Adding past the largest int has to wrap round to the smallest, rather than stop at the end.
    EXPECT_EQ(GridPosition(std::numeric_limits<int>::max(), 0).AddDelta(1, 0).X(),
              std::numeric_limits<int>::min());
    GridPosition moved = GridPosition::Zero();
    moved.SetPosition(a);
    EXPECT_TRUE(moved.Equals(&a));
}

TEST(NavigationNode, HeuristicsAndText) {
    struct Case {
        HeuristicMethod method;
        GridPosition dest;
        int heuristic;
    };
    // For (4,1), Manhattan counts 5 steps of 10, while Diagonal counts one step of 14 and three of
    // 10, making 44. CalcHeuristic receives no setting for light diagonals, so its diagonals count
    // 14.
    for (const Case& c : std::vector<Case>{{HeuristicMethod::Manhattan, {4, 1}, 50},
                                           {HeuristicMethod::Diagonal, {4, 1}, 14 + 30},
                                           {HeuristicMethod::Diagonal, {-2, -2}, 14 * 2},
                                           {HeuristicMethod::Manhattan, {0, 0}, 0}}) {
        NavigationNode node(0, 0);
        // Cost has to be set before CalcHeuristic, which adds it into Score.
        node.Cost = 5;
        node.CalcHeuristic(c.dest, c.method);
        EXPECT_EQ(node.Heuristic, c.heuristic);
        EXPECT_EQ(node.Score, c.heuristic + 5);
    }
    NavigationNode node(GridPosition(3, -4));
    node.Cost = 10;
    node.CalcHeuristic(GridPosition(3, -2), HeuristicMethod::Manhattan);
    EXPECT_EQ(node.ToString(), "(3,-4) S=30, H=20, C=10");
    EXPECT_EQ(node.WorldPosition, eng::Vector2(3.0f, -4.0f));
}

TEST(NavigationPath, WalksItsPointsWithACursor) {
    NavigationPathFinder::NodeList nodes = {std::make_shared<NavigationNode>(1, 2),
                                            std::make_shared<NavigationNode>(3, 4)};
    NavigationPath path(nodes);
    EXPECT_EQ(path.Length(), 2);
    EXPECT_EQ(path.ToString(), "FullPath: (1.00, 2.00),(3.00, 4.00),");
    // Reading a point also moves the cursor, here from index 0 to 1.
    EXPECT_EQ(path.GetNextPoint(), eng::Vector2Int(1, 2));
    path.PrependPoint({0, 0});  // the cursor stays at index 1
    // Prepending shifted (1,2) to index 1, where the cursor stands, so the same point comes out a
    // second time.
    EXPECT_EQ(path.GetNextPoint(), eng::Vector2Int(1, 2));
    path.AppendPoint({5, 6});
    EXPECT_EQ(path.PeekDestination(), eng::Vector2Int(5, 6));
    path.StripLastPoint();
    EXPECT_EQ(path.PeekDestination(), eng::Vector2Int(3, 4));
    // The cursor had reached index 2, which is now the last point because (5,6) was stripped.
    EXPECT_EQ(path.GetNextPoint(), eng::Vector2Int(3, 4));
    EXPECT_FALSE(path.HasNextPoint());
    // Past the end the result is (0,0), the same as a real point at the origin. Only HasNextPoint
    // tells the two apart.
    EXPECT_EQ(path.GetNextPoint(), eng::Vector2Int(0, 0));
    EXPECT_EQ(path.GetNextPoint(), eng::Vector2Int(0, 0));
}

}  // namespace
