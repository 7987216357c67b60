/*
 * Evaluates Bézier curves and samples them into point lists. The same curves come in two forms:
 * explicit polynomial sums, and repeated linear mixing that builds each degree from the one below.
 * The curve builders wrap a point function in a lambda and pass it to one shared sampler, which
 * the splines call once per piece to append to a single list. The rational curves first build a
 * knot vector, then weight each control point by a basis function evaluated over those knots.
 */
#include "extensions/Extensions/BezierUtils.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/ArgumentOutOfRangeException.h"

namespace Quorrel::Extensions {

using eng::Vector2;
using eng::Vector3;

namespace {

// The platform's float power: taken in double, rounded to float.
float BezierPow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// Zero is accepted and yields no points; only a negative count throws.
void checkSegments(int segmentNum) {
    if (segmentNum < 0) {
        throw eng::ArgumentOutOfRangeException("segmentNum must not be negative (Parameter 'segmentNum')");
    }
}

// segmentNum points of the curve for t = i / segmentNum, i = 1 ... segmentNum, appended to `out`.
template <class Point, class Curve>
void sample(std::vector<Point>& out, int segmentNum, Curve&& curve) {
    // Must come before the cast below, which would turn a negative count into a huge reserve.
    checkSegments(segmentNum);
    out.reserve(out.size() + static_cast<std::size_t>(segmentNum));
    // Starts at 1, so the curve's start point is not in the output: 4 segments give t = 0.25, 0.5,
    // 0.75 and 1. A caller that draws the whole curve has to add the start itself. In a spline
    // this keeps each joint from appearing twice, since it is only emitted as the end of the piece
    // before it.
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        out.push_back(curve(t));
    }
}

// Point is named by the caller, as it can't be deduced from the arguments; Curve is deduced from
// the lambda.
template <class Point, class Curve>
std::vector<Point> sampled(int segmentNum, Curve&& curve) {
    std::vector<Point> out;
    sample(out, segmentNum, curve);
    return out;
}

// One term of the rational sum, point * weight * basis / denominator, in that order per component.
Vector2 weightedTerm(Vector2 p, float w, float n, float d) {
    return {p.x * w * n / d, p.y * w * n / d};
}
Vector3 weightedTerm(Vector3 p, float w, float n, float d) {
    return {p.x * w * n / d, p.y * w * n / d, p.z * w * n / d};
}

// A weighted average of the control points, with degree one less than their number. It takes two
// passes because each term is divided by the sum of all weighted bases, which is known only after
// the first. That sum must not be zero at t. When all weights are equal they cancel out and the
// plain curve remains.
template <class Point>
Point rationalPoint(float t, const std::vector<Point>& pts, const std::vector<float>& weights,
                    const std::vector<float>& knots) {
    const int n = static_cast<int>(pts.size());
    if (n < 1) return Point{};
    std::vector<float> bases(static_cast<std::size_t>(n));
    float denominator = 0.0f;
    for (int i = 0; i < n; ++i) {
        bases[static_cast<std::size_t>(i)] = BezierUtils::Nip(i, n - 1, knots, t);
        // The checked access throws std::out_of_range when there are fewer weights than points, so
        // the unchecked reads in the second pass stay in range. Extra weights are ignored.
        denominator += bases[static_cast<std::size_t>(i)] * weights.at(static_cast<std::size_t>(i));
    }
    Point sum{};
    for (int i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        sum = sum + weightedTerm(pts[at], weights[at], bases[at], denominator);
    }
    return sum;
}

}  // namespace

// ---- Bernstein forms

Vector3 BezierUtils::CalculateLinearBezierPoint(float t, Vector3 p0, Vector3 p1) {
    // Here and in the other polynomial forms t is not clamped: 0 gives the first point, 1 the
    // last, and values outside that range extend the curve beyond its ends.
    const float u = 1.0f - t;
    return u * p0 + t * p1;
}

// The three factors sum to 1 for any t; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve is
// pulled toward p1 without reaching it in general.
Vector3 BezierUtils::CalculateQuadraticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

