/*
 * Checks the Bezier, spline and rational B-spline helpers mostly by playing independent forms of
 * the same curve against each other. The general sum is the common reference: closed and recursive
 * forms must match it, and it is itself pinned by end points and a known cubic value. Further
 * tests cover how curves are sampled, how splines cut a point list into pieces, and the knot
 * vectors and basis functions beneath the rational curve. Control points come from one shared
 * list, of which each case takes as many as it needs.
 */
#include "extensions/Extensions/BezierUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/ArgumentOutOfRangeException.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using Quorrel::Extensions::BezierUtils;
using Points = BezierUtils::Points;

// Compares by component with an absolute tolerance, because different formulas for the same point
// round differently. A tolerance of 0 demands equal values.
void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Eleven points of a wavy curve, enough for every degree.
const Points kPts = {{0, 0, 0},  {1, 3, -1}, {2, -1, 2}, {4, 4, 0},  {5, 0, 1}, {6, 2, -2},
                     {8, -3, 1}, {9, 1, 0},  {10, 5, 3}, {12, 0, 1}, {13, 2, 2}};

// The first n control points; n must not exceed the eleven in kPts, since the iterator range is
// not checked.
Points first(std::size_t n) {
    return Points(kPts.begin(), kPts.begin() + static_cast<std::ptrdiff_t>(n));
}

TEST(BezierUtils, PascalsTriangleRows) {
    EXPECT_EQ(BezierUtils::PascalsTriangleRow(0), (std::vector<int>{1}));
    // A negative row number is treated as row 0 rather than refused.
    EXPECT_EQ(BezierUtils::PascalsTriangleRow(-3), (std::vector<int>{1}));
    EXPECT_EQ(BezierUtils::PascalsTriangleRow(5), (std::vector<int>{1, 5, 10, 10, 5, 1}));
    EXPECT_EQ(BezierUtils::PascalsTriangleRow(10)[5], 252);
    // The middle of row 29 is large yet still fits a 32-bit int; computing it through factorials
    // would overflow long before that.
    EXPECT_EQ(BezierUtils::PascalsTriangleRow(29)[14], 77558760);
}

