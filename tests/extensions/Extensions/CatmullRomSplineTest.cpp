/*
 * Checks Catmull-Rom interpolation, first with four explicit points and then with a list and an
 * index. The list forms pick the four points around the index, clamping or wrapping neighbours as
 * the index helper does, and should then agree with the explicit form. The same call is also tried
 * on objects that merely expose a position.
 */
#include "extensions/Extensions/CatmullRomSpline.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using eng::Vector2;
using eng::Vector3;
using Quorrel::Extensions::CatmullRomSpline;

TEST(CatmullRomSpline, ClampListPos) {
    struct Case {
        int pos, length;
        bool loop;
        int expected;
    };
    // Looping wraps positions on both sides, so -1 becomes 4 and 6 becomes 1 for length 5. Without
    // a loop they stop at the ends, 0 and 4.
    for (const Case& c : std::vector<Case>{{-1, 5, true, 4},
                                           {5, 5, true, 0},
                                           {6, 5, true, 1},
                                           {2, 5, true, 2},
                                           {-1, 5, false, 0},
                                           {7, 5, false, 4},
                                           {3, 5, false, 3}}) {
        EXPECT_EQ(CatmullRomSpline::CatmullRomClampListPos(c.pos, c.length, c.loop), c.expected)
            << c.pos << "/" << c.length << (c.loop ? " loop" : "");
    }
}

TEST(CatmullRomSpline, PointsRunFromTheSecondToTheThirdPoint) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 3, 1), p3(4, 0, 2);
    EXPECT_EQ(CatmullRomSpline::CalculateCatmullRomPoint(0.0f, p0, p1, p2, p3), p1);
    EXPECT_EQ(CatmullRomSpline::CalculateCatmullRomPoint(1.0f, p0, p1, p2, p3), p2);
    // Halfway: (-p0 + 9 p1 + 9 p2 - p3) / 16.
    const Vector3 half = CatmullRomSpline::CalculateCatmullRomPoint(0.5f, p0, p1, p2, p3);
    // For these points that gives x = (9 + 27 - 4) / 16 = 2 and y = (18 + 27) / 16 = 2.8125. The
    // outer points have negative weights, so the curve can overshoot.
    const Vector3 expected = (-1.0f * p0 + 9.0f * p1 + 9.0f * p2 - p3) * (1.0f / 16.0f);
    EXPECT_FLOAT_EQ(half.x, expected.x);
    EXPECT_FLOAT_EQ(half.y, expected.y);
    EXPECT_FLOAT_EQ(half.z, expected.z);
    // Points on a line at equal steps give the line itself.
    const Vector2 on = CatmullRomSpline::CalculateCatmullRomPoint(0.25f, Vector2(0, 0), Vector2(1, 1),
                                                                  Vector2(2, 2), Vector2(3, 3));
    // The segment starts at the second point, so a quarter of the way is 1 + 0.25.
    EXPECT_FLOAT_EQ(on.x, 1.25f);
    EXPECT_FLOAT_EQ(on.y, 1.25f);
}

TEST(CatmullRomSpline, ListFormsTakeTheNeighboursByTheClampOrTheLoop) {
    const std::vector<Vector2> points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Open: the last segment repeats its end point; looped: it takes the first point.
    const Vector2 open = CatmullRomSpline::CalculateCatmullRomPoint(0.5f, 2, points, false);
    const Vector2 openByHand =
        CatmullRomSpline::CalculateCatmullRomPoint(0.5f, points[1], points[2], points[3], points[3]);
    EXPECT_EQ(open, openByHand);
    // Starting at the last point, the segment closes the loop: it runs to points[0] with points[1]
    // as the far neighbour.
    const Vector2 looped = CatmullRomSpline::CalculateCatmullRomPoint(0.5f, 3, points, true);
    const Vector2 loopedByHand =
        CatmullRomSpline::CalculateCatmullRomPoint(0.5f, points[2], points[3], points[0], points[1]);
    EXPECT_EQ(looped, loopedByHand);
    // Only neighbours wrap. The index itself must be within the list, even when looping.
    EXPECT_THROW(CatmullRomSpline::CalculateCatmullRomPoint(0.5f, 4, points, true), std::out_of_range);

    // Transforms: anything that reads a world position.
    struct Anchor {
        Vector3 at;
        Vector3 position() const { return at; }
    };
    std::vector<std::shared_ptr<Anchor>> anchors;
    for (const Vector2& p : points) anchors.push_back(std::make_shared<Anchor>(Anchor{{p.x, p.y, 1}}));
    const Vector3 fromTransforms = CatmullRomSpline::CalculateCatmullRomPoint(0.5f, 0, anchors, true);
    const Vector2 fromPoints = CatmullRomSpline::CalculateCatmullRomPoint(0.5f, 0, points, true);
    EXPECT_FLOAT_EQ(fromTransforms.x, fromPoints.x);
    EXPECT_FLOAT_EQ(fromTransforms.y, fromPoints.y);
    // All anchors have z = 1 and the four weights sum to 1, so z must stay 1.
    EXPECT_FLOAT_EQ(fromTransforms.z, 1.0f);
}

}  // namespace