// At t = 0.5 the factors are 0.125, 0.375, 0.375 and 0.125.
Vector3 BezierUtils::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1.0f - t;
    const float uu = u * u;
    const float tt = t * t;
    return uu * u * p0 + 3.0f * uu * t * p1 + 3.0f * u * tt * p2 + tt * t * p3;
}

// The coefficients 1, 4, 6, 4, 1 are row 4 of Pascal's triangle, and the powers of u and t in each
// term add up to 4.
Vector3 BezierUtils::CalculateQuarticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                                 Vector3 p4) {
    const float u = 1.0f - t;
    const float uu = u * u;
    const float tt = t * t;
    return uu * uu * p0 + 4.0f * uu * u * t * p1 + 6.0f * uu * tt * p2 + 4.0f * u * tt * t * p3 +
           tt * tt * p4;
}

// Same pattern with row 5: 1, 5, 10, 10, 5, 1. At t = 0.5 each is divided by 32.
Vector3 BezierUtils::CalculateQuinticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                                 Vector3 p4, Vector3 p5) {
    const float u = 1.0f - t;
    const float uu = u * u;
    const float tt = t * t;
    return uu * uu * u * p0 + 5.0f * uu * uu * t * p1 + 10.0f * uu * u * tt * p2 + 10.0f * uu * tt * t * p3 +
           5.0f * u * tt * tt * p4 + tt * tt * t * p5;
}

// The general form for any number of points; the degree n is one less than the count. A single
// point is returned unchanged for every t.
Vector3 BezierUtils::CalculateBezierPoint(float t, const Points& pts) {
    if (pts.empty())
        throw eng::ArgumentException("A Bézier curve needs at least one point (Parameter 'pts')");
    const int n = static_cast<int>(pts.size()) - 1;
    // Row n holds n + 1 coefficients, one per point. It is rebuilt on each call, so a sampled
    // curve pays for it once per sample.
    const std::vector<int> c = PascalsTriangleRow(n);
    const float u = 1.0f - t;
    Vector3 sum;
    for (int k = 0; k <= n; ++k) {
        Vector3 term = pts[static_cast<std::size_t>(k)];
        const int coefficient = c[static_cast<std::size_t>(k)];
        // Factors equal to 1 are skipped here and in the two power steps, which saves work without
        // changing the term.
        if (coefficient != 1) term = term * static_cast<float>(coefficient);
        if (n - k > 0) term = term * BezierPow(u, static_cast<float>(n - k));
        if (k > 0) term = term * BezierPow(t, static_cast<float>(k));
        sum += term;
    }
    return sum;
}

// Each entry follows from the one before it: c[k + 1] = c[k] * (row - k) / (k + 1). For row 4 that
// gives 1, 4, 4 * 3 / 2 = 6, 6 * 2 / 3 = 4 and 4 * 1 / 4 = 1. The division leaves no remainder as
// long as the product has not wrapped, which is why the multiplication has to come first. Row 0 or
// a negative row gives just 1.
std::vector<int> BezierUtils::PascalsTriangleRow(int row) {
    std::vector<int> c{1};
    for (int k = 0; k < row; ++k) {
        // Multiply first, then divide, in 32 bits; the product wraps past row 29 as the stored ints do.
        const std::uint32_t product =
            static_cast<std::uint32_t>(c[static_cast<std::size_t>(k)]) * static_cast<std::uint32_t>(row - k);
        c.push_back(static_cast<int>(product) / (k + 1));
    }
    return c;
}

// ---- recursive forms

Vector3 BezierUtils::mix(Vector3 a, Vector3 b, float t) {
    // Written as two products so that t = 0 returns a and t = 1 returns b without rounding error;
    // the recursive forms inherit these exact ends.
    return a * (1.0f - t) + b * t;
}