TEST(BezierUtils, EveryFormOfEveryDegreeAgrees) {
    // Each degree's closed form (where there is one), the general sum and the recursive form, at a few t.
    using Closed = std::function<Vector3(float, const Points&)>;
    using Recursive = std::function<Vector3(float, const Points&)>;
    const auto& p = kPts;
    // Indexed by degree - 1, so the order of the entries matters. Degrees 1 to 5 pair a closed
    // form with a recursive one; from degree 6 on the closed slot is null.
    const std::vector<std::pair<Closed, Recursive>> degrees = {
        {[](float t, const Points& q) { return BezierUtils::CalculateLinearBezierPoint(t, q[0], q[1]); },
         [](float t, const Points& q) { return BezierUtils::mix(q[0], q[1], t); }},
        {[](float t, const Points& q) {
             return BezierUtils::CalculateQuadraticBezierPoint(t, q[0], q[1], q[2]);
         },
         [](float t, const Points& q) { return BezierUtils::BezierQuadratic(q[0], q[1], q[2], t); }},
        {[](float t, const Points& q) {
             return BezierUtils::CalculateCubicBezierPoint(t, q[0], q[1], q[2], q[3]);
         },
         [](float t, const Points& q) { return BezierUtils::BezierCubic(q[0], q[1], q[2], q[3], t); }},
        {[](float t, const Points& q) {
             return BezierUtils::CalculateQuarticBezierPoint(t, q[0], q[1], q[2], q[3], q[4]);
         },
         [](float t, const Points& q) {
             return BezierUtils::BezierQuartic(q[0], q[1], q[2], q[3], q[4], t);
         }},
        {[](float t, const Points& q) {
             return BezierUtils::CalculateQuinticBezierPoint(t, q[0], q[1], q[2], q[3], q[4], q[5]);
         },
         [](float t, const Points& q) {
             return BezierUtils::BezierQuintic(q[0], q[1], q[2], q[3], q[4], q[5], t);
         }},
        {nullptr,
         [](float t, const Points& q) {
             return BezierUtils::BezierSextic(q[0], q[1], q[2], q[3], q[4], q[5], q[6], t);
         }},
        {nullptr,
         [](float t, const Points& q) {
             return BezierUtils::BezierSeptic(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], t);
         }},
        {nullptr,
         [](float t, const Points& q) {
             return BezierUtils::BezierOctic(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], t);
         }},
        {nullptr,
         [](float t, const Points& q) {
             return BezierUtils::BezierNonic(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], t);
         }},
        {nullptr,
         [](float t, const Points& q) {
             return BezierUtils::BezierDecic(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9],
                                             q[10], t);
         }},
    };
    for (std::size_t degree = 1; degree <= 10; ++degree) {
        SCOPED_TRACE(degree);
        // A curve of degree d needs d + 1 control points, so degree 10 uses all eleven.
        const Points pts = first(degree + 1);
        const auto& [closed, recursive] = degrees[degree - 1];
        // Includes both ends, where all but one of the terms vanish, as well as uneven values such
        // as 0.2 and 0.9 that would expose swapped points or a reversed t.
        for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
            const Vector3 general = BezierUtils::CalculateBezierPoint(t, pts);
            expectNear(recursive(t, pts), general);
            // A std::function made from nullptr tests false; calling it would throw
            // std::bad_function_call.
            if (closed) expectNear(closed(t, pts), general);
        }
        // The ends are the end points.
        expectNear(BezierUtils::CalculateBezierPoint(0.0f, pts), pts.front(), 1e-6f);
        expectNear(BezierUtils::CalculateBezierPoint(1.0f, pts), pts.back(), 1e-6f);
    }
    // A known value: the cubic at t = 0.5 is (p0 + 3 p1 + 3 p2 + p3) / 8.
    expectNear(BezierUtils::CalculateCubicBezierPoint(0.5f, p[0], p[1], p[2], p[3]),
               (p[0] + 3.0f * p[1] + 3.0f * p[2] + p[3]) * 0.125f, 1e-6f);
    // One point: that point; none: refused.
    expectNear(BezierUtils::CalculateBezierPoint(0.3f, first(1)), p[0], 0.0f);
    // With no points there is nothing to return, so an empty list is an error here, unlike in the
    // rational point function, which gives the zero vector.
    EXPECT_THROW(BezierUtils::CalculateBezierPoint(0.3f, {}), eng::ArgumentException);
}

