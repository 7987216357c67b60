/*
 * Evaluates a uniform Catmull-Rom segment as a cubic polynomial whose coefficients come from four
 * neighbouring points. The list overload turns an index into those four points, passing the
 * neighbours through CatmullRomClampListPos, and hands them to the 2D polynomial.
 */
#include "extensions/Extensions/CatmullRomSpline.h"

#include <algorithm>

namespace Quorrel::Extensions {

using eng::Vector2;
using eng::Vector3;

int CatmullRomSpline::CatmullRomClampListPos(int pos, int length, bool loop) {
    // Looping is not a true modulo, it only covers the steps a segment needs. With length 4, -1
    // gives 3, 4 gives 0 and 5 gives 1, but 6 also gives 1.
    if (loop) {
        const int q = pos < 0 ? length - 1 : pos;
        if (q > length) return 1;
        if (q == length) return 0;
        return q;
    }
    if (pos < 0) return 0;
    return std::min(pos, length - 1);
}

Vector3 CatmullRomSpline::CalculateCatmullRomPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    // At t = 0 only a is left, and half of it is p1; at t = 1 the four coefficients add up to 2 *
    // p2, so the result is p2.
    const Vector3 a = 2.0f * p1;
    const Vector3 b = p2 - p0;
    const Vector3 c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vector3 d = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (a + b * t + c * (t * t) + d * (t * t * t));
}

Vector2 CatmullRomSpline::CalculateCatmullRomPoint(float lerp, Vector2 p0, Vector2 p1, Vector2 p2,
                                                   Vector2 p3) {
    const Vector2 a = 2.0f * p1;
    const Vector2 b = p2 - p0;
    const Vector2 c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vector2 d = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (a + b * lerp + c * (lerp * lerp) + d * (lerp * lerp * lerp));
}

Vector2 CatmullRomSpline::CalculateCatmullRomPoint(float lerp, int index,
                                                   const std::vector<Vector2>& controlPointsList, bool loop) {
    const int length = static_cast<int>(controlPointsList.size());
    const auto at = [&](int i) { return controlPointsList.at(static_cast<std::size_t>(i)); };
    return CalculateCatmullRomPoint(lerp, at(CatmullRomClampListPos(index - 1, length, loop)), at(index),
                                    at(CatmullRomClampListPos(index + 1, length, loop)),
                                    at(CatmullRomClampListPos(index + 2, length, loop)));
}

}  // namespace Quorrel::Extensions
