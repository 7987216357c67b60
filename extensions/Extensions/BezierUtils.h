#pragma once
// Bézier points and sampled curves of degree 1 to 10, in the closed (Bernstein) form and the recursive
// (de Casteljau) form, piecewise Bézier splines, and a rational Bézier curve evaluated through B-spline
// basis functions with weights and a knot vector. Single precision; stateless.
//
// Every sampler gives segmentNum points for t = i / segmentNum, i = 1 ... segmentNum: the start point is
// never included and the end point always is. A negative segmentNum throws
// eng::ArgumentOutOfRangeException. Out-of-range indices into the given points, weights or knots throw
// std::out_of_range instead of reading past them.
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"

namespace Quorrel::Extensions {

class BezierUtils {
public:
    using Vector3 = eng::Vector3;
    using Vector2 = eng::Vector2;
    using Points = std::vector<Vector3>;

    BezierUtils() = default;

    // ---- Bernstein forms
    static Vector3 CalculateLinearBezierPoint(float t, Vector3 p0, Vector3 p1);
    static Vector3 CalculateQuadraticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
    static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
    static Vector3 CalculateQuarticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                               Vector3 p4);
    static Vector3 CalculateQuinticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                               Vector3 p4, Vector3 p5);
    // Any degree, through binomial coefficients. One point gives that point; no points throws
    // eng::ArgumentException.
    static Vector3 CalculateBezierPoint(float t, const Points& pts);
    // C(row, 0) ... C(row, row) in 32-bit integers (exact up to row 29); a row of 0 or less gives [1].
    static std::vector<int> PascalsTriangleRow(int row);

    // ---- recursive forms
    static Vector3 mix(Vector3 a, Vector3 b, float t);
    static Vector3 BezierQuadratic(Vector3 A, Vector3 B, Vector3 C, float t);
    static Vector3 BezierCubic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, float t);
    static Vector3 BezierQuartic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, float t);
    static Vector3 BezierQuintic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, float t);
    static Vector3 BezierSextic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                                float t);
    static Vector3 BezierSeptic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                                Vector3 H, float t);
    static Vector3 BezierOctic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                               Vector3 H, Vector3 I, float t);
    static Vector3 BezierNonic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                               Vector3 H, Vector3 I, Vector3 J, float t);
    static Vector3 BezierDecic(Vector3 A, Vector3 B, Vector3 C, Vector3 D, Vector3 E, Vector3 F, Vector3 G,
                               Vector3 H, Vector3 I, Vector3 J, Vector3 K, float t);

    // ---- sampled curves, Bernstein forms
    static Points CalculateLinearBezierCurve(Vector3 startPoint, Vector3 endPoint, int segmentNum = 50);
    static Points CalculateQuadraticBezierCurve(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                                int segmentNum = 50);
    static Points CalculateCubicBezierCurve(Vector3 startPoint, Vector3 controlPoint1, Vector3 controlPoint2,
                                            Vector3 endPoint, int segmentNum = 50);
    static Points CalculateQuarticBezierCurve(Vector3 startPoint, Vector3 controlPoint1,
                                              Vector3 controlPoint2, Vector3 controlPoint3, Vector3 endPoint,
                                              int segmentNum = 50);
    static Points CalculateQuinticBezierCurve(Vector3 startPoint, Vector3 controlPoint1,
                                              Vector3 controlPoint2, Vector3 controlPoint3,
                                              Vector3 controlPoint4, Vector3 endPoint, int segmentNum = 50);
    static Points CalculateBezierCurve(const Points& controlPts, int segmentNum = 50);

    // ---- sampled curves, recursive forms
    static Points LinearBezierCurve(Vector3 q0, Vector3 q1, int segmentNum = 50);
    static Points QuadraticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, int segmentNum = 50);
    static Points CubicBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, int segmentNum = 50);
    static Points QuarticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4,
                                     int segmentNum = 50);
    static Points QuinticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4, Vector3 q5,
                                     int segmentNum = 50);
    static Points SexticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4, Vector3 q5,
                                    Vector3 q6, int segmentNum = 50);
    static Points SepticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4, Vector3 q5,
                                    Vector3 q6, Vector3 q7, int segmentNum = 50);
    static Points OcticBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4, Vector3 q5,
                                   Vector3 q6, Vector3 q7, Vector3 q8, int segmentNum = 50);
    static Points NonicBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4, Vector3 q5,
                                   Vector3 q6, Vector3 q7, Vector3 q8, Vector3 q9, int segmentNum = 50);
    static Points DecicBezierCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3, Vector3 q4, Vector3 q5,
                                   Vector3 q6, Vector3 q7, Vector3 q8, Vector3 q9, Vector3 q10,
                                   int segmentNum = 50);

    // ---- piecewise splines: segmentNum points per piece; a joint is emitted once, as the end of the
    // earlier piece; points after the last whole piece are ignored
    static Points CalculateLinearBezierSpline(const Points& controlPoints, int segmentNum = 50);
    static Points CalculateQuadraticBezierSpline(const Points& controlPoints, int segmentNum = 50);
    static Points CalculateCubicBezierSpline(const Points& controlPoints, int segmentNum = 50);

    // ---- rational curve through B-spline bases (degree: one less than the number of points)
    static Points CalculateRationalBSplineCurve(const Points& controlPts, const std::vector<float>& weights,
                                                int segmentNum = 50);
    static std::vector<Vector2> CalculateRationalBSplineCurve(const std::vector<Vector2>& controlPts,
                                                              const std::vector<float>& weights,
                                                              int segmentNum = 50);
    // No points give the zero vector; weights whose weighted basis sum is 0 are not valid input.
    static Vector2 CalculateRationalBSplinePoint(float t, const std::vector<Vector2>& pts,
                                                 const std::vector<float>& weights,
                                                 const std::vector<float>& knots);
    static Vector3 CalculateRationalBSplinePoint(float t, const Points& pts,
                                                 const std::vector<float>& weights,
                                                 const std::vector<float>& knots);
    // The basis function N(i, p) at t over the knot vector U.
    static float Nip(int i, int p, const std::vector<float>& U, float t);
    // ContolPointCount zeros followed by as many ones.
    static std::vector<float> CalcualteKnotVector(int ContolPointCount);
    // Degree + ContolPointCount + 1 knots from 0 to 1, uniform or clamped; empty when there are too few
    // control points for the degree.
    static std::vector<float> CalcualteKnotVector(int Degree, int ContolPointCount, bool IsUniform);
};

}  // namespace Quorrel::Extensions