TEST(BezierUtils, SamplersLeaveOutTheStartAndEndOnTheEnd) {
    const auto& p = kPts;
    // Every sampler is wrapped to take just the segment count, so one loop can check them all
    // against the same rules.
    const std::vector<std::function<Points(int)>> samplers = {
        [&](int n) { return BezierUtils::CalculateLinearBezierCurve(p[0], p[1], n); },
        [&](int n) { return BezierUtils::CalculateQuadraticBezierCurve(p[0], p[1], p[2], n); },
        [&](int n) { return BezierUtils::CalculateCubicBezierCurve(p[0], p[1], p[2], p[3], n); },
        [&](int n) { return BezierUtils::CalculateQuarticBezierCurve(p[0], p[1], p[2], p[3], p[4], n); },
        [&](int n) {
            return BezierUtils::CalculateQuinticBezierCurve(p[0], p[1], p[2], p[3], p[4], p[5], n);
        },
        [&](int n) { return BezierUtils::CalculateBezierCurve(first(7), n); },
        [&](int n) { return BezierUtils::LinearBezierCurve(p[0], p[1], n); },
        [&](int n) { return BezierUtils::QuadraticBezierCurve(p[0], p[1], p[2], n); },
        [&](int n) { return BezierUtils::CubicBezierCurve(p[0], p[1], p[2], p[3], n); },
        [&](int n) { return BezierUtils::QuarticBezierCurve(p[0], p[1], p[2], p[3], p[4], n); },
        [&](int n) { return BezierUtils::QuinticBezierCurve(p[0], p[1], p[2], p[3], p[4], p[5], n); },
        [&](int n) { return BezierUtils::SexticBezierCurve(p[0], p[1], p[2], p[3], p[4], p[5], p[6], n); },
        [&](int n) {
            return BezierUtils::SepticBezierCurve(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], n);
        },
        [&](int n) {
            return BezierUtils::OcticBezierCurve(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], n);
        },
        [&](int n) {
            return BezierUtils::NonicBezierCurve(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9],
                                                 n);
        },
        [&](int n) {
            return BezierUtils::DecicBezierCurve(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9],
                                                 p[10], n);
        },
        [&](int n) {
            // The weights differ on purpose: they bend the curve but must not move its end.
            return BezierUtils::CalculateRationalBSplineCurve(first(4), {1, 2, 0.5f, 1}, n);
        },
    };
    // Runs parallel to samplers and holds the index in kPts where each curve ends. The sixth entry
    // is 6 because the general sampler gets seven points, and the final 3 belongs to the rational
    // curve over four. A new sampler needs its entry at the same position.
    const std::vector<std::size_t> lastPoint = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3};
    for (std::size_t i = 0; i < samplers.size(); ++i) {
        SCOPED_TRACE(i);
        // Zero segments is valid and gives an empty list, while a negative count throws.
        EXPECT_TRUE(samplers[i](0).empty());
        // With one segment the single sample is at t = 1 / 1, which is the end point; the start is
        // never emitted.
        const Points one = samplers[i](1);
        ASSERT_EQ(one.size(), 1u);
        expectNear(one[0], p[lastPoint[i]]);
        const Points fifty = samplers[i](50);
        ASSERT_EQ(fifty.size(), 50u);
        expectNear(fifty.back(), p[lastPoint[i]]);
        EXPECT_THROW(samplers[i](-1), eng::ArgumentOutOfRangeException);
    }
    // The default is 50 segments; t = i / n.
    const Points line = BezierUtils::LinearBezierCurve({0, 0, 0}, {10, 0, 0});
    ASSERT_EQ(line.size(), 50u);
    // The first sample has i = 1, so t = 1/50 and x = 10 * 0.02 = 0.2.
    EXPECT_FLOAT_EQ(line[0].x, 0.2f);
}

TEST(BezierUtils, SplinesTakeWholePiecesAndEmitEachJointOnce) {
    struct SplineCase {
        const char* name;
        std::function<Points(const Points&, int)> spline;
        std::size_t points;
        // Pieces share their joints, so a spline of degree d over n points has (n - 1) / d pieces,
        // rounded down. Quadratic of 6 gives 5 / 2 = 2 pieces.
        std::size_t pieces;
        // Index of the last control point the pieces reach, pieces * degree. For quadratic of 6
        // that is 4, and point 5 is left over and ignored.
        std::size_t lastUsed;
    };
    const auto linear = [](const Points& q, int n) { return BezierUtils::CalculateLinearBezierSpline(q, n); };
    const auto quadratic = [](const Points& q, int n) {
        return BezierUtils::CalculateQuadraticBezierSpline(q, n);
    };
    const auto cubic = [](const Points& q, int n) { return BezierUtils::CalculateCubicBezierSpline(q, n); };
    const std::vector<SplineCase> cases = {
        {"linear of 1", linear, 1, 0, 0},       {"linear of 3", linear, 3, 2, 2},
        {"quadratic of 2", quadratic, 2, 0, 0}, {"quadratic of 4", quadratic, 4, 1, 2},
        {"quadratic of 5", quadratic, 5, 2, 4}, {"quadratic of 6", quadratic, 6, 2, 4},
        {"cubic of 3", cubic, 3, 0, 0},         {"cubic of 4", cubic, 4, 1, 3},
        {"cubic of 6", cubic, 6, 1, 3},         {"cubic of 7", cubic, 7, 2, 6},
        {"cubic of 8", cubic, 8, 2, 6},
    };
    for (const SplineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Points out = c.spline(first(c.points), 4);
        // Four samples per piece and no extra one for the start, because the samplers leave it
        // out. Too few points for one piece gives an empty list, not an error.
        ASSERT_EQ(out.size(), c.pieces * 4);
        // An empty result has no back() to look at.
        if (c.pieces == 0) continue;
        expectNear(out.back(), kPts[c.lastUsed]);
        // out[3] is the last sample of the first piece. With two equal pieces the joint is the
        // control point halfway to lastUsed: 6 / 2 = 3 for the cubic of 7. As the next piece skips
        // its start, the joint is not repeated.
        if (c.pieces == 2) expectNear(out[3], kPts[c.lastUsed / 2]);  // the joint, once
    }
    const Points quad = BezierUtils::CalculateQuadraticBezierSpline(first(3), 4);
    // Index 1 of four samples is t = 2/4 = 0.5. The zero tolerance requires the spline to give the
    // very value of the point function.
    expectNear(quad[1], BezierUtils::CalculateQuadraticBezierPoint(0.5f, kPts[0], kPts[1], kPts[2]), 0.0f);
}

