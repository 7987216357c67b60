/*
 * Plane geometry for keeping a box within bounds, ordering points and measuring angles. The bounds
 * tests work out the box's four corners, check them against a polygon, and turn the offending
 * corners' offsets from the nearest edge into one correction to add to the position. Corrections
 * from several corners or polygons are merged axis by axis, the larger magnitude winning, so x and
 * y may come from different sources. The methods keep no state; results leave through return
 * values and reference parameters.
 */
#include "platform/Utilities/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VerrinGamePlatform::Utilities {

namespace {

using Vector2 = eng::Vector2;

// The single-precision degrees per radian.
constexpr double DegreesPerRadian = 57.295780181884766;
// The engine's vector equality: nearly zero counts as zero.
constexpr float NearlyZero = 1e-10f;

float dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

struct Corners {
    Vector2 bottomLeft, bottomRight, topLeft, topRight;
};

// Each corner's delta: zero where `cornerCounts` says the corner is fine, else its offset from the
// polygon's nearest edge (a fixed nudge inwards where that offset vanishes). True when any corner counts.
template <typename CornerCounts>
bool cornerCorrection(const Corners& corners, const MathUtils::Polygon& polygon, CornerCounts cornerCounts,
                      Vector2& correction) {
    // Both arrays list the corners in the same order, since a corner and its nudge are paired by
    // index.
    const Vector2 points[4] = {corners.bottomLeft, corners.bottomRight, corners.topLeft, corners.topRight};
    const Vector2 nudges[4] = {{0.1f, 0.1f}, {-0.1f, 0.1f}, {0.1f, -0.1f}, {-0.1f, -0.1f}};
    Vector2 deltas[4];
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        if (!cornerCounts(points[i])) continue;
        any = true;
        deltas[i] = MathUtils::ProjectedPointOnPolygon(points[i], polygon);
        // The offset vanishes when the corner lies on an edge, and also when no edge has a
        // perpendicular foot for it. The nudge keeps the correction from being zero although a
        // corner counted.
        if (deltas[i].sqrMagnitude() < NearlyZero) deltas[i] = nudges[i];
    }
    if (!any) {
        correction = {};
        return false;
    }
    // Corners that did not count are zero and cannot beat a real offset. With deltas (0.5, 0) and
    // (0, -2), x comes from the first and y from the second, and the correction is (-0.5, 2).
    const Vector2 x = MathUtils::CompareX(MathUtils::CompareX(deltas[0], deltas[1]),
                                          MathUtils::CompareX(deltas[2], deltas[3]));
    const Vector2 y = MathUtils::CompareY(MathUtils::CompareY(deltas[0], deltas[1]),
                                          MathUtils::CompareY(deltas[2], deltas[3]));
    // The deltas point from the edge to the corner, so the sign is turned to lead the box back.
    correction = {-x.x, -y.y};
    return true;
}

Corners cornersAt(const std::optional<MathUtils::Box>& box, Vector2 pos, Vector2& size) {
    Corners corners;
    MathUtils::GetBoundariesAtPosition(box, pos, size, corners.bottomLeft, corners.bottomRight,
                                       corners.topLeft, corners.topRight);
    return corners;
}

}  // namespace

