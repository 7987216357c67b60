#include "platform/Managers/PathFinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RoomHarness.h"

namespace {

using VerrinGamePlatform::Managers::PathFinder;
using Route = std::vector<int>;

PathFinder Graph(const PathFinder::NodeMap& nodes) {
    PathFinder finder;
    finder.InitialiseNodeMap(nodes);
    return finder;
}

TEST(PathFinderTest, ARoomKeepsTheCostAndParentItWasFirstReachedWith) {
    // A (0, 0), B (8.5, 0), C (1, 0.9), D (9.2, 0.7): C is taken first and reaches D at about 9.548; B,
    // taken next, would reach it at about 9.490, but D is already waiting.
    PathFinder finder = Graph({{1, {0.0f, 0.0f}}, {2, {8.5f, 0.0f}}, {3, {1.0f, 0.9f}}, {4, {9.2f, 0.7f}}});
    EXPECT_EQ(finder.FindPath(1, 4), (Route{1, 3, 4}));
    // Back the other way B (0.99 from D) is taken first and reaches A before C can.
    EXPECT_EQ(finder.FindPath(4, 1), (Route{4, 2, 1}));

    const auto links = finder.NodeLinkMap();
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(links[0].first, 1);
    ASSERT_EQ(links[0].second.size(), 2u);
    EXPECT_EQ(links[0].second[0].id, 2);
    EXPECT_FLOAT_EQ(links[0].second[0].distance, 8.5f);
    EXPECT_EQ(links[0].second[1].id, 3);
    EXPECT_NEAR(links[0].second[1].distance, 1.345f, 1e-3);
    // Links are symmetric: D lists B and C, never A.
    ASSERT_EQ(links[3].second.size(), 2u);
    EXPECT_EQ(links[3].second[0].id, 2);
    EXPECT_EQ(links[3].second[1].id, 3);
}

TEST(PathFinderTest, RoomsAreLinkedOnlyWhenCloserThanNineUnits) {
    struct Case {
        float distance;
        Route route;
    };
    const Case cases[] = {{9.0f, {}}, {8.999f, {1, 2}}, {9.001f, {}}, {0.0f, {1, 2}}};
    for (const Case& c : cases) {
        PathFinder finder = Graph({{1, {0.0f, 0.0f}}, {2, {c.distance, 0.0f}}});
        EXPECT_EQ(finder.FindPath(1, 2), c.route) << c.distance;
    }
}

TEST(PathFinderTest, EdgesOfTheSearch) {
    PathFinder finder = Graph({{1, {0.0f, 0.0f}}, {2, {5.0f, 0.0f}}, {3, {10.0f, 0.0f}}, {7, {50.0f, 0.0f}}});
    struct Case {
        int start;
        int target;
        Route route;
    };
    const Case cases[] = {
        {2, 2, {2}},                        // the same room, also one without links
        {7, 7, {7}},       {42, 42, {42}},  // also a room outside the graph
        {42, 3, {}},       {1, 42, {}},     // a start or a target outside the graph
        {1, 7, {}},                         // no chain of links
        {1, 3, {1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(finder.FindPath(c.start, c.target), c.route) << c.start << "->" << c.target;

    // An excluded room is never entered, even when it is the only way; an excluded start still starts.
    finder.SetExcludedPathfindingRooms({2});
    EXPECT_EQ(finder.FindPath(1, 3), Route{});
    finder.SetExcludedPathfindingRooms({1});
    EXPECT_EQ(finder.FindPath(1, 3), (Route{1, 2, 3}));
    EXPECT_EQ(finder.FindPath(3, 1), Route{});
}

TEST(PathFinderTest, EqualCostsAreTakenInTheOrderTheyWereReached) {
    // From 1, rooms 2 and 3 both cost 5; 2 was reached first, so the target 4 (out of 1's reach, and as
    // far from 2 as from 3) is reached from 2.
    PathFinder finder = Graph({{1, {0.0f, 0.0f}}, {2, {4.0f, 3.0f}}, {3, {4.0f, -3.0f}}, {4, {9.5f, 0.0f}}});
    EXPECT_EQ(finder.FindPath(1, 4), (Route{1, 2, 4}));
    PathFinder swapped = Graph({{1, {0.0f, 0.0f}}, {3, {4.0f, -3.0f}}, {2, {4.0f, 3.0f}}, {4, {9.5f, 0.0f}}});
    EXPECT_EQ(swapped.FindPath(1, 4), (Route{1, 3, 4}));
}

class RoomRoutesTest : public test::RoomHarness {};

TEST_F(RoomRoutesTest, ARouteOverTheOpenRoomsNeverCrossesAClosedOneAndGrowsAsRoomsOpen) {
    Start();
    Room("g1", 0.0f, 0.0f);
    Room("g2", 5.0f, 0.0f);
    Room("g3", 10.0f, 0.0f);
    Room("g4", 5.0f, 5.0f);
    Build();
    Open("g1");
    Open("g3");
    EXPECT_EQ(rooms->FindOpenPath(1, 3), Route{});
    // The all-rooms route takes the closed room between.
    EXPECT_EQ(rooms->FindPath(1, 3), (Route{1, 2, 3}));
    Open("g4");
    EXPECT_EQ(rooms->FindOpenPath(1, 3), (Route{1, 4, 3}));
    EXPECT_EQ(rooms->GetVectorsForRoomList(rooms->FindOpenPath(1, 3)),
              (std::vector<eng::Vector2>{{0.0f, 0.0f}, {5.0f, 5.0f}, {10.0f, 0.0f}}));
    rooms->SetExcludedRoomsInPathfinding({4});
    EXPECT_EQ(rooms->FindOpenPath(1, 3), Route{});
    // The all-rooms finder never excludes.
    EXPECT_EQ(rooms->FindPath(1, 4), (Route{1, 4}));
}

}  // namespace