TEST(BezierUtils, RationalCurveThroughBSplineBases) {
    const Points pts = first(5);
    // Equal weights: the Bernstein curve of the same points.
    for (float t : {0.1f, 0.37f, 0.5f, 0.8f}) {
        // Knots of five zeros and five ones make the bases Bernstein polynomials. The common
        // weight 2 then cancels between the weighted sum and the sum of weights.
        const auto knots = BezierUtils::CalcualteKnotVector(5);
        expectNear(BezierUtils::CalculateRationalBSplinePoint(t, pts, {2, 2, 2, 2, 2}, knots),
                   BezierUtils::CalculateBezierPoint(t, pts));
    }
    // The curve ends on the last point and a heavy weight pulls the curve toward its point.
    const Points curve = BezierUtils::CalculateRationalBSplineCurve(pts, {1, 1, 1, 1, 1}, 10);
    expectNear(curve.back(), pts.back(), 1e-6f);
    const Vector3 plain = BezierUtils::CalculateBezierPoint(0.5f, pts);
    // At t = 0.5 the five bases are 1, 4, 6, 4 and 1 sixteenths. Weight 10 raises the middle
    // point's share from 6/16 = 0.375 to 60/70, about 0.86, so the curve point must move closer to
    // pts[2].
    const Vector3 pulled = BezierUtils::CalculateRationalBSplinePoint(0.5f, pts, {1, 1, 10, 1, 1},
                                                                      BezierUtils::CalcualteKnotVector(5));
    EXPECT_LT((pulled - pts[2]).magnitude(), (plain - pts[2]).magnitude());
    // No points: the zero vector.
    EXPECT_EQ(BezierUtils::CalculateRationalBSplinePoint(0.5f, Points{}, {}, {}), Vector3());

    // The 2D form matches the 3D one on the plane.
    const std::vector<Vector2> flat = {{0, 0}, {1, 3}, {2, -1}, {4, 4}};
    // The same points with z = 0, so x and y must come out alike in both forms.
    const Points raised = {{0, 0, 0}, {1, 3, 0}, {2, -1, 0}, {4, 4, 0}};
    const std::vector<float> weights = {1, 3, 0.5f, 2};
    const auto flatCurve = BezierUtils::CalculateRationalBSplineCurve(flat, weights, 7);
    const auto raisedCurve = BezierUtils::CalculateRationalBSplineCurve(raised, weights, 7);
    ASSERT_EQ(flatCurve.size(), 7u);
    for (std::size_t i = 0; i < flatCurve.size(); ++i) {
        EXPECT_FLOAT_EQ(flatCurve[i].x, raisedCurve[i].x);
        EXPECT_FLOAT_EQ(flatCurve[i].y, raisedCurve[i].y);
    }
    // Too few weights are refused rather than read past.
    EXPECT_THROW(BezierUtils::CalculateRationalBSplineCurve(flat, {1, 1}, 3), std::out_of_range);
}