// Casts a ray towards larger x and flips the answer at every edge it crosses. For the square from
// (0, 0) to (2, 2) and the point (1, 1), only the right side is crossed, so the point is inside.
// An empty polygon contains nothing: the wrapped count - 1 is not used, as the loop does not run.
bool MathUtils::PointInPolygon(Vector2 point, const Polygon& polygon) {
    bool inside = false;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[j];
        // The first test finds edges whose ends lie on different sides of the point's height. It
        // must come first, as it also rules out horizontal edges, for which the division would be
        // by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            (point.x - a.x) < (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

bool MathUtils::PointOutPolygon(Vector2 point, const Polygon& polygon) {
    return !PointInPolygon(point, polygon);
}

// True for an empty list, as no polygon then holds the point.
bool MathUtils::PointOutsidePolygons(Vector2 point, const std::vector<Polygon>& polygons) {
    return std::none_of(polygons.begin(), polygons.end(),
                        [point](const Polygon& polygon) { return PointInPolygon(point, polygon); });
}

// With y pointing up, (0, 1) becomes (1, 0); the length is kept.
Vector2 MathUtils::PerpendicularClockwise(Vector2 vector2) {
    return {vector2.y, -vector2.x};
}

Vector2 MathUtils::PerpendicularCounterClockwise(Vector2 vector2) {
    return {-vector2.y, vector2.x};
}

// Reorders the points into the walk's order, starting from the first; none is dropped or repeated.
std::vector<Vector2> MathUtils::GenerateWallPolygon(const std::vector<Vector2>& map) {
    std::vector<Vector2> wall;
    wall.reserve(map.size());
    for (std::size_t index : NearestNeighbourWalk(map)) wall.push_back(map[index]);
    return wall;
}

// Starts at index 0 and keeps stepping to the closest point not yet visited, giving indices into
// the input. Points at x = 0, 5 and 1 give 0, 2, 1. The time grows with the square of the number
// of points.
std::vector<std::size_t> MathUtils::NearestNeighbourWalk(const std::vector<Vector2>& points) {
    std::vector<std::size_t> walk;
    if (points.empty()) return walk;
    walk.reserve(points.size());
    std::vector<bool> visited(points.size(), false);
    std::size_t current = 0;
    visited[0] = true;
    while (true) {
        walk.push_back(current);
        std::size_t nearest = points.size();
        float nearestDistance = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (visited[i]) continue;
            const float distance = (points[i] - points[current]).sqrMagnitude();
            // The first unvisited point is taken whatever its distance, so even an infinite one
            // cannot end the walk early. On equal distances the lower index stays.
            if (nearest == points.size() || distance < nearestDistance) {
                nearest = i;
                nearestDistance = distance;
            }
        }
        if (nearest == points.size()) break;
        visited[nearest] = true;
        current = nearest;
    }
    return walk;
}

// Sorts by the angle from each point to the axis, which runs clockwise from the axis when y points
// up. For the axis (1, 0), a point straight below the origin gets 90 and one straight above gets
// 270.
std::vector<Vector2> MathUtils::SortPolygonPoints(const std::vector<Vector2>& pts, Vector2 axis_final,
                                                  Vector2 axis_origin) {
    const Vector2 axis = axis_final - axis_origin;
    std::vector<std::pair<int, Vector2>> keyed;
    keyed.reserve(pts.size());
    for (const Vector2& p : pts) {
        const float angle = AngleBetween(p - axis_origin, axis) + 360.0f;
        // Adding 360 beforehand keeps the remainder from being negative. Keys are whole degrees,
        // so points within the same degree tie, and the stable sort leaves them in input order.
        const int key = static_cast<int>(std::nearbyint(static_cast<double>(angle))) % 360;
        keyed.emplace_back(key, p);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [key, p] : keyed) sorted.push_back(p);
    return sorted;
}

// Sorts clockwise around the mean of the points, starting from straight up. Unlike the overload
// with an axis, the angles are not rounded to whole degrees.
std::vector<Vector2> MathUtils::SortPolygonPoints(const std::vector<Vector2>& pts) {
    if (pts.empty()) return {};
    float cx = 0.0f;
    float cy = 0.0f;
    for (const Vector2& p : pts) {
        cx += p.x;
        cy += p.y;
    }
    cx /= static_cast<float>(pts.size());
    cy /= static_cast<float>(pts.size());
    std::vector<std::pair<float, Vector2>> keyed;
    keyed.reserve(pts.size());
    for (const Vector2& p : pts) {
        // The x difference goes first into atan2, which makes up zero and clockwise positive: a
        // point to the right gets 90, one to the left -90, which wraps to 270.
        const float degrees = static_cast<float>(std::atan2(p.x - cx, p.y - cy) * DegreesPerRadian);
        keyed.emplace_back(std::fmod(degrees + 360.0f, 360.0f), p);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [key, p] : keyed) sorted.push_back(p);
    return sorted;
}

// Keys are the indices of the inner points; the two ends have no angle, and fewer than three
// points give an empty map. For (0, 0), (1, 0), (1, 1) the entry at 1 is -90.
std::map<int, float> MathUtils::RouteAngles(const std::vector<Vector2>& pts) {
    std::map<int, float> angles;
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        angles[static_cast<int>(i)] = AngleBetween(pts[i - 1] - pts[i], pts[i + 1] - pts[i]);
    }
    return angles;
}

// Signed turn from the first vector to the second, counter-clockwise positive with y up, within
// -180 to 180; swapping the arguments flips the sign.
float MathUtils::AngleBetween(Vector2 vector1, Vector2 vector2) {
    return static_cast<float>(static_cast<double>(AngleBetweenRad(vector1, vector2)) * DegreesPerRadian);
}