// De Casteljau's construction: mix along both legs, then mix the two results. With x values 0, 10
// and 0 at t = 0.5 the legs give 5 and 5, and so does the result, the same as 2 * 0.5 * 0.5 * 10
// in the polynomial form.
Vector3 BezierUtils::BezierQuadratic(Vector3 A, Vector3 B, Vector3 C, float t) {
    return mix(mix(A, B, t), mix(B, C, t), t);
}
// The step that all higher degrees repeat: one curve over all points but the last, one over all
// but the first, mixed by the same t. The argument order matters, as both calls must keep the
// points in sequence.
Vector3 BezierUtils::BezierCubic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, float t) {
    return mix(BezierQuadratic(A, B, C, t), BezierQuadratic(B, C, D, t), t);
}
Vector3 BezierUtils::BezierQuartic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, float t) {
    return mix(BezierCubic(A, B, C, D, t), BezierCubic(B, C, D, E, t), t);
}
// The inner points are evaluated again in both halves, so each added degree doubles the calls to
// mix and adds one: 3 for the quadratic, 7 for the cubic, 15 for the quartic and 31 here.
Vector3 BezierUtils::BezierQuintic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F,
                                   float t) {
    return mix(BezierQuartic(A, B, C, D, E, t), BezierQuartic(B, C, D, E, F, t), t);
}
Vector3 BezierUtils::BezierSextic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                                  float t) {
    return mix(BezierQuintic(A, B, C, D, E, F, t), BezierQuintic(B, C, D, E, F, G, t), t);
}
Vector3 BezierUtils::BezierSeptic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                                  Vector3 H, float t) {
    return mix(BezierSextic(A, B, C, D, E, F, G, t), BezierSextic(B, C, D, E, F, G, H, t), t);
}
Vector3 BezierUtils::BezierOctic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                                 Vector3 H, Vector3 I, float t) {
    return mix(BezierSeptic(A, B, C, D, E, F, G, H, t), BezierSeptic(B, C, D, E, F, G, H, I, t), t);
}
Vector3 BezierUtils::BezierNonic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                                 Vector3 H, Vector3 I, Vector3 J, float t) {
    return mix(BezierOctic(A, B, C, D, E, F, G, H, I, t), BezierOctic(B, C, D, E, F, G, H, I, J, t), t);
}
// The highest degree in this chain costs 1023 calls to mix per point, against 11 terms in
// CalculateBezierPoint.
Vector3 BezierUtils::BezierDecic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                                 Vector3 H, Vector3 I, Vector3 J, Vector3 K, float t) {
    return mix(BezierNonic(A, B, C, D, E, F, G, H, I, J, t), BezierNonic(B, C, D, E, F, G, H, I, J, K, t), t);
}

// ---- sampled curves

BezierUtils::Points BezierUtils::CalculateLinearBezierCurve(Vector3 startPoint, Vector3 endPoint,
                                                            int segmentNum) {
    // The lambdas in these builders capture the parameters by reference, which holds because
    // sampling finishes before the function returns.
    return sampled<Vector3>(segmentNum,
                            [&](float t) { return CalculateLinearBezierPoint(t, startPoint, endPoint); });
}
BezierUtils::Points BezierUtils::CalculateQuadraticBezierCurve(Vector3 startPoint, Vector3 controlPoint,
                                                               Vector3 endPoint, int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) {
        return CalculateQuadraticBezierPoint(t, startPoint, controlPoint, endPoint);
    });
}
BezierUtils::Points BezierUtils::CalculateCubicBezierCurve(Vector3 startPoint, Vector3 controlPoint1,
                                                           Vector3 controlPoint2, Vector3 endPoint,
                                                           int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) {
        return CalculateCubicBezierPoint(t, startPoint, controlPoint1, controlPoint2, endPoint);
    });
}
BezierUtils::Points BezierUtils::CalculateQuarticBezierCurve(Vector3 startPoint, Vector3 controlPoint1,
                                                             Vector3 controlPoint2, Vector3 controlPoint3,
                                                             Vector3 endPoint, int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) {
        return CalculateQuarticBezierPoint(t, startPoint, controlPoint1, controlPoint2, controlPoint3,
                                           endPoint);
    });
}
BezierUtils::Points BezierUtils::CalculateQuinticBezierCurve(Vector3 startPoint, Vector3 controlPoint1,
                                                             Vector3 controlPoint2, Vector3 controlPoint3,
                                                             Vector3 controlPoint4, Vector3 endPoint,
                                                             int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) {
        return CalculateQuinticBezierPoint(t, startPoint, controlPoint1, controlPoint2, controlPoint3,
                                           controlPoint4, endPoint);
    });
}
// An empty point list throws ArgumentException from the first sample; with segmentNum 0 nothing is
// evaluated and the result is an empty list.
BezierUtils::Points BezierUtils::CalculateBezierCurve(const Points& controlPts, int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) { return CalculateBezierPoint(t, controlPts); });
}