TEST(BezierUtils, BasesAndKnotVectors) {
    // The one-argument form gives n zeros followed by n ones, which suits a single curve over n
    // points.
    EXPECT_EQ(BezierUtils::CalcualteKnotVector(3), (std::vector<float>{0, 0, 0, 1, 1, 1}));
    EXPECT_TRUE(BezierUtils::CalcualteKnotVector(0).empty());
    // The longer form takes degree, point count and whether the knots are uniform. It gives points
    // + degree + 1 knots, here 4 + 2 + 1 = 7, evenly spaced from 0 to 1.
    EXPECT_EQ(BezierUtils::CalcualteKnotVector(2, 4, true),
              (std::vector<float>{0, 1 / 6.0f, 2 / 6.0f, 0.5f, 4 / 6.0f, 5 / 6.0f, 1}));
    // Not uniform: each end repeats degree + 1 = 3 times so that the curve meets its end points,
    // leaving 8 - 6 = 2 knots inside, at 1/3 and 2/3.
    EXPECT_EQ(BezierUtils::CalcualteKnotVector(2, 5, false),
              (std::vector<float>{0, 0, 0, 1 / 3.0f, 2 / 3.0f, 1, 1, 1}));
    EXPECT_EQ(BezierUtils::CalcualteKnotVector(3, 4, false), (std::vector<float>{0, 0, 0, 0, 1, 1, 1, 1}));
    // There must be more points than the degree; three points cannot carry a cubic, so the result
    // is empty. A negative degree is answered the same way.
    EXPECT_TRUE(BezierUtils::CalcualteKnotVector(3, 3, true).empty());
    EXPECT_TRUE(BezierUtils::CalcualteKnotVector(0, 0, true).empty());
    EXPECT_TRUE(BezierUtils::CalcualteKnotVector(-4, 1, true).empty());

    // Over n zeros and n ones the bases are the Bernstein polynomials of degree n - 1.
    const auto knots = BezierUtils::CalcualteKnotVector(4);
    struct Basis {
        int i;
        float t;
        float value;
    };
    // For example, basis 1 at 0.5 is 3 * 0.5 * 0.25 = 0.375, and basis 0 at 0.25 is 0.75 cubed =
    // 0.421875. Basis 3 must still be 1 at t = 1, where half-open knot spans alone would give 0
    // and the curve would miss its last point.
    for (const Basis& b : std::vector<Basis>{{0, 0.0f, 1.0f},
                                             {3, 1.0f, 1.0f},
                                             {0, 1.0f, 0.0f},
                                             {1, 0.5f, 0.375f},
                                             {2, 0.25f, 3 * 0.0625f * 0.75f},
                                             {0, 0.25f, 0.421875f}}) {
        EXPECT_NEAR(BezierUtils::Nip(b.i, 3, knots, b.t), b.value, 1e-6f) << b.i << " at " << b.t;
    }
    // A uniform quadratic basis peaks at 3/4 in the middle of its support.
    const auto uniform = BezierUtils::CalcualteKnotVector(2, 4, true);
    // Basis 0 of degree 2 spans knots 0 to 3, that is 0 to 3/6, so its middle is 1.5/6.
    EXPECT_NEAR(BezierUtils::Nip(0, 2, uniform, 1.5f / 6.0f), 0.75f, 1e-6f);
    // Basis 5 of degree 3 would need knot 5 + 3 + 1 = 9, but the eight knots end at index 7.
    EXPECT_THROW(BezierUtils::Nip(5, 3, knots, 1.0f), std::out_of_range);  // past the knots
}

}  // namespace