float MathUtils::AngleBetweenRad(Vector2 vector1, Vector2 vector2) {
    const float cross = vector1.x * vector2.y - vector1.y * vector2.x;
    const float dotProduct = dot(vector1, vector2);
    // Cross and dot product both scale with the two lengths, so the vectors need not be
    // normalised.
    return static_cast<float>(std::atan2(static_cast<double>(cross), static_cast<double>(dotProduct)));
}

float MathUtils::AngleToSelf(Vector2 vector) {
    return std::atan2(vector.y, vector.x);
}

// Looks at the corners only, not at points along the edges. The polygon must have at least one
// point; on equal distances the earlier one is kept.
Vector2 MathUtils::GetNearestPolygonPointToPoint(Vector2 point, const Polygon& polygon) {
    Vector2 nearest = polygon.at(0);
    float nearestDistance = (nearest - point).magnitude();
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        const float distance = (polygon[i] - point).magnitude();
        if (distance < nearestDistance) {
            nearest = polygon[i];
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Returns the offset from the nearest edge to the point, not the point on the edge. For the square
// from (0, 0) to (2, 2), the point (1, -1) gives (0, -1). The point (3, 3) lies past the ends of
// all four edges and gives zero.
Vector2 MathUtils::ProjectedPointOnPolygon(Vector2 point, const Polygon& polygon) {
    Vector2 best;
    float bestDistance = std::numeric_limits<float>::max();
    const auto tryEdge = [&](Vector2 a, Vector2 b) {
        const Vector2 edge = b - a;
        const float t = dot(point - a, edge) / edge.sqrMagnitude();
        if (!(t >= 0.0f && t <= 1.0f)) return;  // also a zero-length edge (t is not a number)
        const Vector2 d = point - (a + edge * t);
        if (d.sqrMagnitude() < bestDistance) {
            best = d;
            bestDistance = d.sqrMagnitude();
        }
    };
    for (std::size_t i = 0; i + 1 < polygon.size(); ++i) tryEdge(polygon[i], polygon[i + 1]);
    if (!polygon.empty()) tryEdge(polygon.back(), polygon.front());
    return best;
}

// Clamps to the segment and answers whether the foot fell within it. From (0, 0) to (4, 0), the
// point (6, 1) has t = 1.5, so the projection is the end B and the answer is false.
bool MathUtils::ProjectedPointOnSegement(Vector2 A, Vector2 B, Vector2 point, Vector2& projection) {
    const Vector2 edge = B - A;
    const float t = dot(edge, point - A) / edge.sqrMagnitude();
    if (t < 0.0f) {
        projection = A;
        return false;
    }
    if (t > 1.0f) {
        projection = B;
        return false;
    }
    projection = A + edge * t;
    return true;
}

void MathUtils::GetBoundariesAtPosition(const std::optional<Box>& box, Vector2 pos, Vector2& size,
                                        Vector2& bottomLeft, Vector2& bottomRight, Vector2& topLeft,
                                        Vector2& topRight) {
    // Without a box, a 5 by 5 square centred on the position stands in, with corners 2.5 away on
    // both axes. The incoming size is overwritten.
    size = box ? box->size : Vector2{5.0f, 5.0f};
    const Vector2 half = size * 0.5f;
    const Vector2 centre = pos + (box ? box->offset : Vector2{});
    bottomLeft = centre + Vector2{-half.x, -half.y};
    bottomRight = centre + Vector2{half.x, -half.y};
    topLeft = centre + Vector2{-half.x, half.y};
    topRight = centre + Vector2{half.x, half.y};
}

// Judged by the four corners alone: one corner outside is enough for true.
bool MathUtils::BoundariesOutsidePolygon(const std::optional<Box>& box, Vector2 pos, const Polygon& polygon,
                                         Vector2& size, Vector2& correction) {
    const Corners corners = cornersAt(box, pos, size);
    return cornerCorrection(
        corners, polygon, [&polygon](Vector2 corner) { return !PointInPolygon(corner, polygon); },
        correction);
}

bool MathUtils::BoundariesInsidePolygon(const std::optional<Box>& box, Vector2 pos, const Polygon& polygon,
                                        Vector2& size, Vector2& correction) {
    const Corners corners = cornersAt(box, pos, size);
    return cornerCorrection(
        corners, polygon, [&polygon](Vector2 corner) { return PointInPolygon(corner, polygon); }, correction);
}

bool MathUtils::BoundariesInsideOnePolygon(const std::optional<Box>& box, Vector2 pos,
                                           const std::vector<Polygon>& polygons, Vector2& size,
                                           Vector2& correction) {
    size = {};
    correction = {};
    bool result = false;
    for (const Polygon& polygon : polygons) {
        Vector2 c;
        if (BoundariesInsidePolygon(box, pos, polygon, size, c)) {
            // The largest shift per axis over all polygons so far is kept; on equal magnitudes the
            // later polygon wins.
            correction = {CompareX(c, correction).x, CompareY(c, correction).y};
            result = true;
        }
    }
    return result;
}

bool MathUtils::BoundariesOutOfBounds(const std::optional<Box>& box, Vector2 pos, const Polygon& outerBounds,
                                      const std::vector<Polygon>& innerBounds,
                                      const std::vector<Polygon>& expansionBounds, Vector2& size,
                                      Vector2& correction) {
    Vector2 delta1, delta2, delta3;
    // All three tests run even when the first already fails, since each supplies a part of the
    // correction.
    const bool outside = BoundariesOutsidePolygon(box, pos, outerBounds, size, delta1);
    const bool inObstacle = BoundariesInsideOnePolygon(box, pos, innerBounds, size, delta2);
    const bool inExpansion = BoundariesInsideOnePolygon(box, pos, expansionBounds, size, delta3);
    correction = ComputeCorrection(delta1, delta2, delta3);
    return outside || inObstacle || inExpansion;
}

bool MathUtils::BoundariesOutOfBounds(const std::optional<Box>& box, Vector2 pos, const Polygon& outerBounds,
                                      const std::vector<Polygon>& innerBounds,
                                      const std::vector<Polygon>& expansionBounds) {
    Vector2 size, correction;
    return BoundariesOutOfBounds(box, pos, outerBounds, innerBounds, expansionBounds, size, correction);
}

// Opposite shifts are not added up: (3, 1) and (-4, 0.5) give (-4, 1).
Vector2 MathUtils::ComputeCorrection(Vector2 delta1, Vector2 delta2) {
    return {CompareX(delta1, delta2).x, CompareY(delta1, delta2).y};
}

Vector2 MathUtils::ComputeCorrection(Vector2 delta1, Vector2 delta2, Vector2 delta3) {
    return {CompareX(delta1, delta2, delta3).x, CompareY(delta1, delta2, delta3).y};
}

Vector2 MathUtils::ComputeCorrection(Vector2 delta_BL, Vector2 delta_BR, Vector2 delta_TL, Vector2 delta_TR) {
    return {CompareX(delta_BL, delta_BR, delta_TL, delta_TR).x,
            CompareY(delta_BL, delta_BR, delta_TL, delta_TR).y};
}

// Hands back the whole vector with the larger absolute x, sign kept, A on a tie. Its y says
// nothing about the y comparison, so callers read only x.
Vector2 MathUtils::CompareX(Vector2 A, Vector2 B) {
    return std::fabs(A.x) < std::fabs(B.x) ? B : A;
}

Vector2 MathUtils::CompareY(Vector2 A, Vector2 B) {
    return std::fabs(A.y) < std::fabs(B.y) ? B : A;
}

Vector2 MathUtils::CompareX(Vector2 A, Vector2 B, Vector2 C) {
    return CompareX(CompareX(A, B), C);
}

Vector2 MathUtils::CompareY(Vector2 A, Vector2 B, Vector2 C) {
    return CompareY(CompareY(A, B), C);
}

Vector2 MathUtils::CompareX(Vector2 A, Vector2 B, Vector2 C, Vector2 D) {
    return CompareX(CompareX(A, B), CompareX(C, D));
}

Vector2 MathUtils::CompareY(Vector2 A, Vector2 B, Vector2 C, Vector2 D) {
    return CompareY(CompareY(A, B), CompareY(C, D));
}

// A bell curve of height a centred on b, with c as its standard deviation: k = b gives a, and k =
// b + c about 0.607 a. The values are widened first so that the subtraction is done in double
// precision.
float MathUtils::GaussianParam(float k, float a, float b, float c) {
    const double kd = k, ad = a, bd = b, cd = c;
    return static_cast<float>(ad * std::exp(-((kd - bd) * (kd - bd)) / (cd * cd + cd * cd)));
}

// Peaks at 1 for k = 0 and falls to about 0.368 at k = 1 or -1. This is narrower than
// GaussianParam with c = 1, as the exponent is not halved.
float MathUtils::Gaussian(float k) {
    return static_cast<float>(std::exp(-static_cast<double>(k) * k));
}

}  // namespace VerrinGamePlatform::Utilities