// From here on the builders use the mixing form. They trace the same curves as the
// CalculateXBezierCurve functions of equal degree, though the last bits of a coordinate may differ
// because the arithmetic is ordered differently.
BezierUtils::Points BezierUtils::LinearBezierCurve(Vector3 q0, Vector3 q1, int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) { return q0 * (1.0f - t) + q1 * t; });
}
BezierUtils::Points BezierUtils::QuadraticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) { return BezierQuadratic(q0, q1, q2, t); });
}
BezierUtils::Points BezierUtils::CubicBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3,
                                                  int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) { return BezierCubic(q0, q1, q2, q3, t); });
}
BezierUtils::Points BezierUtils::QuarticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3,
                                                    Vector3 q4, int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) { return BezierQuartic(q0, q1, q2, q3, q4, t); });
}
BezierUtils::Points BezierUtils::QuinticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3,
                                                    Vector3 q4, Vector3 q5, int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) { return BezierQuintic(q0, q1, q2, q3, q4, q5, t); });
}
BezierUtils::Points BezierUtils::SexticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4,
                                                   Vector3 q5, Vector3 q6, int segmentNum) {
    return sampled<Vector3>(segmentNum, [&](float t) { return BezierSextic(q0, q1, q2, q3, q4, q5, q6, t); });
}
BezierUtils::Points BezierUtils::SepticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4,
                                                   Vector3 q5, Vector3 q6, Vector3 q7, int segmentNum) {
    return sampled<Vector3>(segmentNum,
                            [&](float t) { return BezierSeptic(q0, q1, q2, q3, q4, q5, q6, q7, t); });
}
BezierUtils::Points BezierUtils::OcticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4,
                                                  Vector3 q5, Vector3 q6, Vector3 q7, Vector3 q8,
                                                  int segmentNum) {
    return sampled<Vector3>(segmentNum,
                            [&](float t) { return BezierOctic(q0, q1, q2, q3, q4, q5, q6, q7, q8, t); });
}
BezierUtils::Points BezierUtils::NonicBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4,
                                                  Vector3 q5, Vector3 q6, Vector3 q7, Vector3 q8, Vector3 q9,
                                                  int segmentNum) {
    return sampled<Vector3>(segmentNum,
                            [&](float t) { return BezierNonic(q0, q1, q2, q3, q4, q5, q6, q7, q8, q9, t); });
}
// Eleven points make degree ten. At 1023 mixes per sample, 100 segments need 102300 of them.
BezierUtils::Points BezierUtils::DecicBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4,
                                                  Vector3 q5, Vector3 q6, Vector3 q7, Vector3 q8, Vector3 q9,
                                                  Vector3 q10, int segmentNum) {
    return sampled<Vector3>(
        segmentNum, [&](float t) { return BezierDecic(q0, q1, q2, q3, q4, q5, q6, q7, q8, q9, q10, t); });
}

// ---- piecewise splines

BezierUtils::Points BezierUtils::CalculateLinearBezierSpline(const Points& controlPoints, int segmentNum) {
    // Checked up front so that a negative count throws even when there are too few points to reach
    // the sampler.
    checkSegments(segmentNum);
    Points out;
    if (controlPoints.size() < 2) return out;
    // Each neighbouring pair is one piece: 4 control points with segmentNum 2 give 3 pieces and 6
    // output points, the first control point not among them.
    for (std::size_t s = 0; s + 1 < controlPoints.size(); ++s) {
        sample(out, segmentNum, [&](float t) {
            return CalculateLinearBezierPoint(t, controlPoints[s], controlPoints[s + 1]);
        });
    }
    return out;
}

