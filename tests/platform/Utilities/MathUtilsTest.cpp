/*
 * Pins down the geometry helpers of MathUtils with small shapes whose answers can be worked out by
 * hand. The unit square and the 10 x 10 room are constants shared between tests. The box helpers
 * answer twice, with a bool and through the size and correction references; a test hands the same
 * variables to call after call, so an expectation has to follow directly on the call it belongs
 * to. Angles, point orders, projections, corrections and bell curves are checked through plain
 * return values.
 */
#include "platform/Utilities/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::Vector2;
using VerrinGamePlatform::Utilities::MathUtils;

// Corners run counterclockwise, and the closing edge from the last corner back to the first is
// implied, not listed.
const MathUtils::Polygon unitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const MathUtils::Polygon room{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(MathUtilsTest, PointInPolygonFollowsTheEvenOddRuleWithStrictEdges) {
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The border is half open: x = 0 on the left edge counts as inside, x = 1 on the right edge as
    // outside.
    const Case cases[] = {
        {{0.5f, 0.5f}, true},  {{1.5f, 0.5f}, false},  {{0.0f, 0.5f}, true},
        {{1.0f, 0.5f}, false}, {{0.5f, -0.1f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtils::PointInPolygon(c.point, unitSquare), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_EQ(MathUtils::PointOutPolygon(c.point, unitSquare), !c.inside);
    }
    EXPECT_FALSE(MathUtils::PointInPolygon({0, 0}, {}));
    // A concave room: the notch is outside.
    const MathUtils::Polygon lShape{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    EXPECT_TRUE(MathUtils::PointInPolygon({1, 3}, lShape));
    EXPECT_FALSE(MathUtils::PointInPolygon({3, 3}, lShape));
    // (3, 3) lies in the notch and beyond the unit square, so it is outside both. (0.5, 0.5) lies
    // in both, and with an empty list there is nothing to be inside of.
    EXPECT_TRUE(MathUtils::PointOutsidePolygons({3, 3}, {lShape, unitSquare}));
    EXPECT_FALSE(MathUtils::PointOutsidePolygons({0.5f, 0.5f}, {lShape, unitSquare}));
    EXPECT_TRUE(MathUtils::PointOutsidePolygons({0.5f, 0.5f}, {}));
}

TEST(MathUtilsTest, ABoxIsKeptInsideTheRoomAndOutOfObstacles) {
    // Size first, then offset: the corners lie 1 to each side of the position.
    const MathUtils::Box box{{2, 2}, {0, 0}};
    Vector2 size, correction;
    EXPECT_FALSE(MathUtils::BoundariesOutsidePolygon(box, {5, 5}, room, size, correction));
    EXPECT_EQ(correction, Vector2(0, 0));
    EXPECT_EQ(size, Vector2(2, 2));

    // The left corners land at x = -0.5, half a unit past the wall at x = 0, so the correction is
    // the +0.5 that brings them back.
    EXPECT_TRUE(MathUtils::BoundariesOutsidePolygon(box, {0.5f, 5}, room, size, correction));
    EXPECT_FLOAT_EQ(correction.x, 0.5f);
    EXPECT_FLOAT_EQ(correction.y, 0.0f);

    // Without a box the corners come from a 5 x 5 box around the position.
    Vector2 bl, br, tl, tr;
    MathUtils::GetBoundariesAtPosition(std::nullopt, {10, 10}, size, bl, br, tl, tr);
    EXPECT_EQ(size, Vector2(5, 5));
    // Half of 5 is 2.5, so the corners run from 10 - 2.5 = 7.5 to 10 + 2.5 = 12.5.
    EXPECT_EQ(bl, Vector2(7.5f, 7.5f));
    EXPECT_EQ(tr, Vector2(12.5f, 12.5f));
    // The offset moves the box.
    MathUtils::GetBoundariesAtPosition(MathUtils::Box{{2, 2}, {1, 0}}, {0, 0}, size, bl, br, tl, tr);
    EXPECT_EQ(bl, Vector2(0, -1));
    EXPECT_EQ(br, Vector2(2, -1));

    // An obstacle the box reaches into from the right pushes it further right.
    const MathUtils::Polygon obstacle{{2, 2}, {4, 2}, {4, 8}, {2, 8}};
    EXPECT_TRUE(MathUtils::BoundariesInsidePolygon(box, {4.5f, 5}, obstacle, size, correction));
    // The box spans x = 3.5 to 5.5 and the obstacle ends at x = 4, which leaves 4 - 3.5 = 0.5 to
    // move.
    EXPECT_FLOAT_EQ(correction.x, 0.5f);
    EXPECT_FALSE(MathUtils::BoundariesInsidePolygon(box, {8, 5}, obstacle, size, correction));
    // The 0.5 of the call before must not linger: a box that is clear writes a zero correction.
    EXPECT_EQ(correction, Vector2(0, 0));

    // The whole test: the outer wall, obstacles and locked expansions together.
    EXPECT_FALSE(MathUtils::BoundariesOutOfBounds(box, {7, 5}, room, {obstacle}, {}));
    EXPECT_TRUE(MathUtils::BoundariesOutOfBounds(box, {4.5f, 5}, room, {obstacle}, {}, size, correction));
    EXPECT_FLOAT_EQ(correction.x, 0.5f);
    EXPECT_EQ(size, Vector2(0, 0)) << "size ends as the empty expansion test wrote it";
    const MathUtils::Polygon locked{{8, 0}, {10, 0}, {10, 10}, {8, 10}};
    EXPECT_TRUE(MathUtils::BoundariesOutOfBounds(box, {7.5f, 5}, room, {}, {locked}, size, correction));
    // The right side is at 8.5 and the locked strip begins at 8, hence -0.5. Size is the box's own
    // again, because this time the expansion test had a polygon to measure against.
    EXPECT_FLOAT_EQ(correction.x, -0.5f);
    EXPECT_EQ(size, Vector2(2, 2));
}

TEST(MathUtilsTest, CornersExactlyOnTheWallGetTheFixedNudge) {
    // The right corners sit on the right wall, which counts as outside; their edge offset is zero.
    Vector2 size, correction;
    EXPECT_TRUE(
        MathUtils::BoundariesOutsidePolygon(MathUtils::Box{{2, 2}, {}}, {9, 5}, room, size, correction));
    EXPECT_FLOAT_EQ(correction.x, 0.1f);
}

TEST(MathUtilsTest, AnglesAndRoutes) {
    // Signed degrees from the first vector to the second, counterclockwise positive.
    EXPECT_FLOAT_EQ(MathUtils::AngleBetween({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(MathUtils::AngleBetween({0, 1}, {1, 0}), -90.0f);
    EXPECT_FLOAT_EQ(MathUtils::AngleBetween({1, 0}, {-1, 0}), 180.0f);
    // Unlike AngleBetween this is in radians: (0, 1) gives half of pi.
    EXPECT_FLOAT_EQ(MathUtils::AngleToSelf({0, 1}), std::atan2(1.0f, 0.0f));

    const auto angles = MathUtils::RouteAngles({{0, 0}, {1, 0}, {1, 1}});
    ASSERT_EQ(angles.size(), 1u);
    // The key is the index of the point where the route turns. The left turn from (1, 0) to (0, 1)
    // comes out as -90, the opposite sign to AngleBetween for the same two directions.
    EXPECT_EQ(angles.begin()->first, 1);
    EXPECT_FLOAT_EQ(angles.at(1), -90.0f);
    EXPECT_TRUE(MathUtils::RouteAngles({{0, 0}, {1, 0}}).empty());

    EXPECT_EQ(MathUtils::PerpendicularClockwise({1, 2}), Vector2(2, -1));
    EXPECT_EQ(MathUtils::PerpendicularCounterClockwise({1, 2}), Vector2(-2, 1));
}

TEST(MathUtilsTest, PointOrderings) {
    const std::vector<Vector2> points{{0, 0}, {1, 0}, {5, 0}, {1, 1}};
    // (1, 1) moves ahead of (5, 0) because it is nearer to both points before it.
    EXPECT_EQ(MathUtils::GenerateWallPolygon(points), (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {5, 0}}));
    EXPECT_TRUE(MathUtils::GenerateWallPolygon({}).empty());

    // Against the x axis around the origin: whole-degree keys, stable among equals.
    const std::vector<Vector2> around{{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {2, 0}};
    const auto sorted = MathUtils::SortPolygonPoints(around, {1, 0}, {0, 0});
    // The order runs clockwise from the axis: 0 degrees twice, then down, left and up. (1, 0) and
    // (2, 0) share a key and keep their input order.
    EXPECT_EQ(sorted, (std::vector<Vector2>{{1, 0}, {2, 0}, {0, -1}, {-1, 0}, {0, 1}}));
}

TEST(MathUtilsTest, NearestPointsAndProjections) {
    EXPECT_EQ(MathUtils::GetNearestPolygonPointToPoint({0.9f, 0.2f}, unitSquare), Vector2(1, 0));
    // A tie goes to the earlier point.
    EXPECT_EQ(MathUtils::GetNearestPolygonPointToPoint({0.5f, -1}, unitSquare), Vector2(0, 0));
    // From the nearest edge point towards the point, including the closing edge.
    const Vector2 offset = MathUtils::ProjectedPointOnPolygon({-0.5f, 0.5f}, unitSquare);
    // The result is an offset, not a position: the nearest edge point is (0, 0.5) on the closing
    // edge, and (-0.5, 0.5) minus that is (-0.5, 0).
    EXPECT_FLOAT_EQ(offset.x, -0.5f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    EXPECT_EQ(MathUtils::ProjectedPointOnPolygon({3, 3}, {{0, 0}, {1, 0}}), Vector2(0, 0))
        << "no edge has the point within its span";

    Vector2 projection;
    EXPECT_TRUE(MathUtils::ProjectedPointOnSegement({0, 0}, {2, 0}, {1, 5}, projection));
    EXPECT_EQ(projection, Vector2(1, 0));
    // Past either end the call returns false but still writes the nearer end point: x = -1 gives
    // the start, x = 3 the end.
    EXPECT_FALSE(MathUtils::ProjectedPointOnSegement({0, 0}, {2, 0}, {-1, 5}, projection));
    EXPECT_EQ(projection, Vector2(0, 0));
    EXPECT_FALSE(MathUtils::ProjectedPointOnSegement({0, 0}, {2, 0}, {3, 5}, projection));
    EXPECT_EQ(projection, Vector2(2, 0));
}

TEST(MathUtilsTest, CorrectionsTakeTheLargestMagnitudePerAxis) {
    EXPECT_EQ(MathUtils::ComputeCorrection({1, -3}, {-2, 1}, {0.5f, 2}), Vector2(-2, -3));
    EXPECT_EQ(MathUtils::ComputeCorrection({1, 1}, {-1, -1}), Vector2(1, 1)) << "earlier wins ties";
    // On x, -5 beats 1 and keeps its sign; on y, 4 and -4 tie and the earlier 4 stays.
    EXPECT_EQ(MathUtils::ComputeCorrection({0, 0}, {0, 4}, {-5, 0}, {1, -4}), Vector2(-5, 4));
}

TEST(MathUtilsTest, Gaussians) {
    EXPECT_FLOAT_EQ(MathUtils::GaussianParam(3, 2, 3, 1), 2.0f);
    // At the centre with a width of zero the exponent is 0 / 0, which is not a number.
    EXPECT_TRUE(std::isnan(MathUtils::GaussianParam(3, 2, 3, 0)));
    EXPECT_FLOAT_EQ(MathUtils::GaussianParam(4, 1, 3, 1), static_cast<float>(std::exp(-0.5)));
    // No factor of one half here, unlike the exponent of -0.5 that GaussianParam gives one width
    // from its centre.
    EXPECT_FLOAT_EQ(MathUtils::Gaussian(1), static_cast<float>(std::exp(-1.0)));
}

}  // namespace
