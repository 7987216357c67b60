/*
 * Checks how the room manager turns wall markers and room centres into polygons, distances, fences
 * and a grid lookup. Markers and rooms are added first, then a build or setup step derives the
 * geometry, and the queries read the result. Opening rooms afterwards changes the answers about
 * open rooms and fences. Small coordinates let the expected results be worked out by hand, often
 * just on either side of a limit.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/RoomHarness.h"

namespace {

using VerrinGamePlatform::Data::SlotType;
using Points = std::vector<eng::Vector2>;
using Strings = std::vector<std::string>;

class RoomGeometryTest : public test::RoomHarness {
protected:
    // A square outer wall from -30 to 30.
    void SquareWall() {
        rooms->AddOuterWallMarker("g901", {-30.0f, -30.0f, 0.0f});
        rooms->AddOuterWallMarker("g902", {30.0f, -30.0f, 0.0f});
        rooms->AddOuterWallMarker("g903", {30.0f, 30.0f, 0.0f});
        rooms->AddOuterWallMarker("g904", {-30.0f, 30.0f, 0.0f});
    }
};

TEST_F(RoomGeometryTest, TheOuterWallWalksFromTheFirstMarkerToItsNearestAndOn) {
    // g5 is listed last but lies between g1 and g2. From g1 the nearest is g5 at 5 units, then g2
    // at 5 more, then g3 at 10, since g4 is about 14 away from g2, and g4 comes last.
    const std::vector<std::pair<std::string, eng::Vector3>> markers = {{"g1", {0.0f, 0.0f, 0.0f}},
                                                                       {"g2", {10.0f, 0.0f, 0.0f}},
                                                                       {"g3", {10.0f, 10.0f, 0.0f}},
                                                                       {"g4", {0.0f, 10.0f, 0.0f}},
                                                                       {"g5", {5.0f, 0.0f, 0.0f}}};
    for (const auto& [id, point] : markers) rooms->AddOuterWallMarker(id, point);
    // A repeated marker keeps its first point.
    rooms->AddOuterWallMarker("g3", {50.0f, 50.0f, 0.0f});
    rooms->GenerateInitiateInfo();
    EXPECT_EQ(rooms->GetOuterWalls(),
              (Points{{0.0f, 0.0f}, {5.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}}));
    Strings ids;
    for (const auto& point : RoomManager::GenerateWallPolygon(markers)) ids.push_back(point.id);
    EXPECT_EQ(ids, (Strings{"g1", "g5", "g2", "g3", "g4"}));

    // An empty marker list gives an empty polygon and a log line.
    EXPECT_TRUE(RoomManager::GenerateWallPolygon({}).empty());
    EXPECT_TRUE(log.contains("<color=red> Wall array is empty </color>"));

    // Inner walls: one polygon per wall id; a polygon set by key is replaced, and removed.
    rooms->AddInnerWallMarker("01", "g11", {1.0f, 1.0f, 0.0f});
    // Shares wall id "01" with the marker before, so both points join one polygon; the array added
    // under "Layer" becomes a second one.
    rooms->AddInnerWallMarker("01", "g12", {2.0f, 1.0f, 0.0f});
    rooms->GenerateInitiateInfo();
    EXPECT_EQ(rooms->GetInnerWalls(), (std::vector<Points>{{{1.0f, 1.0f}, {2.0f, 1.0f}}}));
    rooms->AddInnerWallArray("Layer", {{"a", 3.0f, 3.0f}});
    EXPECT_EQ(rooms->GetInnerWalls().size(), 2u);
    rooms->RemoveInnerWallArray("01");
    EXPECT_EQ(rooms->GetInnerWalls(), (std::vector<Points>{{{3.0f, 3.0f}}}));
}

TEST_F(RoomGeometryTest, NearestRoomsAndRoomsWithinADistanceCompareSquaredDistances) {
    Start();
    Room("g1", 0.0f, 0.0f);
    Room("g2", 9.99f, 0.0f);
    Room("g3", 0.0f, 10.0f);
    Room("g4", -10.01f, 0.0f);
    Room("g5", 0.0f, -9.99f);
    Room("g6", -4.0f, -4.0f);
    Build();
    // The value is compared with the squared distance: 100 reaches 10 units.
    EXPECT_EQ(rooms->GetRoomsWithinDistanceOfPoint({0.0f, 0.0f}, 100.0f), (Strings{"g1", "g2", "g5", "g6"}));
    EXPECT_EQ(rooms->GetNearestRoomToPoint({5.0f, 0.1f, 0.0f}), "g2");
    // A tie goes to the room earlier in the map; for the open rooms, the one opened earlier.
    EXPECT_EQ(rooms->GetNearestRoomToPointInt({0.0f, 5.0f, 0.0f}), 1);
    // No room is open yet, and the answer for that is 0, which is no room's number here.
    EXPECT_EQ(rooms->GetNearestOpenRoomToPointInt(eng::Vector2{0.0f, 5.0f}), 0);
    // g3 is opened before g1 on purpose, so that the tie below goes the other way from the one
    // over all rooms.
    Open("g3");
    Open("g1");
    EXPECT_EQ(rooms->GetNearestOpenRoomToPointInt(eng::Vector2{0.0f, 5.0f}), 3);
    // g5 is closer but closed, so it is passed over for g1, 9 units away.
    EXPECT_EQ(rooms->GetNearestOpenRoomToPoint({0.0f, -9.0f, 0.0f}), "g1");
    EXPECT_EQ(rooms->FindOpenRoomPoint({0.0f, -9.0f, 0.0f}), (eng::Vector3{0.0f, -9.0f, 0.0f}));
    EXPECT_EQ(rooms->FindOpenRoomPoint({0.0f, 8.0f, 0.0f}), (eng::Vector3{0.0f, 10.0f, 0.0f}));
    // Neighbours are the rooms closer than nine units.
    EXPECT_TRUE(rooms->AreNeighbours(1, 6));
    EXPECT_TRUE(rooms->AreNeighbours(6, 1));
    EXPECT_FALSE(rooms->AreNeighbours(1, 5));  // 9.99 apart
    EXPECT_EQ(rooms->GetOpenNeighbours(2), std::vector<int>{});
    EXPECT_EQ(rooms->GetOpenNeighbours(6), std::vector<int>{1});
}

TEST_F(RoomGeometryTest,
       ARandomLowPopulationRoomAvoidsWhereItCanAndNeverTakesAnExcludedRoomWhileOthersRemain) {
    Start();
    // Rooms stand 20 units apart, so each marker below clearly belongs to one room, and a room's
    // centre can be worked out from its number.
    for (int i = 1; i <= 5; ++i) Room("g" + std::to_string(i), 20.0f * static_cast<float>(i), 0.0f);
    Marker("Moss", "g31", 60.0f, 0.0f);        // in g3
    Marker("FlowerSpot", "g41", 80.0f, 0.0f);  // in g4
    Build();
    for (int i = 1; i <= 5; ++i) Open("g" + std::to_string(i));
    rooms->PlaceEntityInSlot(Entity("egg"), SlotType::egg, "g31", false);
    rooms->PlaceEntityInSlot(Entity("flower"), SlotType::pollenFlower, "g41", false);
    // A fixed seed makes the 200 draws of each case the same on every run.
    eng::Rng::shared().seed(7);

    struct Case {
        const char* name;
        std::vector<SlotType> avoid;
        std::vector<SlotType> exclude;
        std::vector<int> excludeIds;
        std::vector<int> avoidIds;
        std::set<int> answers;
    };
    // Excluding is stronger than avoiding. In the first case the egg rules out g3, the flower g4
    // and the id list g1, leaving 2 and 5. If exclusion leaves nothing, it is dropped and any open
    // room may come. If avoiding leaves nothing, as in the last case, the avoided rooms come back
    // but the excluded 1 and 2 do not.
    const Case cases[] = {
        {"rooms of occupied slots excluded", {}, {SlotType::egg, SlotType::pollenFlower}, {1}, {}, {2, 5}},
        {"everything excluded: any open room", {}, {}, {1, 2, 3, 4, 5}, {}, {1, 2, 3, 4, 5}},
        {"all but one avoided", {SlotType::egg}, {}, {}, {1, 2, 4}, {5}},
        {"every candidate avoided: still one", {}, {}, {1, 2}, {3, 4, 5}, {3, 4, 5}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const auto [room, centre] =
                rooms->GetRandomLowPopRoom(c.avoid, c.exclude, &c.excludeIds, &c.avoidIds);
            seen.insert(room);
            EXPECT_EQ(centre, (eng::Vector2{20.0f * static_cast<float>(room), 0.0f})) << c.name;
        }
        // Equal sets check two things: no forbidden room was drawn, and every permitted one turned
        // up.
        EXPECT_EQ(seen, c.answers) << c.name;
    }
}

TEST_F(RoomGeometryTest, TheFencesOfClosedRoomsAreRebuiltOnTheFirstRequestAfterARoomOpens) {
    Start();
    SquareWall();
    Room("g1", 0.0f, 0.0f);
    Room("g2", 8.0f, 0.0f);
    Room("g3", 16.0f, 0.0f);
    Build();
    Open("g1");
    // g2 borders the open g1: the midpoint towards g1 and the two quarter turns, and towards g3.
    const auto first = rooms->ExpansionsBoundaries();
    ASSERT_EQ(first.size(), 1u);
    // g3 is closed too, but its one neighbour g2 is also closed, so it gets no fence yet.
    EXPECT_EQ(first[0].first, 2);
    EXPECT_EQ(rooms->RoomBoundaries(2), (Points{{4.0f, 0.0f}, {8.0f, 4.0f}, {8.0f, -4.0f}, {12.0f, 0.0f}}));
    const auto walls = rooms->GetExpansionWalls();
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0].size(), 4u);  // the wall's corners are farther than 10 units: none added
    // With no room opened in between, a repeated request gives the same fences.
    EXPECT_EQ(rooms->GetExpansionWalls(), walls);

    // Moves the edge of the open area on to g3, so fences kept from before would now surround an
    // open room.
    Open("g2");
    const auto rebuilt = rooms->GetExpansionWalls();
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_NE(rebuilt, walls);
    EXPECT_EQ(rooms->ExpansionsBoundaries()[0].first, 3);
}

TEST_F(RoomGeometryTest, OutOfBoundsAnswersFalseInThisGameUnlessForced) {
    SquareWall();
    rooms->GenerateInitiateInfo();
    const std::optional<VerrinGamePlatform::Utilities::MathUtils::Box> box =
        VerrinGamePlatform::Utilities::MathUtils::Box{{1.0f, 1.0f}, {0.0f, 0.0f}};
    struct Case {
        eng::Vector3 position;
        bool forced;
        bool out;
    };
    // The first two cases use the same point far outside the walls, and the forced flag alone
    // changes the answer. The third shows that forcing still measures, since the centre is inside.
    const Case cases[] = {{{100.0f, 100.0f, 0.0f}, false, false},
                          {{100.0f, 100.0f, 0.0f}, true, true},
                          {{0.0f, 0.0f, 0.0f}, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(rooms->PostionOutOfBounds(c.position, box, c.forced), c.out) << c.position.x << c.forced;
}

TEST_F(RoomGeometryTest, TheGridGivesACellTheRoomWhoseCircleTouchesItNearest) {
    Room("g1", -20.0f, 0.0f);
    Room("g2", 20.0f, 0.0f);
    // Before the grid is set up, even a room's own centre has no room.
    EXPECT_EQ(rooms->GetRoomId({-20.0f, 0.0f}), -1);  // not set up
    rooms->SetupGridRoomLookup({100.0f, 100.0f});
    struct Case {
        eng::Vector2 point;
        int room;
        const char* key;
    };
    // The keys fit cells of 2 units counted from 1: x 19 gives (19 + 50) / 2 + 1 = 35.5, cut to
    // 35. Points off the grid fall into its edge cells, 1 and 50. The origin is 20 units from both
    // rooms and touches neither, hence -1.
    const Case cases[] = {{{-20.0f, 0.0f}, 1, "16-26"},
                          {{19.0f, 5.0f}, 2, "35-28"},
                          {{0.0f, 0.0f}, -1, "26-26"},
                          {{-500.0f, 500.0f}, -1, "1-50"}};
    for (const Case& c : cases) {
        EXPECT_EQ(rooms->GetGridKeyByPosition(c.point), c.key) << c.key;
        EXPECT_EQ(rooms->GetRoomId(c.point), c.room) << c.key;
    }
}

}  // namespace