// Consecutive pieces share an end point, so the spline is connected. It bends smoothly at a joint
// only if the joint lies on the line between the control points on either side of it.
BezierUtils::Points BezierUtils::CalculateQuadraticBezierSpline(const Points& controlPoints, int segmentNum) {
    checkSegments(segmentNum);
    Points out;
    if (controlPoints.size() < 3) return out;
    // A piece takes 3 points and each further one 2 more: 3 or 4 points make one piece, 5 make
    // two, and a leftover point is ignored. The size check above must come first, since for an
    // empty list the unsigned subtraction would wrap to a huge count.
    const std::size_t pieces = (controlPoints.size() - 2 + 1) / 2;
    for (std::size_t s = 0; s < pieces; ++s) {
        sample(out, segmentNum, [&](float t) {
            return CalculateQuadraticBezierPoint(t, controlPoints[2 * s], controlPoints[2 * s + 1],
                                                 controlPoints[2 * s + 2]);
        });
    }
    return out;
}

BezierUtils::Points BezierUtils::CalculateCubicBezierSpline(const Points& controlPoints, int segmentNum) {
    checkSegments(segmentNum);
    Points out;
    if (controlPoints.size() < 4) return out;
    // Four points for the first piece and 3 for each further one: 4 to 6 points make one piece, 7
    // make two. Points that don't fill a piece are ignored.
    const std::size_t pieces = (controlPoints.size() - 3 + 2) / 3;
    for (std::size_t s = 0; s < pieces; ++s) {
        sample(out, segmentNum, [&](float t) {
            return CalculateCubicBezierPoint(t, controlPoints[3 * s], controlPoints[3 * s + 1],
                                             controlPoints[3 * s + 2], controlPoints[3 * s + 3]);
        });
    }
    return out;
}

// ---- rational curve

BezierUtils::Points BezierUtils::CalculateRationalBSplineCurve(const Points& controlPts,
                                                               const std::vector<float>& weights,
                                                               int segmentNum) {
    // Built once and shared by all samples. Its length of twice the point count fits the degree of
    // count - 1 that rationalPoint uses, and with no knots between 0 and 1 the bases equal the
    // Bernstein polynomials, which makes this a rational Bézier curve.
    const std::vector<float> knots = CalcualteKnotVector(static_cast<int>(controlPts.size()));
    return sampled<Vector3>(
        segmentNum, [&](float t) { return CalculateRationalBSplinePoint(t, controlPts, weights, knots); });
}

std::vector<Vector2> BezierUtils::CalculateRationalBSplineCurve(const std::vector<Vector2>& controlPts,
                                                                const std::vector<float>& weights,
                                                                int segmentNum) {
    const std::vector<float> knots = CalcualteKnotVector(static_cast<int>(controlPts.size()));
    return sampled<Vector2>(
        segmentNum, [&](float t) { return CalculateRationalBSplinePoint(t, controlPts, weights, knots); });
}

Vector2 BezierUtils::CalculateRationalBSplinePoint(float t, const std::vector<Vector2>& pts,
                                                   const std::vector<float>& weights,
                                                   const std::vector<float>& knots) {
    return rationalPoint(t, pts, weights, knots);
}

Vector3 BezierUtils::CalculateRationalBSplinePoint(float t, const Points& pts,
                                                   const std::vector<float>& weights,
                                                   const std::vector<float>& knots) {
    return rationalPoint(t, pts, weights, knots);
}

// Value at t of the basis function number i of degree p over the knots U, by the Cox-de Boor
// recurrence. It fills one array in place rather than recursing. U must reach index i + p + 1 and
// must not decrease; an index outside it throws std::out_of_range.
float BezierUtils::Nip(int i, int p, const std::vector<float>& U, float t) {
    const auto knot = [&U](int at) { return U.at(static_cast<std::size_t>(at)); };
    const int m = static_cast<int>(U.size()) - 1;
    if (p < 0) return 0.0f;  // no basis of negative degree
    std::vector<float> N(static_cast<std::size_t>(p + 1));
    // Knot spans exclude their right end, so t at the last knot lies in none of them and the curve
    // would vanish there. With knots 0 0 0 1 1 1, p = 2 and t = 1, basis 2 returns 1 here and the
    // others return 0 below, so the curve ends on its last control point.
    if ((i == 0 && knot(0) == t) || (i == m - p - 1 && knot(m) == t)) return 1.0f;
    // A basis function is zero outside its own p + 1 spans.
    if (t < knot(i) || t >= knot(i + p + 1)) return 0.0f;
    for (int j = 0; j <= p; ++j) {
        // Degree 0: 1 for the span that holds t, 0 for the rest. A span between two equal knots is
        // empty and stays 0.
        N[static_cast<std::size_t>(j)] = (knot(i + j) <= t && t < knot(i + j + 1)) ? 1.0f : 0.0f;
    }
    // Each pass raises the degree by one and leaves one entry fewer, until N[0] is the answer. For
    // knots 0 0 0 1 1 1, i = 1, p = 2 and t = 0.25, N starts as 0, 1, 0; the first pass gives 0.75
    // and 0.25, the second 0.25 * 0.75 + 0.75 * 0.25 = 0.375, which equals 2 * u * t.
    for (int k = 1; k <= p; ++k) {
        // The test for zero also guards the division: where repeated knots make the difference 0,
        // the entry is 0 as well. The same holds for N[at + 1] and right - left below.
        float saved = N[0] == 0.0f ? 0.0f : (t - knot(i)) * N[0] / (knot(i + k) - knot(i));
        for (int j = 0; j <= p - k; ++j) {
            const float left = knot(i + j + 1);
            const float right = knot(i + j + k + 1);
            const std::size_t at = static_cast<std::size_t>(j);
            if (N[at + 1] == 0.0f) {
                N[at] = saved;
                saved = 0.0f;
            } else {
                const float temp = N[at + 1] / (right - left);
                N[at] = saved + (right - t) * temp;
                // Carries this entry's rising part to the next j, where it is added to that
                // entry's falling part.
                saved = (t - left) * temp;
            }
        }
    }
    return N[0];
}

// As many zeros as points, then as many ones: 3 points give 0 0 0 1 1 1. Repeating the end knots
// ties the curve to its first and last control points.
std::vector<float> BezierUtils::CalcualteKnotVector(int ContolPointCount) {
    if (ContolPointCount <= 0) return {};
    std::vector<float> knots(static_cast<std::size_t>(2 * ContolPointCount), 0.0f);
    std::fill(knots.begin() + ContolPointCount, knots.end(), 1.0f);
    return knots;
}

std::vector<float> BezierUtils::CalcualteKnotVector(int Degree, int ContolPointCount, bool IsUniform) {
    // A curve of this degree needs at least Degree + 1 points; otherwise the result is empty.
    if (Degree < 0 || ContolPointCount < Degree + 1 || ContolPointCount == 0) return {};
    const int m = Degree + ContolPointCount;
    std::vector<float> knots(static_cast<std::size_t>(m + 1), 0.0f);
    knots.back() = 1.0f;
    // All knots evenly spaced with no repeats at the ends: Degree 2 with 4 points gives m = 6 and
    // steps of 1/6 from 0 to 1.
    if (IsUniform) {
        for (int i = 1; i < m; ++i)
            knots[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(m);
        return knots;
    }
    // The ends are repeated Degree + 1 times and only the knots between them are spaced: Degree 2
    // with 5 points gives 0 0 0 1/3 2/3 1 1 1. When the count is Degree + 1 this loop does nothing
    // and the result matches the one-argument overload.
    for (int i = Degree + 1; i < ContolPointCount; ++i) {
        knots[static_cast<std::size_t>(i)] =
            static_cast<float>(i - Degree) / static_cast<float>(ContolPointCount - Degree);
    }
    for (int i = ContolPointCount; i <= m; ++i) knots[static_cast<std::size_t>(i)] = 1.0f;
    return knots;
}

}  // namespace Quorrel::Extensions
